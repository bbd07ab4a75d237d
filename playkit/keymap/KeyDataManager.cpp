#include "keymap/KeyDataManager.h"

#include "base/UserSettings.h"

namespace playkit {

PadPush CombinePadPush(bool up, bool left, bool down, bool right) {
    if (up && down) {
        up = false;
        down = false;
    }
    if (left && right) {
        left = false;
        right = false;
    }
    if (up)
        return left ? PadPush::UpLeft : right ? PadPush::UpRight : PadPush::Up;
    if (down)
        return left ? PadPush::LeftDown : right ? PadPush::DownRight : PadPush::Down;
    return left ? PadPush::Left : right ? PadPush::Right : PadPush::None;
}

void KeyDataManager::Init(const std::string& padCode) {
    m_padCode = padCode;
    m_enabled = prefs::Get(prefs::kKeyMappingOn, padCode);
}

bool KeyDataManager::Save() const {
    return prefs::Set(prefs::kKeyMappingOn, m_enabled, m_padCode);
}

void KeyDataManager::AddSingleKey(int code, player::Point point) {
    m_all.try_emplace(code, KeyMapEntry{.type = KeyType::Single, .point = point});
}

void KeyDataManager::AddCrossKey(int code, const KeyMapEntry& entry) {
    if (m_all.try_emplace(code, entry).second)
        m_pad.emplace(code, entry);
}

void KeyDataManager::Add(const MappedKey& key) {
    if (key.entry.type == KeyType::Pad)
        AddCrossKey(key.code, key.entry);
    else if (key.entry.type == KeyType::Single)
        AddSingleKey(key.code, key.entry.point);
}

void KeyDataManager::Clear() {
    m_all.clear();
    m_pad.clear();
}

void KeyDataManager::Replace(const std::vector<MappedKey>& keys) {
    Clear();
    for (const MappedKey& key : keys)
        Add(key);
}

KeyMapEntry KeyDataManager::Find(int code) const {
    const auto found = m_all.find(code);
    return found == m_all.end() ? KeyMapEntry{} : found->second;
}

PadPush KeyDataManager::GetCrossKeyPt(const std::set<int>& held) const {
    const auto isHeld = [&](PadDirection direction) {
        for (const auto& [code, entry] : m_pad) {
            if (entry.direction == direction && held.contains(code))
                return true;
        }
        return false;
    };
    return CombinePadPush(isHeld(PadDirection::Up), isHeld(PadDirection::Left), isHeld(PadDirection::Down),
                          isHeld(PadDirection::Right));
}

} // namespace playkit
