// The keys that the editor shows while the user places them: single keys and at most one direction pad, with the
// names that clash. Turns to and from the key list. Pure; UI thread only.
#pragma once

#include "keymap/KeyList.h"

#include <array>
#include <optional>
#include <set>

namespace playkit {

struct SingleMarker {
    int id = 0;
    std::string name; // empty while the user has not typed one
    player::Point permille;
};

struct PadButton {
    int letter = 0;                              // 'W', 'A', 'S' or 'D': which of the pad's four buttons
    std::string name;                            // the key that it is mapped to
    PadDirection direction = PadDirection::None; // in the orientation of the save
};

struct PadMarker {
    player::Point permille; // the centre
    int width = 0;          // in pixels
    bool savedLandscape = true;
    std::array<PadButton, 4> buttons; // W, A, S, D

    PadButton* Button(int letter);
};

class KeyLayout {
public:
    static constexpr std::size_t kMaxSingles = 30;

    // Adds the markers of a list: singles while there is room, and the first pad's buttons.
    void Load(const std::vector<MappedKey>& keys);
    void Clear();

    // Null when the limit is reached.
    SingleMarker* AddSingle(player::Point permille, std::string name = {});
    void RemoveSingle(int id);
    SingleMarker* Single(int id);
    const std::vector<SingleMarker>& Singles() const { return m_singles; }
    bool CanAddSingle() const { return m_singles.size() < kMaxSingles; }

    // A new pad with its buttons on W, A, S and D. False when there is one.
    bool AddPad(player::Point permille, int width, bool landscape);
    void RemovePad() { m_pad.reset(); }
    PadMarker* Pad() { return m_pad ? &*m_pad : nullptr; }
    const PadMarker* Pad() const { return m_pad ? &*m_pad : nullptr; }

    // The names given to more than one key.
    std::set<std::string> Conflicts() const;

    // The list to save, with the pad's directions as they point now. The pad goes only when all its buttons have a
    // name, and singles only with theirs. Empty when names clash.
    std::optional<std::vector<MappedKey>> Build(bool landscapeNow) const;

private:
    std::vector<SingleMarker> m_singles;
    std::optional<PadMarker> m_pad;
    int m_nextId = 1;
};

} // namespace playkit
