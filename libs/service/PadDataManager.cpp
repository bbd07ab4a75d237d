#include "service/PadDataManager.h"

#include <algorithm>

namespace {

// What the client knows and the new record does not say stays.
void Replace(PadInfo& stored, PadInfo fresh) {
    fresh.playState = stored.playState;
    if (fresh.groupId == kNoGroup)
        fresh.groupId = stored.groupId;
    stored = std::move(fresh);
}

template <class Key, class List>
List ListOf(const std::map<Key, List>& lists, const Key& key) {
    const auto found = lists.find(key);
    return found == lists.end() ? List() : found->second;
}

} // namespace

template <class Key>
std::optional<PadInfo> PadDataManager::Find(Key PadInfo::*member, const Key& key) const {
    const auto state = m_state.Lock();
    const auto found = std::ranges::find(state->pads, key, member);
    return found == state->pads.end() ? std::nullopt : std::optional(*found);
}

bool PadDataManager::Change(int PadInfo::*member, int id, const std::function<void(PadInfo&)>& change) {
    auto state = m_state.Lock();
    const auto found = std::ranges::find(state->pads, id, member);
    if (found == state->pads.end())
        return false;
    change(*found);
    return true;
}

std::optional<PadInfo> PadDataManager::FindByPadCode(const std::string& padCode) const {
    return Find(&PadInfo::padCode, padCode);
}

std::optional<PadInfo> PadDataManager::FindByPadId(int padId) const {
    return Find(&PadInfo::padId, padId);
}

std::optional<PadInfo> PadDataManager::FindByUserPadId(int userPadId) const {
    return Find(&PadInfo::userPadId, userPadId);
}

std::vector<PadInfo> PadDataManager::GetPads() const {
    return m_state.Lock()->pads;
}

size_t PadDataManager::GetPadCount() const {
    return m_state.Lock()->pads.size();
}

std::vector<PadInfo> PadDataManager::GetBlockedPads() const {
    std::vector<PadInfo> blocked;
    std::ranges::copy_if(m_state.Lock()->pads, std::back_inserter(blocked), CommonUtil::IsPadStateBlocked);
    return blocked;
}

void PadDataManager::MergePads(const std::vector<PadInfo>& pads) {
    auto state = m_state.Lock();
    for (const PadInfo& pad : pads) {
        const auto known = std::ranges::find(state->pads, pad.userPadId, &PadInfo::userPadId);
        if (known == state->pads.end())
            state->pads.push_back(pad);
        else
            Replace(*known, pad);
    }
}

bool PadDataManager::UpdatePadInfoByUserPadId(const PadInfo& pad) {
    return Change(&PadInfo::userPadId, pad.userPadId, [&](PadInfo& stored) { Replace(stored, pad); });
}

bool PadDataManager::UpdatePadName(int userPadId, const std::string& name) {
    return Change(&PadInfo::userPadId, userPadId, [&](PadInfo& pad) { pad.padName = name; });
}

bool PadDataManager::SetShowStatus(int userPadId, PadState status) {
    return Change(&PadInfo::userPadId, userPadId, [&](PadInfo& pad) { pad.showStatus = status; });
}

bool PadDataManager::SetGroupId(int userPadId, int groupId) {
    return Change(&PadInfo::userPadId, userPadId, [&](PadInfo& pad) { pad.groupId = groupId; });
}

bool PadDataManager::SetPlayState(int padId, PadPlayState state) {
    return ChangeByPadId(padId, [&](PadInfo& pad) { pad.playState = state; });
}

bool PadDataManager::ChangeByPadId(int padId, const std::function<void(PadInfo&)>& change) {
    return Change(&PadInfo::padId, padId, change);
}

void PadDataManager::ClearPads() {
    m_state.Lock()->pads.clear();
}

void PadDataManager::Reset() {
    m_state.Exchange({});
}

std::vector<PadGroup> PadDataManager::GetGroupList() const {
    return m_state.Lock()->groups;
}

void PadDataManager::SetGroupList(std::vector<PadGroup> groups) {
    m_state.Lock()->groups = std::move(groups);
}

std::vector<ControlEndpoint> PadDataManager::GetControlList(const std::string& controlCode) const {
    return ListOf(m_state.Lock()->controlLists, controlCode);
}

std::vector<CaptureEndpoint> PadDataManager::GetControlInfoList(const std::string& captureControlCode) const {
    return ListOf(m_state.Lock()->captureLists, captureControlCode);
}

std::vector<P2pEndpoint> PadDataManager::GetRemoteList(int padId) const {
    return ListOf(m_state.Lock()->remoteLists, padId);
}

DeviceEndpoints PadDataManager::GetEndpoints(const PadInfo& pad) const {
    return {GetControlList(pad.controlCode), GetRemoteList(pad.padId)};
}

bool PadDataManager::HasControlInfo(const std::string& captureControlCode) const {
    return !GetControlInfoList(captureControlCode).empty();
}

void PadDataManager::SetControlList(const std::string& controlCode, std::vector<ControlEndpoint> list) {
    if (!controlCode.empty())
        m_state.Lock()->controlLists[controlCode] = std::move(list);
}

void PadDataManager::SetControlInfoList(const std::string& captureControlCode, std::vector<CaptureEndpoint> list) {
    if (!captureControlCode.empty())
        m_state.Lock()->captureLists[captureControlCode] = std::move(list);
}

void PadDataManager::SetRemoteList(int padId, std::vector<P2pEndpoint> list) {
    m_state.Lock()->remoteLists[padId] = std::move(list);
}
