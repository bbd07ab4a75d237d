#include "play/PlayWndRegistry.h"

#include <algorithm>

namespace {

template <class Key>
std::optional<PlayWndInfo> FindIn(const std::vector<PlayWndInfo>& entries, Key PlayWndInfo::*member, const Key& key) {
    const auto found = std::ranges::find(entries, key, member);
    return found == entries.end() ? std::nullopt : std::optional(*found);
}

} // namespace

std::optional<PlayWndInfo> PlayWndRegistry::Remove(const std::string& padCode) {
    const auto entries = m_entries.Lock();
    auto removed = FindIn(*entries, &PlayWndInfo::padCode, padCode);
    std::erase_if(*entries, [&](const PlayWndInfo& entry) { return entry.padCode == padCode; });
    return removed;
}

bool PlayWndRegistry::Change(const std::string& padCode, const std::function<void(PlayWndInfo&)>& change) {
    const auto entries = m_entries.Lock();
    const auto found = std::ranges::find(*entries, padCode, &PlayWndInfo::padCode);
    if (found == entries->end())
        return false;
    change(*found);
    return true;
}

std::optional<PlayWndInfo> PlayWndRegistry::Find(const std::string& padCode) const {
    return FindIn(*m_entries.Lock(), &PlayWndInfo::padCode, padCode);
}

std::optional<PlayWndInfo> PlayWndRegistry::FindByPadId(int padId) const {
    return FindIn(*m_entries.Lock(), &PlayWndInfo::padId, padId);
}

std::vector<PlayWndInfo> PlayWndRegistry::Shown() const {
    std::vector<PlayWndInfo> entries = All();
    std::erase_if(entries, [](const PlayWndInfo& entry) { return !IsWindow(entry.window); });
    return entries;
}

void PlayWndRegistry::Send(const std::string& padCode, const channel::to_viewer::Any& message) const {
    if (const auto entry = Find(padCode))
        entry->target->Send(padCode, message);
}

void PlayWndRegistry::SendToAll(const channel::to_viewer::Any& message) const {
    for (const PlayWndInfo& entry : All())
        entry.target->Send(entry.padCode, message);
}
