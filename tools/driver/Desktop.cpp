#include "driver/Desktop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Handles.h"
#include "base/Json.h"
#include "base/Process.h"
#include "base/Text.h"
#include "driver/Report.h"
#include "uikit/probe/Protocol.h"

namespace driver {
namespace {

using Clock = std::chrono::steady_clock;

// How long one look waits for a window. A question that the window has taken is waited for again by the next look,
// since a loaded machine under heap checking can make a big window take several seconds to describe itself.
constexpr auto kAnswerTime = std::chrono::seconds(2);
// A question not even taken by then may have been lost in a nested message loop, or the window's thread is held up;
// a frozen window gets one more every so often. One that was taken is answered, however long that takes.
constexpr auto kAskAgainAfter = std::chrono::seconds(5);
constexpr DWORD kDeathCheckMs = 20;
constexpr auto kStackingTime = std::chrono::seconds(5);

BOOL CALLBACK Collect(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && !IsIconic(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> VisibleChildren(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&children));
    return children;
}

bool IsKitWindow(HWND window) {
    return GetPropW(window, ui::probe::kWindowProperty) != nullptr;
}

// Topmost first, each top-level window after the kit windows that are its children.
std::vector<HWND> VisibleWindows() {
    std::vector<HWND> topLevel;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&topLevel));
    std::vector<HWND> windows;
    for (HWND window : topLevel) {
        std::ranges::copy_if(VisibleChildren(window), std::back_inserter(windows), IsKitWindow);
        windows.push_back(window);
    }
    return windows;
}

Control AsControl(HWND handle, int depth, HWND owner) {
    const Window window = DescribeWindow(handle);
    Control control;
    control.kind = window.className;
    control.text = window.title;
    control.rect = window.rect;
    control.enabled = IsWindowEnabled(handle);
    control.depth = depth;
    control.window = owner;
    return control;
}

void AddNativeControls(Window& window) {
    window.controls.push_back(AsControl(window.handle, 0, window.handle));
    for (HWND child : VisibleChildren(window.handle))
        window.controls.push_back(AsControl(child, 1, window.handle));
}

Control ReadControl(const Json::Value& json, HWND window) {
    const Json::Value& rect = json["rect"];
    return {.name = json["name"].asString(),
            .kind = json["kind"].asString(),
            .text = json["text"].asString(),
            .tooltip = json["tooltip"].asString(),
            .rect = {rect[0].asInt(), rect[1].asInt(), rect[2].asInt(), rect[3].asInt()},
            .enabled = json["enabled"].asBool(),
            .selected = json["selected"].asBool(),
            .focused = json["focused"].asBool(),
            .depth = json["depth"].asInt(),
            .window = window};
}

} // namespace

class Desktop::Question {
public:
    explicit Question(HWND window) : m_window(window) {
        static std::atomic<uint32_t> lastSerial;
        static const UINT askMessage = RegisterWindowMessageW(ui::probe::kAskMessage);
        const DWORD asker = GetCurrentProcessId();
        const uint32_t serial = ++lastSerial;
        m_mapping.reset(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, ui::probe::kAnswerCapacity,
                                           ui::probe::MappingName(asker, serial).c_str()));
        m_taken.reset(CreateEventW(nullptr, TRUE, FALSE, ui::probe::TakenEventName(asker, serial).c_str()));
        m_done.reset(CreateEventW(nullptr, TRUE, FALSE, ui::probe::DoneEventName(asker, serial).c_str()));
        m_posted = m_mapping && m_taken && m_done && PostMessageW(window, askMessage, asker, serial);
    }

    bool IsOpen() const { return m_posted && IsKitWindow(m_window) && !IsAnswered(); }
    bool IsLost() const { return !IsSet(m_taken) && Clock::now() > m_asked + kAskAgainAfter; }

    // Fills in the window's controls; false when no answer comes by the deadline. A window that has not taken the
    // question is frozen or busy with something else, and only the first look waits for it.
    bool AwaitAnswer(Window& window, Clock::time_point deadline) {
        if (std::exchange(m_awaited, true) && !IsSet(m_taken))
            deadline = Clock::now();
        while (IsOpen() && Clock::now() < deadline)
            WaitForSingleObject(m_done.get(), kDeathCheckMs);
        if (!IsAnswered())
            return false;
        const base::UniqueView view(MapViewOfFile(m_mapping.get(), FILE_MAP_READ, 0, 0, 0));
        if (!view)
            return false;
        const auto* text = static_cast<const char*>(view.get());
        const auto answer = base::ParseJson({text, strnlen(text, ui::probe::kAnswerCapacity)});
        if (!answer || !answer->isObject())
            return false;
        window.inputPending = (*answer)["inputPending"].asBool();
        for (const Json::Value& control : (*answer)["controls"])
            window.controls.push_back(ReadControl(control, m_window));
        return true;
    }

private:
    static bool IsSet(const base::UniqueHandle& event) { return WaitForSingleObject(event.get(), 0) == WAIT_OBJECT_0; }
    bool IsAnswered() const { return IsSet(m_done); }

    HWND m_window;
    Clock::time_point m_asked = Clock::now();
    base::UniqueHandle m_mapping;
    base::UniqueHandle m_taken;
    base::UniqueHandle m_done;
    bool m_posted = false;
    bool m_awaited = false;
};

Desktop::Desktop() = default;
Desktop::~Desktop() = default;

Scene Desktop::Read(const std::function<bool(const Window&)>& wanted) {
    // An answer that came between two calls is out of date; one that comes during this call is not.
    std::erase_if(m_unanswered, [](const auto& entry) { return !entry.second->IsOpen() || entry.second->IsLost(); });
    const Clock::time_point deadline = Clock::now() + kAnswerTime;

    Scene scene;
    for (HWND handle : VisibleWindows()) {
        Window window = DescribeWindow(handle);
        if (IsRectEmpty(&window.rect) || !wanted(window))
            continue;
        if (window.isKit && !m_unanswered.contains(handle))
            m_unanswered[handle] = std::make_unique<Question>(handle);
        scene.push_back(std::move(window));
    }
    for (Window& window : scene) {
        if (!window.isKit)
            AddNativeControls(window);
        else if (m_unanswered[window.handle]->AwaitAnswer(window, deadline))
            m_unanswered.erase(window.handle);
        else
            window.answered = false;
    }
    std::erase_if(scene, [](const Window& window) { return !IsWindowVisible(window.handle); });
    return scene;
}

Window DescribeWindow(HWND handle) {
    Window window;
    window.handle = handle;
    wchar_t text[512];
    window.className = W2U(std::wstring_view(text, GetClassNameW(handle, text, std::size(text))));
    // Unlike GetWindowTextW, this never waits for the window's thread.
    window.title = W2U(std::wstring_view(text, InternalGetWindowText(handle, text, std::size(text))));
    GetWindowThreadProcessId(handle, &window.pid);
    GetWindowRect(handle, &window.rect);
    window.isSolid = !(GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
    window.isKit = IsKitWindow(handle);
    return window;
}

namespace {

std::vector<HWND> TopMostOf(HWND window) {
    std::vector<HWND> found;
    for (HWND other = GetTopWindow(nullptr); other; other = GetWindow(other, GW_HWNDNEXT)) {
        if ((other == window || GetWindow(other, GW_OWNER) == window) &&
            (GetWindowLongW(other, GWL_EXSTYLE) & WS_EX_TOPMOST))
            found.push_back(other);
    }
    return found;
}

} // namespace

bool IsOrOwnsTopMost(HWND window) {
    return !TopMostOf(window).empty();
}

std::string DescribeTopMost(HWND window) {
    std::string text;
    for (HWND other : TopMostOf(window)) {
        const Window described = DescribeWindow(other);
        const RECT& rect = described.rect;
        text += "\n  " + Summarise(described) + (other == window ? " itself" : ", which it owns,") +
                base::Format(" at [%ld,%ld,%ld,%ld]", rect.left, rect.top, rect.right, rect.bottom) +
                (IsWindowVisible(other) ? "" : ", hidden");
    }
    return text.empty() ? "nothing of it lies on top" : "on top:" + text;
}

std::string DescribeFocus() {
    const HWND front = GetForegroundWindow();
    if (!front)
        return "no window is in front";
    GUITHREADINFO thread{.cbSize = sizeof thread};
    GetGUIThreadInfo(GetWindowThreadProcessId(front, nullptr), &thread);
    const auto name = [](HWND window) { return window ? Summarise(DescribeWindow(window)) : std::string("none"); };
    return "in front: " + name(front) + "; its thread's active window: " + name(thread.hwndActive) +
           ", focus: " + name(thread.hwndFocus) + ", capture: " + name(thread.hwndCapture);
}

std::optional<std::string> HostPath(const std::string& path) {
    if (path.size() < 2 || (path[0] != 'Z' && path[0] != 'z') || path[1] != ':')
        return std::nullopt;
    return util::StringU::ReplaceAll(path.substr(2), "\\", "/");
}

bool SaveDesktopStacking(const std::string& path) {
    const auto file = HostPath(path);
    if (!file)
        return false;
    // Written beside and then renamed, since a program of the host gives no handle to wait on.
    const std::string script =
        "for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,//g'); do "
        "echo \"$w $(xprop -id $w WM_NAME _NET_WM_STATE | tr '\\n' ' ') "
        "$(xwininfo -id $w | grep -E 'Absolute|Map State' | awk '{print $NF}' | tr '\\n' ' ')\"; "
        "done | tac > \"$1.part\"; mv \"$1.part\" \"$1\"";
    if (!base::StartProcess("/bin/sh", {"-c", script, "sh", *file}))
        return false;
    const auto deadline = Clock::now() + kStackingTime;
    while (!base::FileExists(path) && Clock::now() < deadline)
        Sleep(kDeathCheckMs);
    return base::FileExists(path);
}

bool RestackOnDisplay(HWND window) {
    // Wine keeps the X window of each of its top-level windows in this property.
    const auto xid = reinterpret_cast<uintptr_t>(GetPropW(window, L"__wine_x11_whole_window"));
    if (!xid)
        return false;
    // A managed window's requests to be restacked go to the window manager, which moves its frame.
    const std::string script = "python3 -c '"
                               "import ctypes, sys\n"
                               "x = ctypes.CDLL(\"libX11.so.6\")\n"
                               "x.XOpenDisplay.restype = ctypes.c_void_p\n"
                               "display = ctypes.c_void_p(x.XOpenDisplay(None))\n"
                               "window = ctypes.c_ulong(int(sys.argv[1]))\n"
                               "x.XLowerWindow(display, window)\n"
                               "x.XRaiseWindow(display, window)\n"
                               "x.XCloseDisplay(display)\n"
                               "' \"$1\"";
    return base::StartProcess("/bin/sh", {"-c", script, "sh", std::to_string(xid)}).has_value();
}

} // namespace driver
