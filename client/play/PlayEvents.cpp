/*
 * Turns each message of a play window into a call on the part of the client that deals with it.
 * Handle builds a short-lived Handlers around the shared references and lets std::visit pick the
 * overload. Most handlers first look up the window entry or, through Pad, the device, since either
 * may be gone by the time the message arrives. Where the window waits for an answer, Refuse gives
 * it one even then.
 */
#include "play/PlayEvents.h"

#include "base/Log.h"
#include "play/PlayPeers.h"
#include "play/PlayReport.h"
#include "play/PlayWindows.h"
#include "play/PlayWndMgr.h"
#include "play/ShowSyncWndSzMgr.h"
#include "play/WindowArranger.h"
#include "service/PadDataManager.h"
#include "telemetry/Report.h"

namespace {

namespace to_client = channel::to_client;

constexpr int kSimpleBoardWindow = 4;

// One overload per message; a message without one does not compile.
struct Handlers : PlayEvents {
    // Refers to the argument of Handle, so it is valid only during the visit; anything that
    // answers later must hold its own reply.
    const std::string& padCode;
    PlayPeers& peers = PlayPeers::instance();

    // The window itself.
    void operator()(const to_client::WndCreate& m) const {
        // The window handle travels as a 32-bit number, which is enough, as Windows handles have
        // only 32 significant bits; LongToHandle widens it again.
        manager.OnWndCreated(padCode, static_cast<HWND>(LongToHandle(m.body)));
    }
    void operator()(const to_client::WndDestroy&) const { manager.RemoveWnd(padCode); }
    void operator()(const to_client::RightBarState& m) const {
        windows.Change(padCode, [&](PlayWndInfo& entry) { entry.rightBar = m.body != 0; });
    }
    void operator()(const to_client::ScreenDirectState& m) const {
        windows.Change(padCode, [&](PlayWndInfo& entry) { entry.screenDirect = m.body; });
    }
    // Arranges all shown windows, not only the one that asked.
    void operator()(const to_client::ArrangeWnds&) const { ArrangeWnds(windows.Shown()); }
    void operator()(const to_client::SyncWndSize&) const {
        if (const auto entry = windows.Find(padCode))
            ShowSyncWndSzMgr::SaveShowSyncWndSz(*entry, peers.devices->GetSelectedPads());
    }
    void operator()(const to_client::Toast& m) const { play_window::ShowToast(m.body); }

    // Another device. The old mailboxes went with the switch, and by now they may be a new viewer's.
    void operator()(const to_client::ReqNextPadInfo& m) const { deviceSwitch.GetNextPadInfo(padCode, m.body != 0); }
    // These two need no action, but std::visit still requires an overload for them.
    void operator()(const to_client::RemoveMemoryMap&) const {}
    void operator()(const to_client::NextPadCodeOK&) const {}
    void operator()(const to_client::GroupControl&) const {
        // Messages name a device by its code while the group works with ids, so the id is looked
        // up first.
        if (const auto pad = Pad())
            peers.group->RestartCapture(pad->padId);
    }

    // Questions for the service.
    void operator()(const to_client::RefreshApassSessionId&) const {
        if (const auto pad = Pad())
            requests.ReqRefreshSession(*pad);
    }
    void operator()(const to_client::ReqPadInfo& m) const {
        if (const auto pad = Pad())
            requests.ReqGetPadInfo(*pad, m.body > 0);
    }
    void operator()(const to_client::ReqListKeyMapping&) const {
        // The window waits for this list, so a device that is not found gets an empty one with a
        // failure, where the other requests merely log it.
        if (const auto pad = Pad())
            requests.ReqKeyMappingList(*pad);
        else
            Refuse(channel::to_viewer::ListKeyMapping{});
    }
    void operator()(const to_client::ReqSaveKeyMapping& m) const {
        const auto pad = Pad();
        if (!pad)
            return Refuse(channel::to_viewer::SaveKeyMapping{result_code::kNotSendable});
        // The main device of a group saves the mapping for the whole group, another device only
        // for itself. If the main device's group holds the user pad ids 11, 12 and 13, all three
        // are saved; if another device with id 12 asks, only 12 is. An empty group falls back to
        // the device itself.
        const bool leads = pad->padId == peers.group->GetMainPlayPadId();
        const std::vector<int> group = leads ? peers.group->GetGroupUserPadIds() : std::vector<int>();
        requests.ReqSaveKeyMapping(*pad, group.empty() ? std::vector{pad->userPadId} : group, m.body);
    }

    // Restarts. The window asks its user itself.
    void operator()(const to_client::Reboot&) const {
        if (const auto pad = Pad()) {
            // The reply is made now and kept by the callback, which therefore does not depend on
            // padCode when the options come in.
            peers.devices->RequestRebootOptions(*pad, [reply = requests.ReplyTo(padCode)](const std::string& options) {
                reply(channel::to_viewer::DeepReboot{options});
            });
        }
    }
    void operator()(const to_client::ReqDeepReboot& m) const {
        if (const auto pad = Pad())
            peers.devices->RebootPad(*pad, m.body);
    }
    void operator()(const to_client::Reset&) const {
        if (const auto pad = Pad())
            peers.devices->ResetPad(*pad);
    }

    // Tools.
    void operator()(const to_client::ShowCamera& m) const { peers.media->ShowCamera(padCode, m.body); }
    void operator()(const to_client::Microphone& m) const { peers.media->ShowMicroPhone(padCode, m.body); }
    void operator()(const to_client::ShowGps&) const { peers.tools->ShowGps(padCode); }
    void operator()(const to_client::ScreenShot& m) const {
        if (const auto entry = windows.Find(padCode))
            peers.tools->ReqScreenShot(padCode, entry->uType, m.body);
    }
    void operator()(const to_client::ShowClipboard& m) const {
        if (const auto entry = windows.Find(padCode))
            peers.tools->ShowClipboard(padCode, entry->padId, m.body, entry->uType == kSimpleBoardWindow);
    }
    void operator()(const to_client::LoadingProgress& m) const {
        // An empty path means that there is no image to show, and the window is then sent nothing.
        if (std::string path = peers.loadingImage(m.body); !path.empty())
            windows.Send(padCode, channel::to_viewer::LoadingImage{std::move(path)});
    }

    // Statistics.
    void operator()(const to_client::Report& m) const {
        util::Report::instance().ReportStatInfo(m.body.name, m.body.data);
    }
    void operator()(const to_client::PlayReport& m) const { PlayReport::Report(padCode, m.body.stage, m.body.padType); }
    void operator()(const to_client::PlayError& m) const {
        // Zero is no error and is not reported.
        if (m.body == 0)
            return;
        // Only a window of type 0 closes its paste board here, and only while the group has a sync
        // target; the error is reported in either case.
        if (const auto entry = windows.Find(padCode); entry && entry->uType == 0 && peers.group->SyncTarget())
            peers.tools->ClosePasteBoard(padCode);
        PlayReport::ReportError(padCode, m.body);
    }

    // The window waits behind its cover for the answer, also when its device has left the list.
    void Refuse(const channel::to_viewer::Any& answer) const {
        ServiceResult refused;
        refused.Fail(result_code::kNotSendable);
        // The answer goes first and ends the wait; the failure then tells the user why it is
        // empty.
        const auto reply = requests.ReplyTo(padCode);
        reply(answer);
        reply.ShowFailure(refused);
    }

    // Looks the device up anew for each message and returns nothing, with a log entry, when it is
    // not in the list. Callers must test the result before they use it.
    std::optional<PadInfo> Pad() const {
        auto pad = PadDataManager::instance().FindByPadCode(padCode);
        if (!pad)
            TS_LOG_ERROR("not find pad info :%s", padCode.c_str());
        return pad;
    }
};

} // namespace

void PlayEvents::Handle(const std::string& padCode, const channel::to_client::Any& message) const {
    std::visit(Handlers{*this, padCode}, message);
}
