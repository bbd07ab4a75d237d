#include "cefbridge/engine/PageWindow.h"

#include "base/ClipBoard.h"
#include "base/Encoding.h"
#include "base/Threads.h"
#include "cefbridge/engine/Engine.h"
#include "cefbridge/engine/Page.h"
#include "uikit/Dpi.h"

#include <imm.h>

namespace engine {
namespace {

using base::JsonField;
using base::JsonObject;
using UniqueMenu = base::OwnedHandle<HMENU, DestroyMenu>;

constexpr wchar_t kClassName[] = L"TessaruneWebPage";
constexpr UINT kRunTask = WM_USER;
constexpr DWORD kCommonStyle = WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr SIZE kDevToolsSize{900, 700};
constexpr UINT kShowDevTools = 26501;
constexpr int kNoticeFontSize = 14;
constexpr COLORREF kNoticeColor = RGB(0x76, 0x79, 0x8A);

struct ListItem {
    std::string text;
    bool enabled = true;
    bool checked = false;

    void Fields(auto& field) {
        field("text", text);
        field("enabled", enabled);
        field("checked", checked);
    }
};

// The chosen command, or 0.
UINT TrackMenu(HWND window, const UniqueMenu& menu, POINT client) {
    ReleaseCapture();
    ClientToScreen(window, &client);
    return static_cast<UINT>(
        TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY, client.x, client.y, 0, window, nullptr));
}

void PaintFrame(HDC dc, const ui::Bitmap& frame) {
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), frame.width, -frame.height, 1, 32, BI_RGB}};
    const auto height = static_cast<DWORD>(frame.height);
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(frame.width), height, 0, 0, 0, height, frame.pixels.data(), &format,
                      DIB_RGB_COLORS);
    ExcludeClipRect(dc, 0, 0, frame.width, frame.height);
}

void PaintNotice(HDC dc, RECT area, const std::string& notice, double scale) {
    const int size = static_cast<int>(kNoticeFontSize * scale);
    const base::UniqueFont font(CreateFontW(-size, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, 0, 0,
                                            CLEARTYPE_QUALITY, 0, L"Microsoft YaHei"));
    const base::ScopedSelect selected(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kNoticeColor);
    area.top = area.bottom / 2 - size;
    DrawTextW(dc, U2W(notice).c_str(), -1, &area, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}

} // namespace

std::shared_ptr<PageWindow> PageWindow::CreateChild(std::weak_ptr<Engine> engine, HWND parent, const RECT& rect,
                                                    bool offersDevTools) {
    auto window = std::make_shared<PageWindow>(std::move(engine), offersDevTools);
    const SIZE size{rect.right - rect.left, rect.bottom - rect.top};
    return window->Create(parent, WS_CHILD | WS_TABSTOP, {rect.left, rect.top}, size, {}) ? window : nullptr;
}

bool PageWindow::Create(HWND parent, DWORD style, POINT place, SIZE size, const std::string& title) {
    const WNDCLASSW windowClass{
        .lpfnWndProc = WindowProc, .hInstance = base::ThisModule(), .lpszClassName = kClassName};
    RegisterClassW(&windowClass);
    if (!CreateWindowExW(0, kClassName, U2W(title).c_str(), style | kCommonStyle, place.x, place.y, size.cx, size.cy,
                         parent, nullptr, base::ThisModule(), this))
        return false;
    OnResized();
    ShowLoading();
    return true;
}

void PageWindow::Close() {
    if (const HWND window = m_handle)
        PostMessageW(window, WM_CLOSE, 0, 0);
}

void PageWindow::WithPage(PageTask task) const {
    if (const auto engine = m_engine.lock())
        engine->WithPage(this, std::move(task));
}

void PageWindow::OpenDevTools(const std::string& title) {
    WithPage([this, title](const Page& page) {
        Post([this, title, url = page.DevToolsUrl()] {
            const auto engine = m_engine.lock();
            const auto tools = std::make_shared<PageWindow>(engine, false);
            if (engine && !url.empty() &&
                tools->Create(nullptr, WS_OVERLAPPEDWINDOW, {CW_USEDEFAULT, CW_USEDEFAULT}, kDevToolsSize, title))
                engine->Open(tools, {.url = url});
        });
    });
}

void PageWindow::ShowFrame(ui::Bitmap frame) {
    m_picture.Exchange({std::make_shared<const ui::Bitmap>(std::move(frame))});
    if (const HWND window = m_handle)
        InvalidateRect(window, nullptr, FALSE);
}

void PageWindow::ShowLoading() {
    ShowNotice("正在加载…");
}

void PageWindow::ShowNotice(const std::string& text) {
    m_picture.Exchange({.notice = text});
    Post([this] {
        SetPointerShape({});
        InvalidateRect(m_handle, nullptr, FALSE);
    });
}

void PageWindow::AskDialog(const std::string& text, bool cancellable, const std::string& promptAnswer) {
    Post([=, this] {
        ReleaseCapture();
        const bool accepted = MessageBoxW(GetAncestor(m_handle, GA_ROOT), U2W(text).c_str(), L"网页消息",
                                          cancellable ? MB_OKCANCEL : MB_OK) == IDOK;
        WithPage([accepted, promptAnswer](Page& page) {
            page.Send("Page.handleJavaScriptDialog", JsonObject({{"accept", accepted}, {"promptText", promptAnswer}}));
        });
    });
}

bool PageWindow::OnScriptMessage(const ScriptContext& from, const Json::Value& message) {
    // A page that the user is not working in gets neither a menu nor the clipboard.
    const auto whileFocused = [this](std::function<void()> task) {
        Post([this, task = std::move(task)] {
            if (GetFocus() == m_handle)
                task();
        });
    };
    const auto type = JsonField<std::string>(message, "type");
    if (type == "Cursor") {
        Post([this, shape = JsonField<std::string>(message, "shape")] { SetPointerShape(shape); });
    } else if (type == "Select") {
        whileFocused([this, from, message] { ShowSelectList(from, message); });
    } else if (type == "ContextMenu") {
        whileFocused([this] { ShowContextMenu(); });
    } else if (type == "Copy") {
        if (const auto text = JsonField<std::string>(message, "text"); !text.empty())
            whileFocused([this, text] { util::ClipBoard::SetClipBoardText(m_handle, text); });
    } else {
        return false;
    }
    return true;
}

void PageWindow::Post(std::function<void()> task) {
    if (const HWND window = m_handle) {
        m_tasks.Lock()->push_back(std::move(task));
        PostMessageW(window, kRunTask, 0, 0);
    }
}

void PageWindow::RunNextTask() {
    std::function<void()> task;
    if (const auto tasks = m_tasks.Lock(); !tasks->empty()) {
        task = std::move(tasks->front());
        tasks->pop_front();
    }
    if (task)
        base::RunTask(task);
}

LRESULT CALLBACK PageWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<PageWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->m_handle = window;
        created->m_self = created->shared_from_this();
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* owner = reinterpret_cast<PageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!owner)
        return DefWindowProcW(window, message, wParam, lParam);
    // The window may end inside a menu or a box.
    const std::shared_ptr<PageWindow> held = owner->m_self;
    return held->HandleMessage(window, message, wParam, lParam);
}

LRESULT PageWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TrackPointer(message);
    if (auto input = m_input.Translate(window, message, wParam, lParam, GetViewport().scale)) {
        SendToPage(std::move(*input));
        // Only once the page has the release, which the end of the capture would otherwise give it once more.
        if ((message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP) &&
            !(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)))
            ReleaseCapture();
        // Alt+F4 and its kin are the system's as well.
        if (message != WM_SYSKEYDOWN)
            return 0;
    }
    switch (message) {
    case kRunTask:
        RunNextTask();
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT)
            break;
        SetCursor(m_cursor);
        return TRUE;
    case WM_SIZE:
    case WM_DPICHANGED_AFTERPARENT:
        OnResized();
        break;
    case WM_SETFOCUS:
        WithPage([](const Page& page) { page.Listener().OnFocus(); });
        break;
    // A box, a menu or another program took the capture or the focus mid-press: the page must not go on holding.
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != window) {
            for (InputCommand& release : m_input.ReleaseButtons())
                SendToPage(std::move(release));
        }
        break;
    case WM_KILLFOCUS:
        for (InputCommand& release : m_input.ReleaseKeys(window))
            SendToPage(std::move(release));
        break;
    case WM_IME_STARTCOMPOSITION:
        PlaceInputMethod();
        break;
    case WM_NCDESTROY:
        OnEnded();
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void PageWindow::SendToPage(InputCommand input) const {
    WithPage([input = std::move(input)](Page& page) { page.Send(input.method, input.params); });
}

void PageWindow::TrackPointer(UINT message) {
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) {
        SetFocus(m_handle);
        SetCapture(m_handle);
        WithPage(&Page::Revive);
    } else if (message == WM_MOUSEMOVE) {
        TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, m_handle};
        TrackMouseEvent(&leave);
    }
}

void PageWindow::OnResized() {
    RECT area{};
    GetClientRect(m_handle, &area);
    if (IsRectEmpty(&area))
        return;
    m_viewport.Exchange({area.right, area.bottom, ui::CDPI::OfWindow(m_handle).GetFactor()});
    InvalidateRect(m_handle, nullptr, FALSE);
    WithPage(&Page::ApplyViewport);
}

void PageWindow::OnEnded() {
    SetWindowLongPtrW(m_handle.exchange(nullptr), GWLP_USERDATA, 0);
    m_self.reset();
    if (const auto engine = m_engine.lock())
        engine->Close(this);
}

void PageWindow::Paint() const {
    const Picture picture = m_picture.Snapshot();
    RECT area{};
    GetClientRect(m_handle, &area);
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(m_handle, &paint);
    if (picture.frame)
        PaintFrame(dc, *picture.frame);
    PatBlt(dc, 0, 0, area.right, area.bottom, WHITENESS);
    if (!picture.frame)
        PaintNotice(dc, area, picture.notice, GetViewport().scale);
    EndPaint(m_handle, &paint);
}

// The caret is the browser's secret; the last click is usually next to it.
void PageWindow::PlaceInputMethod() const {
    const HIMC context = ImmGetContext(m_handle);
    COMPOSITIONFORM form{CFS_POINT, m_input.LastPress()};
    ImmSetCompositionWindow(context, &form);
    ImmReleaseContext(m_handle, context);
}

void PageWindow::SetPointerShape(const std::string& shape) {
    static const std::map<std::string, const wchar_t*> kShapes{
        {"pointer", IDC_HAND},     {"text", IDC_IBEAM},        {"move", IDC_SIZEALL},     {"grab", IDC_HAND},
        {"grabbing", IDC_SIZEALL}, {"crosshair", IDC_CROSS},   {"wait", IDC_WAIT},        {"progress", IDC_APPSTARTING},
        {"help", IDC_HELP},        {"not-allowed", IDC_NO},    {"ew-resize", IDC_SIZEWE}, {"col-resize", IDC_SIZEWE},
        {"ns-resize", IDC_SIZENS}, {"row-resize", IDC_SIZENS},
    };
    const auto known = kShapes.find(shape);
    m_cursor = LoadCursorW(nullptr, known == kShapes.end() ? IDC_ARROW : known->second);
    POINT pointer{};
    if (GetCursorPos(&pointer) && WindowFromPoint(pointer) == m_handle)
        SetCursor(m_cursor);
}

void PageWindow::ShowSelectList(const ScriptContext& from, const Json::Value& list) {
    const UniqueMenu menu(CreatePopupMenu());
    UINT command = 0;
    for (const ListItem& item : JsonField<std::vector<ListItem>>(list, "items")) {
        AppendMenuW(menu.get(), (item.enabled ? MF_ENABLED : MF_GRAYED) | (item.checked ? MF_CHECKED : MF_UNCHECKED),
                    ++command, U2W(util::StringU::ReplaceAll(item.text, "&", "&&")).c_str());
    }
    const double scale = GetViewport().scale;
    const POINT place{m_input.LastPress().x + std::lround(JsonField<short>(list, "x") * scale),
                      m_input.LastPress().y + std::lround(JsonField<short>(list, "y") * scale)};
    // The menu takes the button's release, which the page must still see.
    SendMessageW(m_handle, WM_LBUTTONUP, 0, MAKELPARAM(m_input.LastPress().x, m_input.LastPress().y));
    if (const UINT chosen = TrackMenu(m_handle, menu, place))
        WithPage([from, chosen](Page& page) { page.Deliver(from, "Selected", JsonObject({{"index", chosen - 1}})); });
}

void PageWindow::ShowContextMenu() {
    if (!m_offersDevTools)
        return;
    const UniqueMenu menu(CreatePopupMenu());
    AppendMenuW(menu.get(), MF_STRING, kShowDevTools, L"&Show DevTools");
    if (TrackMenu(m_handle, menu, m_input.LastPress()) == kShowDevTools)
        OpenDevTools("cef_devtools");
}

} // namespace engine
