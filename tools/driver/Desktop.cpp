#include "driver/Desktop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>

#include "base/Encoding.h"
#include "base/Handles.h"
#include "base/Json.h"
#include "uikit/probe/Protocol.h"

namespace driver {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kAnswerTime = std::chrono::seconds(2);
// A window may have lost the question in a nested message loop; one that is frozen gets one more every so often.
constexpr auto kAskAgainAfter = std::chrono::seconds(5);
constexpr DWORD kDeathCheckMs = 20;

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
        m_done.reset(CreateEventW(nullptr, TRUE, FALSE, ui::probe::EventName(asker, serial).c_str()));
        m_posted = m_mapping && m_done && PostMessageW(window, askMessage, asker, serial);
    }

    bool IsOpen() const { return m_posted && IsKitWindow(m_window) && !IsAnswered(); }
    bool IsOld() const { return Clock::now() > m_deadline + kAskAgainAfter; }

    // Fills in the window's controls; false when no answer comes in time.
    bool AwaitAnswer(Window& window) const {
        while (IsOpen() && Clock::now() < m_deadline)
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
    bool IsAnswered() const { return WaitForSingleObject(m_done.get(), 0) == WAIT_OBJECT_0; }

    HWND m_window;
    Clock::time_point m_deadline = Clock::now() + kAnswerTime;
    base::UniqueHandle m_mapping;
    base::UniqueHandle m_done;
    bool m_posted = false;
};

Desktop::Desktop() = default;
Desktop::~Desktop() = default;

Scene Desktop::Read(const std::function<bool(const Window&)>& wanted) {
    // An answer that came between two calls is out of date.
    std::erase_if(m_unanswered, [](const auto& entry) { return !entry.second->IsOpen() || entry.second->IsOld(); });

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
        else if (m_unanswered[window.handle]->AwaitAnswer(window))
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

} // namespace driver
