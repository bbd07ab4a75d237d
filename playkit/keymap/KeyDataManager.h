// The mapped keys of one play window's device, and whether mapping is on for it. UI thread only.
#pragma once

#include "keymap/KeyList.h"

#include <map>
#include <set>

namespace playkit {

// What the held directions of a pad add up to. Opposites cancel; of three, the one without its opposite stays.
enum class PadPush {
    None = 0,
    Left = 1,
    Right = 2,
    Up = 3,
    Down = 4,
    UpLeft = 5,
    UpRight = 6,
    LeftDown = 7,
    DownRight = 8
};

PadPush CombinePadPush(bool up, bool left, bool down, bool right);

class KeyDataManager {
public:
    // Reads whether mapping is on for the device from "keySetting.ini". Also on a device switch.
    void Init(const std::string& padCode);
    // Writes it back. False when the device is unknown or the file cannot be written.
    bool Save() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool on) { m_enabled = on; }

    // An entry already kept for the code stays: the first one wins.
    void AddSingleKey(int code, player::Point point);
    void AddCrossKey(int code, const KeyMapEntry& entry);
    void Add(const MappedKey& key);
    void Clear();
    // Replaces all keys at once.
    void Replace(const std::vector<MappedKey>& keys);

    // An entry of type None when the code is not mapped.
    KeyMapEntry Find(int code) const;
    bool IsEmpty() const { return m_all.empty(); }

    // Where the pad pushes while these codes are held.
    PadPush GetCrossKeyPt(const std::set<int>& held) const;

private:
    std::map<int, KeyMapEntry> m_all;
    std::map<int, KeyMapEntry> m_pad; // the pad's directions, which are also in m_all
    bool m_enabled = false;
    std::string m_padCode;
};

} // namespace playkit
