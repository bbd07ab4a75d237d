// The device store: the account's devices and groups, and where each device's stream can be opened.
// Any thread; readers get copies.
#pragma once

#include "base/DeviceEndpoints.h"
#include "base/Guarded.h"
#include "base/Singleton.h"
#include "service/PadInfo.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

class PadDataManager : public vokt::singleton<PadDataManager> {
public:
    std::optional<PadInfo> FindByPadCode(const std::string& padCode) const;
    std::optional<PadInfo> FindByPadId(int padId) const;
    std::optional<PadInfo> FindByUserPadId(int userPadId) const;
    // In the order in which they arrived.
    std::vector<PadInfo> GetPads() const;
    size_t GetPadCount() const;
    // The devices for which CommonUtil::IsPadStateBlocked holds.
    std::vector<PadInfo> GetBlockedPads() const;

    // Merges by userPadId: a known device is replaced in its place, a new one goes last.
    void MergePads(const std::vector<PadInfo>& pads);
    // These do nothing, and return false, for a device that is not in the store.
    bool UpdatePadInfoByUserPadId(const PadInfo& pad);
    bool UpdatePadName(int userPadId, const std::string& name);
    bool SetShowStatus(int userPadId, PadState status);
    bool SetGroupId(int userPadId, int groupId);
    bool SetPlayState(int padId, PadPlayState state);
    // For any other change. The function runs under the store's lock.
    bool ChangeByPadId(int padId, const std::function<void(PadInfo&)>& change);
    // The groups and endpoints stay.
    void ClearPads();
    // Forgets everything, for another account.
    void Reset();

    std::vector<PadGroup> GetGroupList() const;
    void SetGroupList(std::vector<PadGroup> groups);

    // By "controlCode", by "userCaptureControlCode" and by device. Each is empty when unknown.
    std::vector<ControlEndpoint> GetControlList(const std::string& controlCode) const;
    std::vector<CaptureEndpoint> GetControlInfoList(const std::string& captureControlCode) const;
    std::vector<P2pEndpoint> GetRemoteList(int padId) const;
    DeviceEndpoints GetEndpoints(const PadInfo& pad) const;
    bool HasControlInfo(const std::string& captureControlCode) const;
    void SetControlList(const std::string& controlCode, std::vector<ControlEndpoint> list);
    void SetControlInfoList(const std::string& captureControlCode, std::vector<CaptureEndpoint> list);
    void SetRemoteList(int padId, std::vector<P2pEndpoint> list);

private:
    struct State {
        std::vector<PadInfo> pads;
        std::vector<PadGroup> groups;
        std::map<std::string, std::vector<ControlEndpoint>> controlLists;
        std::map<std::string, std::vector<CaptureEndpoint>> captureLists;
        std::map<int, std::vector<P2pEndpoint>> remoteLists;
    };

    template <class Key>
    std::optional<PadInfo> Find(Key PadInfo::*member, const Key& key) const;
    bool Change(int PadInfo::*member, int id, const std::function<void(PadInfo&)>& change);

    base::Guarded<State> m_state;
};
