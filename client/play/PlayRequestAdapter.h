// Makes the service requests that a play window cannot make itself, and answers the window whatever the outcome.
// UI thread.
#pragma once

#include "base/Lifetime.h"
#include "play/PlayWndRegistry.h"
#include "service/PadInfo.h"
#include "service/ServiceResult.h"

class PlayRequestAdapter {
public:
    explicit PlayRequestAdapter(const PlayWndRegistry& windows) : m_windows(windows) {}

    void ReqKeyMappingList(const PadInfo& pad);
    // The window of `pad` saves the keys for all of `userPadIds`.
    void ReqSaveKeyMapping(const PadInfo& pad, const std::vector<int>& userPadIds, const std::string& keysJson);
    // New endpoints: those of the control list, or else those for a direct connection.
    void ReqGetPadInfo(const PadInfo& pad, bool controlList);
    void ReqRefreshSession(const PadInfo& pad);

private:
    void ShowFailure(const std::string& padCode, const ServiceResult& result) const;

    const PlayWndRegistry& m_windows;
    base::Lifetime m_lifetime;
};
