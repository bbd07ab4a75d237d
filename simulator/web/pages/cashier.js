// The cashier: a choice of goods, a pay order at the simulator's gateway, and what the client is told of it.
const goods = [
    {goodsId: 101, goodsName: 'VIP 月卡', padGrade: '1', price: 2990},
    {goodsId: 105, goodsName: 'GVIP 月卡', padGrade: '5', price: 5990},
    {goodsId: 106, goodsName: 'KVIP 月卡', padGrade: '6', price: 9990},
];
const action = query.get('action') || 'new';
let chosen = goods.find(item => String(item.goodsId) === query.get('goodsId')) || goods[0];
let order = null;

function yuan(cents) {
    return (cents / 100).toFixed(2);
}

function drawCards() {
    const cards = document.getElementById('cards');
    cards.replaceChildren(...goods.map(item => {
        const card = document.createElement('div');
        card.className = 'card' + (item === chosen ? ' chosen' : '');
        card.innerHTML = `<h2>${item.goodsName}</h2><div class="price"><small>¥</small>${yuan(item.price)}</div>`;
        card.onclick = () => { chosen = item; drawCards(); };
        return card;
    }));
}

function showStep(step) {
    for (const id of ['choose', 'waiting', 'paid', 'failed'])
        show(id, id === step);
}

async function pay() {
    const way = document.querySelector('input[name=way]:checked').value;
    const reply = await fetch('/shop/pay', {method: 'POST', body: JSON.stringify({
        sessionId: query.get('sessionId'), action, padCode: query.get('padCode') || '', couponId: query.get('couponId') || '',
        goodsId: chosen.goodsId, goodsName: chosen.goodsName, padGrade: chosen.padGrade, price: chosen.price})});
    if (!reply.ok)
        return;
    order = await reply.json();
    document.getElementById('waitingText').textContent = `订单号 ${order.orderId}，应付 ¥${yuan(chosen.price)}`;
    showStep('waiting');
    callClient(way, {payInfo: order.payInfo});
    watch(order.orderId);
}

async function watch(orderId) {
    while (order && order.orderId === orderId) {
        const state = await (await fetch(`/shop/orders/${orderId}`)).json();
        if (state.orderStatus === 24) {
            document.getElementById('paidText').textContent = `${chosen.goodsName} 已开通，订单号 ${orderId}`;
            showStep('paid');
            return callClient('webPaySuccess', {orderId});
        }
        if (state.orderStatus === 1)
            return showStep('failed');
        await new Promise(done => setTimeout(done, 400));
    }
}

if (action === 'renew') {
    document.getElementById('heading').textContent = '续费云手机';
    document.getElementById('lead').textContent = query.get('padCode') ? `为 ${query.get('padCode')} 续费` : '选择要续费的云手机';
} else if (action === 'speed') {
    document.getElementById('heading').textContent = '购买加速包';
}

offer('sendStrategysInfo', strategy => {
    const coupon = query.get('couponId');
    if (coupon)
        show('coupon', true), document.getElementById('coupon').textContent = `已为你选好优惠券（${coupon}），支付时自动抵扣`;
});
offer('refreshCashierInfo', () => drawCards());

const buttons = {
    pay,
    again: () => { order = null; showStep('choose'); },
    retry: () => { order = null; showStep('choose'); },
    padList: () => callClient('redirectToPadListPage', {}),
    kefu: () => callClient('redirectToCustomerServe', {}),
    speed: () => callClient('toSpeedPage', {}),
};
for (const [id, press] of Object.entries(buttons))
    document.getElementById(id).onclick = press;

drawCards();
callClient('webAppOnMounted', {});
callClient('cashierOnMounted', {});
followSteering(buttons);
