#include "driver/HeldInput.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <thread>
#include <vector>

#include "driver/Failure.h"

namespace driver {
namespace {

using namespace std::chrono_literals;

// A chord is split by a window's taking the focus, and by the few that take it or come under the pointer in turn
// after a window closes.
constexpr int kMostChordTakes = 5;

} // namespace

HeldInput::~HeldInput() {
    try {
        for (const WORD key : m_keys)
            SendKey(key, Stroke::Up);
        for (const Button button : m_buttons)
            SendButton(button, Stroke::Up);
    } catch (const Failure&) {
        // Input is no longer taken, so nothing stays held either.
    }
}

void HeldInput::AwaitFreshPress(POINT point) {
    if (std::abs(point.x - m_lastPress.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
        std::abs(point.y - m_lastPress.y) <= GetSystemMetrics(SM_CYDOUBLECLK))
        std::this_thread::sleep_until(m_lastPressTime + std::chrono::milliseconds(GetDoubleClickTime()) + 50ms);
    m_lastPress = point;
    m_lastPressTime = std::chrono::steady_clock::now();
}

void HeldInput::PressHeldKeysAgain() const {
    for (const WORD key : m_keys) {
        if (IsModifier(key) && !(GetAsyncKeyState(key) & 0x8000))
            SendKey(key, Stroke::Down);
    }
}

void HeldInput::ButtonDown(Button button) {
    SendButton(button, Stroke::Down);
    m_buttons.insert(button);
}

void HeldInput::ButtonUp(Button button) {
    SendButton(button, Stroke::Up);
    m_buttons.erase(button);
}

void HeldInput::KeysDown(const std::string& keys) {
    const std::vector<WORD> chord = ParseKeys(keys);
    // What the chord's last key comes with.
    std::vector<WORD> modifiers;
    std::ranges::copy_if(m_keys, std::back_inserter(modifiers), IsModifier);
    if (!chord.empty())
        std::copy_if(chord.begin(), chord.end() - 1, std::back_inserter(modifiers), IsModifier);
    for (int take = 1;; ++take) {
        PressHeldKeysAgain();
        // Where it cannot be told, the key is taken to have gone with the modifiers: pressing it again could press
        // it twice.
        if (SendChordDown(chord, modifiers) != ChordFate::Split)
            break;
        // The key went alone, as a user's would not. It is let go, and the chord pressed again whole.
        std::for_each(chord.rbegin(), chord.rend(), [](WORD key) { SendKey(key, Stroke::Up); });
        if (take == kMostChordTakes)
            throw Failure("the key of " + keys + " went without its modifiers " + std::to_string(take) +
                          " times in a row: windows that took the focus let go of them");
    }
    m_keys.insert(chord.begin(), chord.end());
}

void HeldInput::KeysUp(const std::string& keys) {
    std::vector<WORD> parsed = ParseKeys(keys);
    std::ranges::reverse(parsed);
    for (const WORD key : parsed) {
        SendKey(key, Stroke::Up);
        m_keys.erase(key);
    }
}

} // namespace driver
