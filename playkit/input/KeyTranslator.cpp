#include "input/KeyTranslator.h"

#include "input/KeyCodeMap.h"

#include <algorithm>

#include <windows.h>

namespace playkit {
namespace {

DeviceKey Press(int virtualKey) {
    return {KeyAction::Down, KeyCodeMap::Lookup(virtualKey)};
}

DeviceKey Release(int virtualKey) {
    return {KeyAction::Up, KeyCodeMap::Lookup(virtualKey)};
}

// Devices ignore most keypad codes.
int MainBlockTwin(int virtualKey) {
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9)
        return '0' + virtualKey - VK_NUMPAD0;
    switch (virtualKey) {
    case VK_SUBTRACT:
        return VK_OEM_MINUS;
    case VK_DIVIDE:
        return VK_OEM_2;
    case VK_DECIMAL:
        return VK_OEM_PERIOD;
    default:
        return virtualKey;
    }
}

// Empty for anything but a letter or a digit.
std::string CharacterOf(int virtualKey, bool capsLock) {
    const bool letter = virtualKey >= 'A' && virtualKey <= 'Z';
    if (!letter && (virtualKey < '0' || virtualKey > '9'))
        return {};
    return {static_cast<char>(letter && !capsLock ? virtualKey - 'A' + 'a' : virtualKey)};
}

} // namespace

KeyOutcome KeyTranslator::Translate(const KeyStroke& stroke, KeyModes modes) {
    KeyOutcome outcome = Decide(stroke, modes);
    for (const DeviceKey& key : outcome.keys) {
        std::erase_if(m_held, [&](const HeldKey& held) { return held.code == key.code; });
        if (key.action == KeyAction::Down && key.code != KeyCodeMap::kUnknown)
            m_held.push_back({key.code, stroke.virtualKey});
    }
    if (stroke.down)
        return outcome;

    // Modifiers and modes may have changed since the press, so the rules alone can leave something down.
    const auto endsNow = [&](const HeldKey& held) {
        return held.pressedBy == stroke.virtualKey || held.code == KeyCodeMap::Lookup(stroke.virtualKey);
    };
    for (const HeldKey& held : m_held) {
        if (endsNow(held))
            outcome.keys.push_back({KeyAction::Up, held.code});
    }
    std::erase_if(m_held, endsNow);
    return outcome;
}

std::vector<DeviceKey> KeyTranslator::ReleaseAll() {
    std::vector<DeviceKey> ups;
    for (auto held = m_held.rbegin(); held != m_held.rend(); ++held)
        ups.push_back({KeyAction::Up, held->code});
    *this = {};
    return ups;
}

KeyOutcome KeyTranslator::Decide(const KeyStroke& stroke, KeyModes modes) {
    const int key = stroke.virtualKey;
    const int twin = MainBlockTwin(key);

    // Also when Shift has been pressed since, or the mapping switched off.
    if (!stroke.down && m_mapped.erase(twin))
        return {.mappedKey = twin};

    if (key == 'V' && (stroke.control || m_pasteKeyDown)) {
        m_pasteKeyDown = stroke.down;
        return stroke.down ? KeyOutcome{} : KeyOutcome{.keys = {Release(key)}, .paste = true};
    }
    if (key == VK_SHIFT || (key == 'C' && stroke.control))
        return {};

    if (!stroke.shift)
        return DecideUnshifted(stroke, modes);
    if (stroke.down)
        return {.keys = {Press(VK_SHIFT), Press(key)}};
    return {.keys = {Release(key), Release(VK_SHIFT)}};
}

KeyOutcome KeyTranslator::DecideUnshifted(const KeyStroke& stroke, KeyModes modes) {
    const int key = MainBlockTwin(stroke.virtualKey);
    const auto event = stroke.down ? Press : Release;

    KeyOutcome outcome;
    if (key == VK_ADD)
        outcome.keys = {event(VK_SHIFT), event(VK_OEM_PLUS)};

    if (modes.mapping && !modes.deviceIme) {
        outcome.mappedKey = key;
        if (stroke.down)
            m_mapped.insert(key);
        return outcome;
    }
    if (modes.deviceIme && stroke.down)
        outcome.text = CharacterOf(key, stroke.capsLock);
    if (outcome.text.empty())
        outcome.keys.push_back(event(key));
    return outcome;
}

} // namespace playkit
