// The library with the real browser. Starting one is dear, so each test tells a whole story.

#include "base/AppSettings.h"
#include "base/ClipBoard.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Path.h"
#include "base/Process.h"
#include "base/Text.h"
#include "cefbridge/CefBridge.h"
#include "cefbridge/engine/DevToolsLink.h"
#include "driver/Screenshot.h"
#include "support/BrowserProfiles.h"
#include "support/Wait.h"

#include <gmock/gmock.h>
#include <httplib.h>

using namespace cefBridge;

namespace {

// The controls stand at fixed places, 100 by 40 pixels each, so tests reach them by coordinates: y
// 20 is the input, 70 the list, 120 the link, 170 the button and 220 the block that counts
// releases. What happens is told through the host function "note", which a test must register
// first. The height of 3000 leaves room to scroll to the block at 2000, known by its own colour.
constexpr char kPage[] = R"html(<!doctype html><meta charset="utf-8">
<style>
body { margin: 0; height: 3000px; background: #2060C0 }
body > * { position: absolute; left: 0; width: 100px; height: 40px }
</style>
<script>
const note = what => CefWebInstance.call('note', what, () => {});
CefWebInstance.register('double', ({n}) => ({n: 2 * n}));
onmessage = event => note(event.data);
onresize = () => note(['size', innerWidth, innerHeight]);
onscroll = () => note(['scroll', Math.round(scrollY)]);
onkeyup = event => note(['keyup', event.key]);
let releases = 0;
</script>
<input style="top: 0" oninput="note(this.value)">
<select style="top: 50px" onchange="note(this.value)"><option>one<option>two</select>
<a style="top: 100px" href="/popup" target="_blank">link</a>
<button style="top: 150px" onclick="note(['confirmed', confirm('sure?')])">ask</button>
<div style="top: 200px" onmousedown="note('pressed')" onmouseup="note(['released', ++releases])"></div>
<div style="top: 2000px; background: #C02060"></div>)html";

// Keeps the session that its address names as the service's pages would: a cookie from the server, and a copy in
// local storage.
constexpr char kSessionPage[] = R"html(<!doctype html><script>
const session = new URLSearchParams(location.search).get('session');
if (session)
    localStorage.setItem('session', session + '-stored');
CefWebInstance.register('read', () => [document.cookie, localStorage.getItem('session')]);
</script>)html";

// Tries all that reaches the host, and tells what its call was answered in its parent, or in the address of the page
// that takes its place.
constexpr char kFrame[] = R"html(<!doctype html><script>
CefWebInstance.register('inner', () => [location.hostname]);
open('/opened');
CefWebInstance.call('note', 'framed', error => {
    const answer = ['framed', typeof __tessaruneSend, error];
    if (parent !== self)
        parent.postMessage(answer, '*');
    else
        location.replace('/answered?' + answer.join('-'));
});
</script>)html";

// Runs a local web server beside the library and collects what the library's callbacks tell in one
// list, as pairs of browser id and text. Tests act on a page and then wait with Heard for the text
// that proves the effect, which keeps them free of fixed delays.
class WebPages : public testing::Test {
protected:
    // The order matters: routes come before the server listens, and the settings file is written
    // before the library starts.
    WebPages() {
        Serve("/", kPage, "text/html");
        Serve("/frame", kFrame, "text/html");
        Serve("/answered", "<!doctype html>", "text/html");
        Serve("/json", R"({"a": "<b>中</b>"})", "application/json");
        // The cookie ends in "-cookie" and the stored copy in "-stored", so a test can tell which
        // way a session came. Max-Age makes the cookie one that a browser would normally keep on
        // disk.
        m_server.Get("/session", [](const httplib::Request& request, httplib::Response& reply) {
            if (request.has_param("session"))
                reply.set_header("Set-Cookie",
                                 "session=" + request.get_param_value("session") + "-cookie; Max-Age=86400");
            reply.set_content(kSessionPage, "text/html");
        });
        // The port is bound here and not on the thread, so that site is known before the first
        // page is opened.
        port = std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        site = "http://127.0.0.1:" + port;
        m_serving = std::jthread([this] { m_server.listen_after_bind(); });
        UseBrowser(base::EnvironmentVariable("TESSARUNE_BROWSER"));
        Initialize(U2W(m_folder).c_str(), false);

        RegCallBkFunForBrowserId([this](HWND, int id) { m_created = id; });
        RegCallBkFunForJsCallCppBk([this](HWND, const wchar_t* name, const wchar_t* json, const wchar_t*) {
            Hear(W2U(name) + ' ' + W2U(json));
        });
        RegCallBkFunForCppCallJsBk(
            [this](HWND, const wchar_t* name, const wchar_t* json) { Hear(W2U(name) + " gave " + W2U(json)); });
        RegCallBkFunForErrorInfo([this](HWND, ENCEFErrorType, const std::wstring& text) { Hear(W2U(text)); });
    }

    // The library goes first, so that no callback reaches a fixture that is being destroyed.
    // Stopping the server ends the thread's loop; without that, joining m_serving would wait
    // forever. Two tests have already called UnInitialize by then, so it must bear a second call.
    ~WebPages() override {
        UnInitialize();
        m_server.stop();
    }

    // Replaces the whole settings file. A test can call it again before the next LoadCef, as the
    // one about failures does to name a browser that doesn't exist.
    static void UseBrowser(const std::string& path) {
        const base::Settings settings{
            .browserPath = path,
            .browserArguments = util::StringU::Split(base::EnvironmentVariable("TESSARUNE_BROWSER_ARGUMENTS"), " ")};
        EXPECT_TRUE(base::WriteFileSafe(base::ProgramFolder() + base::kSettingsFileName, FormatSettings(settings)));
    }

    // Returns the new browser's id, or 0 with the test marked as failed if none is told in time.
    // Clearing m_created first keeps the id of an earlier browser from ending the wait.
    int Open(const std::string& url, RECT rect = {0, 0, 300, 240}) {
        m_created = 0;
        EXPECT_TRUE(LoadCef(parent.get(), U2W(url), rect, true));
        SetOnLoadStartCallBK([this](const std::string& started) { Hear("start " + started); });
        SetOnLoadEndCallBK([this](int code, const std::string& ended, const std::string& text) {
            Hear(std::to_string(code) + ' ' + ended + ' ' + text);
        });
        SetOnBeforeBrowserCallBK([this](const wchar_t* wanted) { Hear("window " + W2U(wanted)); });
        EXPECT_TRUE(test::WaitFor([this] { return m_created != 0; }));
        return m_created;
    }

    // Waits for an event of that browser's that begins so, and forgets it.
    testing::AssertionResult Heard(int id, const std::string& event) {
        // Searches and erases under one lock. All events that match go at once, so a later wait
        // for the same text, such as Loaded after a reload, needs a new event.
        const auto take = [&] {
            const auto heard = m_heard.Lock();
            return std::erase_if(*heard, [&](const auto& e) { return e.first == id && e.second.starts_with(event); });
        };
        if (test::WaitFor([&] { return take() > 0; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << event << " is not among " << testing::PrintToString(AllHeard());
    }

    // The path is followed by " OnLoadEnd", so although Heard compares only beginnings, "/"
    // doesn't match a load of "/json".
    testing::AssertionResult Loaded(int id, const std::string& path = "/") {
        return Heard(id, "200 " + site + path + " OnLoadEnd");
    }

    std::vector<std::pair<int, std::string>> AllHeard() const { return m_heard.Snapshot(); }

    // The text comes later through the callback and joins the other events with "text " before it,
    // so a test waits for it with Heard.
    void AskText(int id) {
        GetText(id, [this](const wchar_t*, const wchar_t* text, int of) {
            m_heard.Lock()->emplace_back(of, "text " + W2U(text));
        });
    }

    // The topmost child of the parent, so this and Click suit tests that have a single browser
    // open.
    HWND PageWindow() const { return GetWindow(parent.get(), GW_CHILD); }

    // Posted, not sent: a click may open a box or menu that runs its own loop, and the test
    // mustn't be stuck inside the call.
    void Click(int x, int y) const {
        PostMessageW(PageWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        PostMessageW(PageWindow(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }

    // The point is relative to the parent, not to a browser: with a second browser at left 400,
    // its x 200 is 600 here. The screen is looked at repeatedly, because a page may be painted
    // after its load is told.
    bool Shows(POINT point, driver::Rgb colour) const {
        ClientToScreen(parent.get(), &point);
        return test::WaitFor([&] {
            return driver::Screenshot({point.x, point.y, point.x + 1, point.y + 1}).Pixel(point) == colour;
        });
    }

    std::string Profile() const { return m_folder + "\\CefLocalStorage"; }
    std::string PortFile() const { return Profile() + "\\DevToolsActivePort"; }

    std::string port;
    std::string site;
    // WS_CLIPCHILDREN keeps the parent from painting over the browser windows, whose pixels Shows
    // reads.
    const base::UniqueWindow parent{CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 50, 50,
                                                    800, 600, nullptr, nullptr, nullptr, nullptr)};

private:
    // The handler copies the pointers and not the texts, so these must outlive the server, as
    // literals and constant arrays do.
    void Serve(const char* path, const char* body, const char* type) {
        m_server.Get(path, [=](const httplib::Request&, httplib::Response& reply) { reply.set_content(body, type); });
    }

    // Asks the library whose event is being told, so it must be called from within a callback.
    void Hear(const std::string& event) { m_heard.Lock()->emplace_back(GetNotifyingBrowserId(), event); }

    const std::string m_folder = base::ProgramFolder() + "tempCef";
    httplib::Server m_server;
    // Declared after m_server, so that it is joined before the server is destroyed.
    std::jthread m_serving;
    std::atomic<int> m_created = 0;
    // Guarded because callbacks add to it while the test's thread searches it.
    base::Guarded<std::vector<std::pair<int, std::string>>> m_heard;
};

// What the library has logged.
std::string BridgeLog() {
    // Joins all files with the bridge's prefix, so lines from earlier tests may be among them. A
    // file that can't be read counts as empty.
    const std::string folder = util::Path::GetLogPath();
    std::string text;
    for (const std::string& name : base::ListFiles(folder)) {
        if (name.starts_with("cefBridge_"))
            text += base::ReadTextFile(folder + name).value_or("");
    }
    return text;
}

// A menu or box keeps this thread in its loop, so another one answers it.
std::jthread AnswerWhenShown(const wchar_t* windowClass, std::function<void(HWND)> answer) {
    // The caller must keep the thread in a variable and start it before the click. A discarded one
    // would be joined at once and wait for a window that only the next step opens.
    return std::jthread([=] {
        if (test::WaitFor([&] { return IsWindowVisible(FindWindowW(windowClass, nullptr)); }))
            answer(FindWindowW(windowClass, nullptr));
    });
}

} // namespace

TEST_F(WebPages, APageShowsAndTakesInput) {
    const int id = Open(site + "/");
    RegisterCppFunc(id, L"note");
    ASSERT_TRUE(Loaded(id));
    // The host must hear only of the address it asked for, not of a blank page on the way there.
    EXPECT_THAT(AllHeard(), testing::Not(testing::Contains(testing::Pair(id, testing::HasSubstr("about:blank")))));
    ASSERT_TRUE(Shows({200, 230}, 0x2060C0));

    MoveBrowserWindow(id, {0, 0, 700, 500});
    EXPECT_TRUE(Heard(id, R"(note ["size",700,500])"));
    // This point lies outside the first size of 300 by 240, so its colour shows that the picture
    // grew with the window.
    EXPECT_TRUE(Shows({670, 495}, 0x2060C0));

    // Gives the input the focus, without which the characters would go nowhere.
    Click(50, 20);
    // The loop runs over UTF-16 units, so the emoji arrives as two messages that must be joined
    // into one character.
    for (const wchar_t unit : std::wstring(L"a云😀b"))
        PostMessageW(PageWindow(), WM_CHAR, unit, 0);
    EXPECT_TRUE(Heard(id, R"(note "a云😀b")"));
    // Moves the caret to the front, which is why the pasted text is expected before "a".
    SendMessageW(PageWindow(), WM_KEYDOWN, VK_HOME, 0);
    util::ClipBoard::SetClipBoardText(parent.get(), "粘贴");
    // Control is shown as held by the high bit of its entry. The key is sent and not posted, so it
    // is handled before the state is cleared again; a Control left down would turn later keys into
    // shortcuts.
    std::array<BYTE, 256> keys{};
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys.data());
    SendMessageW(PageWindow(), WM_KEYDOWN, 'V', 0);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys.data());
    EXPECT_TRUE(Heard(id, R"(note "粘贴a云😀b")"));

    // #32770 is the window class of dialog boxes, and #32768 below is that of menus.
    const auto confirmer = AnswerWhenShown(L"#32770", [](HWND box) { PostMessageW(box, WM_COMMAND, IDOK, 0); });
    Click(50, 170);
    EXPECT_TRUE(Heard(id, R"(note ["confirmed",true])"));
    // End goes to the last option, "two", and Return takes it.
    const auto picker = AnswerWhenShown(L"#32768", [](HWND menu) {
        for (const WPARAM key : {VK_END, VK_RETURN})
            PostMessageW(menu, WM_KEYDOWN, key, 0);
    });
    Click(50, 70);
    EXPECT_TRUE(Heard(id, R"(note "two")"));

    // The cursor is asked for again and again, because the page's answer to the move may come
    // after the first question.
    PostMessageW(PageWindow(), WM_MOUSEMOVE, 0, MAKELPARAM(50, 120));
    EXPECT_TRUE(test::WaitFor([this] {
        SendMessageW(PageWindow(), WM_SETCURSOR, 0, HTCLIENT);
        return GetCursor() == LoadCursorW(nullptr, IDC_HAND);
    }));
    // A link to a new window is told to the host as a wish and leaves the page where it is.
    Click(50, 120);
    EXPECT_TRUE(Heard(id, "window " + site + "/popup"));

    // A press that loses the capture to another window is released where it began, and a key held while the focus
    // goes is let go; a plain click is released once.
    PostMessageW(PageWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 220));
    EXPECT_TRUE(Heard(id, R"(note "pressed")"));
    // Takes the capture away in the middle of the press, so the page gets its release without a
    // button message.
    SetCapture(parent.get());
    EXPECT_TRUE(Heard(id, R"(note ["released",1])"));
    ReleaseCapture();
    // The count goes from 1 to 2, so the forced release came once. The check for further
    // "released" events after this rules out a second one for the plain click.
    Click(50, 220);
    EXPECT_TRUE(Heard(id, R"(note ["released",2])"));
    SendMessageW(PageWindow(), WM_KEYDOWN, 'A', 0);
    SetFocus(parent.get());
    EXPECT_TRUE(Heard(id, R"(note ["keyup","a"])"));
    EXPECT_THAT(AllHeard(), testing::Not(testing::Contains(testing::Pair(id, testing::HasSubstr("released")))));
    // Twenty notches move the page by 2000 pixels, 100 each, which brings the lower block to the
    // top. The position of a wheel message is in screen coordinates, and the parent starts at 50,
    // 50.
    PostMessageW(PageWindow(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-20 * WHEEL_DELTA)),
                 MAKELPARAM(300, 300));
    EXPECT_TRUE(Heard(id, R"(note ["scroll",2000])"));
    EXPECT_TRUE(Shows({50, 20}, 0xC02060));
}

// Two browsers show the same page, but only the first has "note" registered; the checks depend on
// that difference.
TEST_F(WebPages, CallsGoBothWaysAndPagesStayApart) {
    const int first = Open(site + "/");
    EXPECT_TRUE(RegisterCppFunc(first, L"note"));
    // A name can be registered once per browser; the second try is refused.
    EXPECT_FALSE(RegisterCppFunc(first, L"note"));
    const int second = Open(site + "/", {400, 0, 700, 240});
    ASSERT_TRUE(Loaded(first));
    ASSERT_TRUE(Loaded(second));
    EXPECT_TRUE(Shows({200, 230}, 0x2060C0));
    EXPECT_TRUE(Shows({600, 230}, 0x2060C0));

    // A call without data reaches the host as {}, and its callback gets false for no error.
    RunJs(first, L"CefWebInstance.call('note', error => note(['replied', error]))");
    EXPECT_TRUE(Heard(first, "note {}"));
    EXPECT_TRUE(Heard(first, R"(note ["replied",false])"));
    // Both mistakes throw within the page, where the script catches them and reports the message
    // through "note".
    RunJs(first, L"try { CefWebInstance.register('double', () => {}) } catch (e) { note(e.message) }"
                 L"try { CefWebInstance.call('note', {}) } catch (e) { note(e.message) }");
    EXPECT_TRUE(Heard(first, R"(note "Failed to register function.")"));
    EXPECT_TRUE(Heard(first, R"(note "Invalid arguments.")"));
    // The first browser's registration doesn't count for the second, which gets the message that
    // the function isn't registered.
    RunJs(second, L"note('stolen')");
    EXPECT_TRUE(Heard(second, R"({"message":"C++函数未注册"})"));

    ReloadCef(first, U2W(site + "/"));
    ASSERT_TRUE(Loaded(first));
    // The reload ran the page's script anew, so "double" is there again without being refused as a
    // duplicate, and 21 gives 42.
    CallJSFunction(first, L"double", LR"({"n": 21})");
    EXPECT_TRUE(Heard(first, R"(double gave {"n":42})"));

    ReloadCef(second, U2W(site + "/json"));
    ASSERT_TRUE(Loaded(second, "/json"));
    // The tags come back as text, because the answer was served as JSON and not as HTML.
    AskText(second);
    EXPECT_TRUE(Heard(second, R"(text {"a": "<b>中</b>"})"));
    CloseBrowserByID(second, true);
    // Closing takes effect later; the library then no longer knows the id and ShowBrowserWindow
    // returns false.
    EXPECT_TRUE(test::WaitFor([&] { return !ShowBrowserWindow(second, true); }));
}

TEST_F(WebPages, OnlyThePagesOwnDocumentFromAnAddressThatTheHostGaveReachesTheHost) {
    const int id = Open(site + "/");
    RegisterCppFunc(id, L"note");
    ASSERT_TRUE(Loaded(id));
    const std::string other = "http://localhost:" + port;
    // The function that carries calls to the host must not be visible to the page's own scripts.
    RunJs(id, L"note(typeof __tessaruneSend)");
    EXPECT_TRUE(Heard(id, R"(note "undefined")"));

    // Another site's frame runs in another process.
    RunJs(id, U2W("document.body.insertAdjacentHTML('beforeend', '<iframe src=" + other + "/frame>')"));
    // The frame's call failed, as the true at the end says. It told its parent, and the parent,
    // which may call, passed this on.
    EXPECT_TRUE(Heard(id, R"(note ["framed","undefined",true])"));
    // The frame registered "inner", but the host must not find it under the page's id.
    CallJSFunction(id, L"inner", L"{}");
    EXPECT_TRUE(Heard(id, R"({"message":"JS函数未注册"})"));

    // The page itself goes to another site.
    RunJs(id, U2W("location = '" + other + "/frame'"));
    // With no parent to tell, the page puts the answer into its next address: the sending function
    // is undefined and the call ended with an error.
    ASSERT_TRUE(Heard(id, "200 " + other + "/answered?framed-undefined-true OnLoadEnd"));
    // Matches only what the other site would have told the host directly: its own note or its wish
    // for a window. The frame's answer, passed on by the page, is an array and doesn't match.
    const auto fromOther = [](const auto& event) {
        return event.second == R"(note "framed")" || event.second.starts_with("window");
    };
    EXPECT_THAT(AllHeard(), testing::Not(testing::Contains(testing::Truly(fromOther))));
    EXPECT_TRUE(test::WaitFor(
        [&] { return BridgeLog().find("a call from the page of \"" + other + "\" is refused") != std::string::npos; }));
    // The log names where a refused call came from, but must not repeat what the page wanted to
    // say, "framed".
    EXPECT_THAT(BridgeLog(), testing::AllOf(testing::HasSubstr("a function from a frame of \"" + other + "\""),
                                            testing::HasSubstr("a window request from the page"),
                                            testing::Not(testing::HasSubstr("framed"))));

    // What the host loads may call, wherever it is.
    ReloadCef(id, U2W(other + "/frame"));
    // The address is the one refused above. This time the host asked for it, so the note and the
    // window get through and the answer ends in false.
    EXPECT_TRUE(Heard(id, R"(note "framed")"));
    EXPECT_TRUE(Heard(id, "window " + other + "/opened"));
    ASSERT_TRUE(Heard(id, "200 " + other + "/answered?framed-undefined-false OnLoadEnd"));
}

TEST_F(WebPages, FailuresAreToldAndALaterPageLoads) {
    UseBrowser("C:\\no\\browser.exe");
    // A browser that can't be started is told by the return value, not by an event.
    EXPECT_FALSE(LoadCef(parent.get(), U2W(site), {0, 0, 300, 240}, true));

    UseBrowser(base::EnvironmentVariable("TESSARUNE_BROWSER"));
    // Nothing is expected to listen on this port, so the connection is refused at once.
    const int id = Open("http://127.0.0.1:2/");
    ASSERT_TRUE(Heard(id, "-102 http://127.0.0.1:2/ load error,ERR_CONNECTION_REFUSED"));
    AskText(id);
    EXPECT_TRUE(Heard(id, "text Failed to load URL http://127.0.0.1:2/ with error ERR_CONNECTION_REFUSED (-102)."));
    // The browser's internal address for a failed page must not reach the host, which knows only
    // the one it asked for.
    EXPECT_THAT(AllHeard(), testing::Not(testing::Contains(testing::Pair(id, testing::HasSubstr("chrome-error")))));
    ReloadCef(id, U2W(site + "/"));
    ASSERT_TRUE(Loaded(id));

    // The profile's lock is a link to "<host>-<process id>".
    base::StartProcess("/bin/sh",
                       {"-c", "lock=$(readlink tempCef/CefLocalStorage/SingletonLock); kill -9 ${lock##*-}"});
    // The shell command cuts the lock's target after its last "-" and kills that process. The loss
    // of the browser is told as a failed load of the page that was open.
    ASSERT_TRUE(Heard(id, "-2 " + site + "/ load error,ERR_FAILED"));
    EXPECT_TRUE(Shows({200, 230}, 0xFFFFFF));
    // The window is blank after the loss; a click on it must bring the page back without a call
    // from the host.
    Click(200, 200);
    ASSERT_TRUE(Loaded(id));
    EXPECT_TRUE(Shows({200, 230}, 0x2060C0));

    // A second link of the test's own, straight to the browser. When its Pump returns false after
    // UnInitialize, the browser itself has gone and not just the library's connection.
    const auto witness = engine::DevToolsLink::Connect(PortFile());
    ASSERT_TRUE(witness);
    UnInitialize();
    EXPECT_TRUE(test::WaitFor([&] { return !witness->Pump({}); }));
}

TEST_F(WebPages, ASessionInAnAddressIsKeptForTheRunAndLeftInNoFileOfTheProfile) {
    // The tick count makes the value new for each run, so a find at the end can't stem from an
    // earlier one.
    const std::string session = "c0ffee5e55104" + std::to_string(GetTickCount64());
    // Something that an earlier run's browser kept of a page, in a file that the browser itself would leave alone.
    const std::string left = "0ldc0ffee" + session;
    // Must be in place before the first Open, since it plays the part of a profile that the
    // browser finds at its start.
    ASSERT_TRUE(base::EnsureFolder(Profile() + "\\Default\\Earlier"));
    ASSERT_TRUE(base::WriteFileSafe(Profile() + "\\Default\\Earlier\\pages", site + "/?session=" + left));
    const int first = Open(site + "/session?session=" + session);
    ASSERT_TRUE(Loaded(first, "/session?session=" + session));
    // Another page of the same run is logged in by the cookie and finds what the first one stored.
    const int second = Open(site + "/session", {400, 0, 700, 240});
    ASSERT_TRUE(Loaded(second, "/session"));
    // The second address has no session in it, so both values can only come from what the first
    // page left in the browser.
    CallJSFunction(second, L"read", L"{}");
    EXPECT_TRUE(Heard(
        second, base::Format(R"(read gave ["session=%s-cookie","%s-stored"])", session.c_str(), session.c_str())));

    CloseBrowserByID(first, true);
    CloseBrowserByID(second, true);
    UnInitialize();
    // The files are searched after the browser's processes have ended, because until then they may
    // still write to the profile.
    ASSERT_TRUE(test::BrowsersEnd());
    EXPECT_THAT(test::ProfileFilesHolding({session, left}), testing::IsEmpty());
}
