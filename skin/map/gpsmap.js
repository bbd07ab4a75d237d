// The map of the location window. The user marks a point, or types its coordinates, and keeps favourite places.
// The window hears of every point through CallBackFunctionPC and answers through receiveData.
'use strict';

(function () {
  const kind = { favourites: '0', marked: '1', save: '2', rename: '3', remove: '4', shown: '5', position: '6' };
  const startView = { center: [35.86166, 104.195397], zoom: 4 };
  const placeZoom = 13;

  const map = L.map('map', { worldCopyJump: true, attributionControl: false, minZoom: 2 })
    .setView(startView.center, startView.zoom);
  L.Icon.Default.imagePath = 'leaflet/images/';

  // Without a tile address there is still a map to pick from: a grid that names its lines.
  const Grid = L.GridLayer.extend({
    createTile(coords) {
      const tile = document.createElement('canvas');
      const size = this.getTileSize();
      tile.width = size.x;
      tile.height = size.y;
      const context = tile.getContext('2d');
      context.fillStyle = '#FBFCFE';
      context.fillRect(0, 0, size.x, size.y);
      context.strokeStyle = '#F0F1F5';
      for (let line = size.x / 4; line < size.x; line += size.x / 4) {
        context.beginPath();
        context.moveTo(line + 0.5, 0);
        context.lineTo(line + 0.5, size.y);
        context.moveTo(0, line + 0.5);
        context.lineTo(size.x, line + 0.5);
        context.stroke();
      }
      context.strokeStyle = '#E2E4EC';
      context.strokeRect(0.5, 0.5, size.x, size.y);
      const corner = map.wrapLatLng(map.unproject(coords.scaleBy(size), coords.z));
      context.fillStyle = '#9A9CAA';
      context.font = '10px sans-serif';
      context.fillText(corner.lat.toFixed(2) + ', ' + corner.lng.toFixed(2), 4, 12);
      return tile;
    },
  });
  let baseLayer = new Grid().addTo(map);

  // The window calls this when the settings name a tile address.
  window.useTiles = function (address) {
    map.removeLayer(baseLayer);
    baseLayer = L.tileLayer(address, { maxZoom: 19 }).addTo(map);
  };

  const $ = (id) => document.getElementById(id);
  const coordsField = $('coords');
  const aliasField = $('alias');
  const saveButton = $('save');
  let marker = null;
  let point = null;
  let favourites = [];
  let saving = false;

  function describe(lng, lat) {
    return (lng < 0 ? '西经 ' : '东经 ') + Math.abs(lng).toFixed(6) + '°，' +
      (lat < 0 ? '南纬 ' : '北纬 ') + Math.abs(lat).toFixed(6) + '°';
  }

  function send(type, fields) {
    const message = Object.assign({
      type, lng: point ? point.lng : 0, lat: point ? point.lat : 0,
      province: '', city: '', district: '', street: point ? describe(point.lng, point.lat) : '', streetNumber: '',
      gdlnglat: point ? { R: point.lng, P: point.lat } : null,
    }, fields);
    if (window.CefWebInstance)
      CefWebInstance.call('CallBackFunctionPC', JSON.stringify(message), function () {});
  }

  function notice(text) {
    $('notice').textContent = text;
    $('notice').hidden = !text;
  }

  // `type` says whether the user chose the point.
  function mark(lat, lng, type) {
    const wrapped = L.latLng(lat, lng).wrap();
    point = { lat: wrapped.lat, lng: wrapped.lng };
    if (marker)
      marker.setLatLng([lat, lng]);
    else
      marker = L.marker([lat, lng]).addTo(map);
    coordsField.value = point.lng.toFixed(6) + ', ' + point.lat.toFixed(6);
    aliasField.disabled = saving;
    saveButton.disabled = saving;
    $('coords-error').hidden = true;
    notice('');
    highlight();
    send(type, {});
  }

  function highlight() {
    for (const item of $('favourites').children) {
      const place = favourites.find((each) => each.collectId === item.dataset.id);
      item.classList.toggle('current', !!(place && point &&
        Math.abs(place.lng - point.lng) < 1e-6 && Math.abs(place.lat - point.lat) < 1e-6));
    }
  }

  map.on('click', (event) => mark(event.latlng.lat, event.latlng.lng, kind.marked));

  $('goto').addEventListener('submit', (event) => {
    event.preventDefault();
    const parts = coordsField.value.trim().split(/[\s,，]+/).map(Number);
    const valid = parts.length === 2 && parts.every(Number.isFinite) && Math.abs(parts[0]) <= 180 &&
      Math.abs(parts[1]) <= 90;
    $('coords-error').hidden = valid;
    if (!valid)
      return;
    map.setView([parts[1], parts[0]], Math.max(map.getZoom(), placeZoom));
    mark(parts[1], parts[0], kind.marked);
  });

  function save() {
    if (!point || saving)
      return;
    saving = true;
    saveButton.disabled = aliasField.disabled = true;
    send(kind.save, { remarkName: aliasField.value.trim() || describe(point.lng, point.lat) });
  }
  saveButton.addEventListener('click', save);
  aliasField.addEventListener('keydown', (event) => { if (event.key === 'Enter') save(); });

  function renderFavourites() {
    const list = $('favourites');
    list.replaceChildren();
    for (const place of favourites) {
      const item = document.createElement('li');
      item.dataset.id = place.collectId;
      item.title = describe(place.lng, place.lat);
      const text = document.createElement('div');
      text.className = 'place';
      const name = document.createElement('div');
      name.className = 'name';
      name.textContent = place.alias || describe(place.lng, place.lat);
      const where = document.createElement('div');
      where.className = 'where';
      where.textContent = place.lng.toFixed(4) + ', ' + place.lat.toFixed(4);
      text.append(name, where);
      const rename = button('重命名', () => startRename(item, name, place));
      const remove = button('删除', () => send(kind.remove, { itemId: place.collectId }));
      item.append(text, rename, remove);
      item.addEventListener('click', () => {
        map.setView([place.lat, place.lng], Math.max(map.getZoom(), placeZoom));
        mark(place.lat, place.lng, kind.marked);
      });
      list.append(item);
    }
    $('favourites-loading').hidden = true;
    $('no-favourites').hidden = favourites.length > 0;
    highlight();
  }

  function button(text, action) {
    const made = document.createElement('button');
    made.type = 'button';
    made.className = 'link';
    made.textContent = text;
    made.addEventListener('click', (event) => { event.stopPropagation(); action(); });
    return made;
  }

  function startRename(item, name, place) {
    const field = document.createElement('input');
    field.value = place.alias;
    field.maxLength = 30;
    field.addEventListener('click', (event) => event.stopPropagation());
    const finish = (commit) => {
      const alias = field.value.trim();
      field.replaceWith(name);
      if (commit && alias && alias !== place.alias)
        send(kind.rename, { itemId: place.collectId, remarkName: alias });
    };
    field.addEventListener('keydown', (event) => {
      if (event.key === 'Enter')
        field.blur();
      else if (event.key === 'Escape')
        finish(false);
    });
    field.addEventListener('blur', () => finish(true), { once: true });
    name.replaceWith(field);
    field.focus();
    field.select();
  }

  function placeOf(item) {
    return {
      collectId: item.collectId, alias: item.alias,
      lng: Number(item.longitude), lat: Number(item.latitude),
    };
  }

  function answered(message, failure) {
    if (message.hasSuccess === '1')
      return true;
    notice(failure + (message.errormsg && message.errormsg !== '成功' ? '：' + message.errormsg : ''));
    return false;
  }

  window.receiveData = function (text) {
    const message = JSON.parse(text);
    switch (message.msgType) {
    case kind.position:
      if (message.setPos === '1') {
        const lng = Number(message.longitude);
        const lat = Number(message.latitude);
        map.setView([lat, lng], placeZoom);
        mark(lat, lng, kind.shown);
      }
      break;
    case kind.favourites:
      favourites = (message.collectItems || []).map(placeOf);
      renderFavourites();
      $('favourites-failed').hidden = message.hasSuccess !== '0';
      break;
    case kind.save:
      saving = false;
      saveButton.disabled = aliasField.disabled = !point;
      if (answered(message, '收藏失败')) {
        favourites.push(placeOf(message));
        aliasField.value = '';
        renderFavourites();
      }
      break;
    case kind.rename:
      if (answered(message, '重命名失败')) {
        const place = favourites.find((each) => each.collectId === message.collectId);
        if (place)
          place.alias = message.alias;
      }
      renderFavourites();
      break;
    case kind.remove:
      if (answered(message, '删除失败')) {
        favourites = favourites.filter((each) => each.collectId !== message.collectId);
        renderFavourites();
      }
      break;
    }
  };
})();
