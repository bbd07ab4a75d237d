// Drives the real programs from another process, with real input, as a user would. One thread at a time.
//
// Every step waits until it can be done. One that never can throws Failure, saying what was wanted, what stood in
// the way and what was on the screen. The programs must have been started with TESSARUNE_UI_PROBE=1.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver/Failure.h"
#include "driver/Input.h"
#include "driver/Scene.h"
#include "driver/Screenshot.h"
#include "driver/Target.h"

namespace driver {

class Driver {
public:
    // Sees all windows of all processes. Where several controls match, the topmost window's first is meant.
    Driver();

    // Narrower drivers. They share what is held down, which is let go when the last of them ends.
    [[nodiscard]] Driver InProcess(DWORD pid) const;
    [[nodiscard]] Driver InWindow(const std::string& classOrTitle) const;
    [[nodiscard]] Driver InWindow(HWND window) const;
    [[nodiscard]] Driver Within(std::chrono::milliseconds timeout) const;

    // Looking, without waiting.
    Scene Windows() const;
    std::vector<Control> FindAll(const Target& target) const;
    bool Has(const Target& target) const { return !FindAll(target).empty(); }

    // Waiting.
    // The topmost; a shadow or tooltip only when there is nothing else.
    Window WaitWindow() const;
    void WaitNoWindow() const;
    Control Wait(const Target& target) const;
    // A window that does not answer may still hold the target, so this fails on it.
    void WaitGone(const Target& target) const;
    std::vector<Control> WaitCount(const Target& target, size_t count) const;
    // Until its whole text is that.
    Control WaitText(const Target& target, const std::string& text) const;
    Control WaitEnabled(const Target& target, bool enabled = true) const;
    Control WaitSelected(const Target& target, bool selected = true) const;
    Control WaitFocused(const Target& target) const;
    Control WaitUntil(const Target& target, const std::string& toBe, std::function<bool(const Control&)> holds) const;
    void WaitPixel(const Target& target, Rgb colour, int tolerance = 8) const;

    // The mouse. A control must be at rest and uncovered, and enabled to be pressed. Its window is brought to the
    // front when an unrelated one lies over it.
    void Hover(const Target& target) const;
    void Click(const Target& target, Button button = Button::Left) const;
    void RightClick(const Target& target) const { Click(target, Button::Right); }
    void DoubleClick(const Target& target) const;
    void MouseDown(const Target& target, Button button = Button::Left) const;
    // In small steps from where the pointer is.
    void MouseMove(const Target& to) const;
    void MouseUp(Button button = Button::Left) const;
    void Drag(const Target& from, const Target& to) const;
    // Positive notches roll away from the user, which scrolls towards the top.
    void Wheel(const Target& target, int notches) const;
    // Rolls the wheel over `list`, downwards unless `notches` is positive, until the target shows.
    Control ScrollTo(const Target& list, const Target& target, int notches = -2) const;

    // The keyboard. Keys are named like "a", "f5", "enter" or "ctrl+shift+left", and go to the window in front.
    void Activate() const;
    // Clicks the edit and replaces its text.
    void Type(const Target& target, const std::string& text) const;
    void TypeText(const std::string& text) const;
    void Press(const std::string& keys) const;
    void KeyDown(const std::string& keys) const;
    void KeyUp(const std::string& keys) const;

    Screenshot Capture(const Target& target) const { return Screenshot(Wait(target).rect); }
    // Saves a picture of the windows in scope as build/shots/NAME.png, for a person to look at.
    void SaveShot(const std::string& name) const;
    // Every window on the screen with its controls, and where a picture of the whole screen was saved: for the
    // message of a failure that the driver did not see coming.
    std::string DescribeScreen() const;

private:
    friend class Sighting;
    struct Shared;
    // What still stands in the way, or nothing.
    using Obstacle = std::optional<std::string>;
    enum class Purpose { Point, Press };

    // The same scope with a desktop of its own, for another thread; it holds nothing down.
    Driver Apart() const;
    Driver Narrowed(const std::string& description, std::function<bool(const Window&)> accepts) const;
    // Looks until `check` finds nothing in the way. The wait starts again whenever `moving` says that the last look
    // saw headway: a long way taken a step a look may outlast one wait on a busy machine.
    void Await(const std::string& wish, const std::function<Obstacle(const Scene&)>& check,
               const std::function<bool()>& moving = nullptr) const;
    POINT Locate(const Target& target) const;
    POINT Reach(const Target& target, Purpose purpose) const;
    void Settle() const;

    std::shared_ptr<Shared> m_shared;
    std::function<bool(const Window&)> m_accepts;
    std::string m_scope;
    std::chrono::milliseconds m_timeout = std::chrono::seconds(20);
};

} // namespace driver
