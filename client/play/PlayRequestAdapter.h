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
    // Sends to the device's window if it is still the one that asks now. A device's next window, opened before the
    // service has answered, asks questions of its own, and would take the former's answer for its own.
    std::function<void(const channel::to_viewer::Any&)> ReplyTo(const std::string& padCode) const;
    void ShowFailure(const std::string& padCode, const ServiceResult& result) const;

    const PlayWndRegistry& m_windows;
    base::Lifetime m_lifetime;
};
