/*
 * Builds the JavaScript that ties a frame to the engine, and the calls that go back to it. The
 * frame script takes the binding out of the global scope and sends JSON messages with a type
 * through it. In the other direction, evaluating the text from MakeDelivery runs the handler that
 * the script has set for that type, such as 'Selected' for a choice in the open list.
 */
#include "cefbridge/engine/FrameScript.h"

namespace engine {
namespace {

// A format string with three %s, so any other percent sign in it must be doubled. The owner's
// script comes last inside the same function: it can use send, on and listen, and the early return
// skips it too. A clicked list's place is relative to the pointer: with the box's left edge at 100
// and the pointer at 130, x is -30.
constexpr char kScript[] = R"js((() => {
const post = globalThis.%s;
// Only this script sends: the page's own scripts never get hold of the channel.
delete globalThis.%s;
if (!post || globalThis.__tessaruneDeliver)
    return;
const stringify = JSON.stringify;
const handlers = new Map();
const send = (type, members) => post(stringify({...members, type}));
const on = (type, handler) => handlers.set(type, handler);
Object.defineProperty(globalThis, '__tessaruneDeliver', {value: (type, message) => { handlers.get(type)(message); }});

const listen = (type, early, handler) =>
    addEventListener(type, event => event.isTrusted && handler(event, event.composedPath()[0]), early);

let cursor;
listen('mouseover', true, () => cursor = undefined);
listen('mousemove', true, (event, target) => {
    let shape = target instanceof Element ? getComputedStyle(target).cursor.split(',').pop().trim() : 'default';
    if (shape === 'auto' && target.matches(':read-write'))
        shape = 'text';
    if (shape !== cursor)
        send('Cursor', {shape: cursor = shape});
});

let openSelect;
const showList = (event, select, x, y) => {
    if (!(select instanceof HTMLSelectElement) || select.multiple || select.size > 1 || select.disabled)
        return;
    event.preventDefault();
    select.focus();
    openSelect = select;
    const items = [...select.options].map(
        option => ({text: option.label, enabled: !option.matches(':disabled'), checked: option.selected}));
    send('Select', {items, x, y});
};
listen('mousedown', true, (event, target) => {
    const box = event.button === 0 && target.getBoundingClientRect?.();
    // From the pointer, since a frame does not know where it lies in the window.
    if (box)
        showList(event, target, Math.round(box.left - event.clientX), Math.round(box.bottom - event.clientY));
});
listen('keydown', true, (event, target) => {
    if ([' ', 'Enter', 'F4'].includes(event.key) || (event.altKey && event.key === 'ArrowDown'))
        showList(event, target, 0, 0);
});
on('Selected', ({index}) => {
    if (!openSelect || openSelect.selectedIndex === index)
        return;
    openSelect.selectedIndex = index;
    for (const type of ['input', 'change'])
        openSelect.dispatchEvent(new Event(type, {bubbles: true}));
});

listen('contextmenu', false, event => {
    if (!event.defaultPrevented)
        send('ContextMenu');
    event.preventDefault();
});
for (const type of ['copy', 'cut'])
    listen(type, false, event => send('Copy', {text: event.clipboardData.getData('text') || `${getSelection()}`}));

%s
})())js";

} // namespace

std::string MakeFrameScript(std::string_view ownersScript) {
    return base::Format(kScript, kBindingName, kBindingName, std::string(ownersScript).c_str());
}

// The type goes between the quotes as it is, so it must be a plain name, and one that has a
// handler, since the lookup has no fallback. JSON is itself a valid JavaScript expression.
std::string MakeDelivery(const char* type, const Json::Value& message) {
    return base::Format("__tessaruneDeliver('%s', %s)", type, base::WriteJson(message).c_str());
}

} // namespace engine
