#include "driver/Driver.h"

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <utility>

#include "base/Text.h"
#include "driver/Cover.h"
#include "driver/Desktop.h"
#include "driver/HeldInput.h"
#include "driver/Report.h"

namespace driver {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kPollInterval = 15ms;
// A look quicker than this costs the windows little, and resting longer would only delay what the caller waits for.
constexpr auto kCheapLook = 100ms;
constexpr auto kLongestRest = 2s;
constexpr auto kSettleTime = 3s;
constexpr auto kMoveInterval = 10ms;
constexpr int kMoveSteps = 12;
constexpr char kNotThere[] = "no such control is visible";
// How many waits a scroll may take, each with the list moving.
constexpr int kMostWaitsOfAScroll = 6;

// A look costs the windows about as long as it took, which heap checking on a loaded machine stretches to seconds.
// Resting as long leaves them at least half of their time for the work that is waited for. A window that still owes
// its answer is looked at again soon, since an answer that comes between two looks is out of date.
Clock::duration RestAfter(const Scene& scene, Clock::duration look) {
    if (look < kCheapLook || !std::ranges::all_of(scene, &Window::answered))
        return kPollInterval;
    return std::clamp<Clock::duration>(look, kPollInterval, kLongestRest);
}

std::optional<std::string> FindSilentWindow(const Scene& scene) {
    const auto silent = std::ranges::find(scene, false, &Window::answered);
    return silent == scene.end() ? std::nullopt : std::optional(Summarise(*silent) + " does not answer");
}

// True when the edit that has the focus in the window at that point has all its text selected now.
bool SelectAllInFocusedEdit(POINT point) {
    const HWND window = WindowFromPoint(point);
    GUITHREADINFO thread{.cbSize = sizeof thread};
    if (!window || !GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) || !thread.hwndFocus)
        return false;
    wchar_t className[16]{};
    GetClassNameW(thread.hwndFocus, className, std::size(className));
    DWORD_PTR ignored = 0;
    return _wcsicmp(className, L"Edit") == 0 &&
           SendMessageTimeoutW(thread.hwndFocus, EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, 2000, &ignored) != 0;
}

} // namespace

// What the drivers of one scope share: its view of the windows, and what they hold down.
struct Driver::Shared {
    Desktop desktop;
    HeldInput held;
};

Driver::Driver() : m_shared(std::make_shared<Shared>()), m_accepts([](const Window&) { return true; }) {
    // Otherwise Windows would scale our coordinates on a dense screen.
    SetProcessDPIAware();
}

Driver Driver::Apart() const {
    Driver apart = *this;
    apart.m_shared = std::make_shared<Shared>();
    return apart;
}

Driver Driver::Narrowed(const std::string& description, std::function<bool(const Window&)> accepts) const {
    Driver narrowed = *this;
    narrowed.m_scope += " in " + description;
    narrowed.m_accepts = [outer = m_accepts, accepts](const Window& window) {
        return outer(window) && accepts(window);
    };
    return narrowed;
}

Driver Driver::InProcess(DWORD pid) const {
    return Narrowed("process " + std::to_string(pid), [pid](const Window& window) { return window.pid == pid; });
}

Driver Driver::InWindow(const std::string& classOrTitle) const {
    return Narrowed("window \"" + classOrTitle + '"', [classOrTitle](const Window& window) {
        return base::EqualsNoCase(window.className, classOrTitle) || window.title == classOrTitle;
    });
}

Driver Driver::InWindow(HWND handle) const {
    return Narrowed(Summarise(DescribeWindow(handle)),
                    [handle](const Window& window) { return window.handle == handle; });
}

Driver Driver::Within(std::chrono::milliseconds timeout) const {
    Driver changed = *this;
    changed.m_timeout = timeout;
    return changed;
}

Scene Driver::Windows() const {
    return m_shared->desktop.Read(m_accepts);
}

std::vector<Control> Driver::FindAll(const Target& target) const {
    return target.Matches(Windows());
}

void Driver::Await(const std::string& wish, const std::function<Obstacle(const Scene&)>& check,
                   const std::function<bool()>& moving) const {
    auto deadline = Clock::now() + m_timeout;
    Obstacle obstacle;
    for (bool isLate = false; !isLate;) {
        // The last look starts after the deadline: on a loaded machine we may be the ones who were held up.
        const auto lookStart = Clock::now();
        isLate = lookStart >= deadline;
        const Scene scene = Windows();
        obstacle = check(scene);
        if (!obstacle)
            return;
        if (moving && moving()) {
            deadline = Clock::now() + m_timeout;
            isLate = false;
        }
        std::this_thread::sleep_for(RestAfter(scene, Clock::now() - lookStart));
    }
    throw Failure("waited " + std::to_string(m_timeout.count()) + " ms for " + wish + m_scope + ", but " + *obstacle +
                  DescribeScreen());
}

std::string Driver::DescribeScreen() const {
    const Scene everything = m_shared->desktop.Read([](const Window&) { return true; });
    const std::string name = "failure-" + std::to_string(GetTickCount64());
    const std::string shot = SaveInShots(Screenshot(), name);
    const std::string stacking = shot.substr(0, shot.size() - 4) + "-stacking.txt";
    POINT pointer{};
    GetCursorPos(&pointer);
    const POINT placed = PointerPlace();
    return "\nOn the screen:" + Summarise(everything) + "\n" + DescribeFocus() +
           base::Format("\nThe pointer: at %ld,%ld by the system, put at %ld,%ld by the driver", pointer.x, pointer.y,
                        placed.x, placed.y) +
           "\nScreenshot: " + shot + (SaveDesktopStacking(stacking) ? "\nThe X desktop's stacking: " + stacking : "");
}

Window Driver::WaitWindow() const {
    Window found;
    Await("a window", [&](const Scene& scene) -> Obstacle {
        if (scene.empty())
            return "there is none";
        found = *std::ranges::max_element(scene, {},
                                          [](const Window& window) { return std::pair(window.isKit, window.isSolid); });
        return FindSilentWindow({found});
    });
    return found;
}

void Driver::WaitNoWindow() const {
    Await("no window to be left", [](const Scene& scene) -> Obstacle {
        return scene.empty() ? Obstacle() : Summarise(scene.front()) + " is still there";
    });
}

Control Driver::WaitUntil(const Target& target, const std::string& toBe,
                          std::function<bool(const Control&)> holds) const {
    Control found;
    Await(target.Description() + " to be " + toBe, [&](const Scene& scene) -> Obstacle {
        const auto matches = target.Matches(scene);
        if (matches.empty())
            return kNotThere;
        found = matches.front();
        return holds(found) ? Obstacle() : "it is " + Summarise(found);
    });
    return found;
}

Control Driver::Wait(const Target& target) const {
    return WaitUntil(target, "shown", [](const Control&) { return true; });
}

Control Driver::WaitText(const Target& target, const std::string& text) const {
    return WaitUntil(target, '"' + text + '"', [&](const Control& control) { return control.text == text; });
}

Control Driver::WaitEnabled(const Target& target, bool enabled) const {
    return WaitUntil(target, enabled ? "enabled" : "disabled",
                     [&](const Control& control) { return control.enabled == enabled; });
}

Control Driver::WaitSelected(const Target& target, bool selected) const {
    return WaitUntil(target, selected ? "selected" : "unselected",
                     [&](const Control& control) { return control.selected == selected; });
}

Control Driver::WaitFocused(const Target& target) const {
    return WaitUntil(target, "focused", [](const Control& control) { return control.focused; });
}

void Driver::WaitGone(const Target& target) const {
    WaitCount(target, 0);
}

std::vector<Control> Driver::WaitCount(const Target& target, size_t count) const {
    std::vector<Control> matches;
    Await(std::to_string(count) + " of " + target.Description(), [&](const Scene& scene) -> Obstacle {
        matches = target.Matches(scene);
        return matches.size() == count ? FindSilentWindow(scene) : "there are " + std::to_string(matches.size());
    });
    return matches;
}

void Driver::WaitPixel(const Target& target, Rgb colour, int tolerance) const {
    Await(base::Format("colour #%06X at ", colour) + target.Description(), [&](const Scene&) -> Obstacle {
        const POINT point = Locate(target);
        const Rgb seen = Screenshot({point.x, point.y, point.x + 1, point.y + 1}).Pixel(point);
        return IsNear(seen, colour, tolerance) ? Obstacle() : base::Format("it is #%06X", seen);
    });
}

POINT Driver::Locate(const Target& target) const {
    const auto point = target.FixedPoint();
    return point ? *point : target.AimAt(Wait(target));
}

// Moves the pointer onto the target, and follows it until a further look finds it under the pointer.
POINT Driver::Reach(const Target& target, Purpose purpose) const {
    std::optional<POINT> reached = target.FixedPoint();
    if (reached) {
        SendMove(*reached);
        return *reached;
    }
    Await(target.Description() + " to take the mouse", [&](const Scene& scene) -> Obstacle {
        const auto previous = std::exchange(reached, std::nullopt);
        const auto matches = target.Matches(scene);
        if (matches.empty())
            return kNotThere;
        if (purpose == Purpose::Press && !matches.front().enabled)
            return "it is disabled";
        const POINT aim = target.AimAt(matches.front());
        if (auto obstacle = Uncover(matches.front().window, aim))
            return obstacle;
        reached = aim;
        if (previous && previous->x == aim.x && previous->y == aim.y)
            return std::nullopt;
        SendMove(aim);
        return "it keeps moving";
    });
    return *reached;
}

// Lets the programs take the input that was sent, so that the next step sees its effect. A frozen one is left alone.
void Driver::Settle() const {
    const auto deadline = Clock::now() + kSettleTime;
    while (std::ranges::any_of(Windows(), &Window::inputPending) && Clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
}

void Driver::Hover(const Target& target) const {
    Reach(target, Purpose::Point);
}

void Driver::Click(const Target& target, Button button) const {
    m_shared->held.AwaitFreshPress(Reach(target, Purpose::Press));
    m_shared->held.PressHeldKeysAgain();
    SendClicks(button, 1);
    Settle();
}

void Driver::DoubleClick(const Target& target) const {
    m_shared->held.AwaitFreshPress(Reach(target, Purpose::Press));
    m_shared->held.PressHeldKeysAgain();
    SendClicks(Button::Left, 2);
    Settle();
}

void Driver::MouseDown(const Target& target, Button button) const {
    m_shared->held.AwaitFreshPress(Reach(target, Purpose::Press));
    m_shared->held.PressHeldKeysAgain();
    m_shared->held.ButtonDown(button);
    Settle();
}

void Driver::MouseMove(const Target& to) const {
    const POINT end = Locate(to);
    const POINT start = PointerPlace();
    for (int step = 1; step <= kMoveSteps; ++step) {
        SendMove({start.x + (end.x - start.x) * step / kMoveSteps, start.y + (end.y - start.y) * step / kMoveSteps});
        // Moves that wait in a queue are merged into one.
        std::this_thread::sleep_for(kMoveInterval);
    }
}

void Driver::MouseUp(Button button) const {
    m_shared->held.ButtonUp(button);
    Settle();
}

void Driver::Drag(const Target& from, const Target& to) const {
    MouseDown(from);
    MouseMove(to);
    MouseUp();
}

void Driver::Wheel(const Target& target, int notches) const {
    Hover(target);
    for (int i = 0; i < std::abs(notches); ++i) {
        SendWheel(notches > 0);
        Settle();
    }
}

Control Driver::ScrollTo(const Target& list, const Target& target, int notches) const {
    const POINT overList = Reach(list, Purpose::Point);
    // What the list shows, by the texts and places of all that lies inside it: the wheel moves it until the end.
    std::vector<std::pair<std::string, RECT>> shown;
    bool moved = false;
    Await(
        target.Description() + " to scroll into view",
        [&](const Scene& scene) -> Obstacle {
            if (!target.Matches(scene).empty())
                return std::nullopt;
            std::vector<std::pair<std::string, RECT>> now;
            for (const Control& frame : list.Matches(scene)) {
                for (const Window& window : scene) {
                    for (const Control& inside : window.controls) {
                        RECT overlap{};
                        if (inside.window == frame.window && IntersectRect(&overlap, &inside.rect, &frame.rect))
                            now.emplace_back(inside.name + "=" + inside.text, inside.rect);
                    }
                }
            }
            moved = !shown.empty() && !std::ranges::equal(now, shown, [](const auto& a, const auto& b) {
                return a.first == b.first && EqualRect(&a.second, &b.second);
            });
            shown = std::move(now);
            Wheel(overList, notches);
            return kNotThere;
        },
        // A list that changes by itself, a spinner's, would move for ever.
        [&, giveUp = Clock::now() + kMostWaitsOfAScroll * m_timeout] { return moved && Clock::now() < giveUp; });
    return Wait(target);
}

void Driver::SaveShot(const std::string& name) const {
    RECT area = WaitWindow().rect;
    for (const Window& window : Windows())
        UnionRect(&area, &area, &window.rect);
    SaveInShots(SettledScreenshot(area), name);
}

void Driver::Activate() const {
    HWND root = GetAncestor(WaitWindow().handle, GA_ROOT);
    Await("the window to come to the front", [root](const Scene&) -> Obstacle {
        HWND front = GetForegroundWindow();
        if (front == root)
            return std::nullopt;
        BringToFront(root);
        return Summarise(DescribeWindow(front)) + " stays there";
    });
}

void Driver::Type(const Target& target, const std::string& text) const {
    Click(target);
    // Selected by message where a native edit has taken the focus: on a busy machine Wine has been seen to let the
    // "a" of a sent Ctrl+A through as a letter.
    if (!SelectAllInFocusedEdit(Locate(target)))
        Press("ctrl+a");
    if (text.empty())
        Press("backspace");
    TypeText(text);
}

void Driver::TypeText(const std::string& text) const {
    SendText(text);
    Settle();
}

void Driver::Press(const std::string& keys) const {
    KeyDown(keys);
    KeyUp(keys);
}

void Driver::KeyDown(const std::string& keys) const {
    m_shared->held.KeysDown(keys);
    Settle();
}

void Driver::KeyUp(const std::string& keys) const {
    m_shared->held.KeysUp(keys);
    Settle();
}

} // namespace driver
