// What the shop's pages share: the log that the simulator keeps of them, calls into the client, and steering.
const query = new URLSearchParams(location.search);
const page = document.body.dataset.page;

function note(event, name, argument) {
    fetch('/shop/log', {method: 'POST', body: JSON.stringify({page, event, name, argument: argument ?? null})});
}

// The page is left, as for another page or an empty one. Its name is the path, as a load's is.
addEventListener('pagehide', () => {
    navigator.sendBeacon('/shop/log', JSON.stringify({page, event: 'left', name: location.pathname, argument: null}));
});

// A call of one of the client's functions.
function callClient(name, argument) {
    note('made', name, argument ?? {});
    if (globalThis.CefWebInstance)
        CefWebInstance.call(name, argument ?? {}, () => {});
}

// A function that the client calls, by the bridge or as a global of the page.
function offer(name, handle) {
    const received = argument => {
        note('received', name, argument ?? null);
        handle(argument);
    };
    globalThis[name] = received;
    if (globalThis.CefWebInstance)
        CefWebInstance.register(name, received);
}

// Clicks that a test has asked for: {"click": a button of `buttons`} or {"call", "argument"}.
async function followSteering(buttons) {
    for (;;) {
        try {
            const clicks = await (await fetch('/shop/clicks/' + page)).json();
            for (const click of clicks) {
                if (click.click)
                    buttons[click.click]?.();
                else if (click.call)
                    callClient(click.call, click.argument);
            }
        } catch {
        }
        await new Promise(done => setTimeout(done, 250));
    }
}

function show(id, shown) {
    document.getElementById(id).hidden = !shown;
}
