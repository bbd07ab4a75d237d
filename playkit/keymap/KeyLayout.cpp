#include "keymap/KeyLayout.h"

#include "keymap/KeyGeometry.h"
#include "keymap/KeyNames.h"

#include <algorithm>
#include <map>

namespace playkit {
namespace {

constexpr std::array kPadLetters{'W', 'A', 'S', 'D'};

PadDirection OwnDirection(int letter) {
    switch (letter) {
    case 'W':
        return PadDirection::Up;
    case 'A':
        return PadDirection::Left;
    case 'S':
        return PadDirection::Down;
    case 'D':
        return PadDirection::Right;
    default:
        return PadDirection::None;
    }
}

PadMarker NewPad(player::Point permille, int width, bool landscape) {
    PadMarker pad{permille, width, landscape, {}};
    for (std::size_t i = 0; i < kPadLetters.size(); ++i)
        pad.buttons[i] = {kPadLetters[i], std::string(1, kPadLetters[i]), OwnDirection(kPadLetters[i])};
    return pad;
}

} // namespace

PadButton* PadMarker::Button(int letter) {
    for (PadButton& button : buttons) {
        if (button.letter == letter)
            return &button;
    }
    return nullptr;
}

void KeyLayout::Load(const std::vector<MappedKey>& keys) {
    for (const auto& [code, entry] : keys) {
        if (entry.type == KeyType::Single) {
            AddSingle(entry.point, NameOf(code));
            continue;
        }
        if (!m_pad) {
            m_pad = NewPad(entry.centre, entry.radius, entry.savedLandscape);
            for (PadButton& button : m_pad->buttons)
                button.name.clear();
        }
        if (PadButton* button = m_pad->Button(entry.letter)) {
            button->name = NameOf(code);
            button->direction = entry.direction;
        }
    }
    // A pad that came without some of its buttons gets their own keys back.
    if (m_pad) {
        for (PadButton& button : m_pad->buttons) {
            if (button.name.empty())
                button = {button.letter, std::string(1, static_cast<char>(button.letter)), OwnDirection(button.letter)};
        }
    }
}

void KeyLayout::Clear() {
    m_singles.clear();
    m_pad.reset();
}

SingleMarker* KeyLayout::AddSingle(player::Point permille, std::string name) {
    if (!CanAddSingle())
        return nullptr;
    return &m_singles.emplace_back(SingleMarker{m_nextId++, std::move(name), permille});
}

void KeyLayout::RemoveSingle(int id) {
    std::erase_if(m_singles, [id](const SingleMarker& single) { return single.id == id; });
}

SingleMarker* KeyLayout::Single(int id) {
    for (SingleMarker& single : m_singles) {
        if (single.id == id)
            return &single;
    }
    return nullptr;
}

bool KeyLayout::AddPad(player::Point permille, int width, bool landscape) {
    if (m_pad)
        return false;
    m_pad = NewPad(permille, width, landscape);
    return true;
}

std::set<std::string> KeyLayout::Conflicts() const {
    std::map<std::string, int> uses;
    for (const SingleMarker& single : m_singles) {
        if (!single.name.empty())
            ++uses[single.name];
    }
    if (m_pad) {
        for (const PadButton& button : m_pad->buttons) {
            if (!button.name.empty())
                ++uses[button.name];
        }
    }
    std::set<std::string> clashes;
    for (const auto& [name, count] : uses) {
        if (count > 1)
            clashes.insert(name);
    }
    return clashes;
}

std::optional<std::vector<MappedKey>> KeyLayout::Build(bool landscapeNow) const {
    if (!Conflicts().empty())
        return std::nullopt;
    std::vector<MappedKey> keys;
    const auto named = [](const PadButton& button) { return CodeOf(button.name) != kNoKeyCode; };
    if (m_pad && std::ranges::all_of(m_pad->buttons, named)) {
        for (const PadButton& button : m_pad->buttons) {
            keys.push_back({CodeOf(button.name),
                            {.type = KeyType::Pad,
                             .centre = m_pad->permille,
                             .radius = m_pad->width,
                             .savedLandscape = landscapeNow,
                             .direction = ShownDirection(button.direction, m_pad->savedLandscape, landscapeNow),
                             .letter = button.letter}});
        }
    }
    for (const SingleMarker& single : m_singles) {
        if (const int code = CodeOf(single.name); code != kNoKeyCode)
            keys.push_back({code, {.type = KeyType::Single, .point = single.permille}});
    }
    return keys;
}

} // namespace playkit
