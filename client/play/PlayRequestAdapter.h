// Makes the service requests that a play window cannot make itself, and answers the window whatever the outcome.
// UI thread.
#pragma once

#include "base/Lifetime.h"
#include "play/PlayWndRegistry.h"
#include "service/PadInfo.h"
#include "service/ServiceResult.h"

class PlayRequestAdapter {
public:
    // An answer for the device's window as it was when it asked, which reaches it only while it is still the device's
    // window. A device's next window, opened before the service has answered, asks questions of its own, and would
    // take the former's answer for its own.
    class Reply {
    public:
        void operator()(const channel::to_viewer::Any& message) const;
        // A tip box over the window that asked, for a failure that no page shows.
        void ShowFailure(const ServiceResult& result) const;

    private:
        friend PlayRequestAdapter;
        Reply(const PlayWndRegistry& windows, std::string padCode);
        bool StillAsks() const;

        const PlayWndRegistry* m_windows;
        std::string m_padCode;
        HWND m_asking;
    };

    explicit PlayRequestAdapter(const PlayWndRegistry& windows) : m_windows(windows) {}

    Reply ReplyTo(const std::string& padCode) const { return {m_windows, padCode}; }

    void ReqKeyMappingList(const PadInfo& pad);
    // The window of `pad` saves the keys for all of `userPadIds`.
    void ReqSaveKeyMapping(const PadInfo& pad, const std::vector<int>& userPadIds, const std::string& keysJson);
    // New endpoints: those of the control list, or else those for a direct connection.
    void ReqGetPadInfo(const PadInfo& pad, bool controlList);
    void ReqRefreshSession(const PadInfo& pad);

private:
    const PlayWndRegistry& m_windows;
    base::Lifetime m_lifetime;
};
