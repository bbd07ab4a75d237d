// Hands each message of the client to the play window. Runs on the channel's thread.
#pragma once

#include "playkit/PlaySingleHandler.h"
#include "viewer/MsgMgr.h"

namespace viewer {

namespace to_viewer = channel::to_viewer;

struct Relay {
    playkit::PlaySingleHandler& window;
    MsgMgr& client;

    void operator()(const to_viewer::NextPadInfo& m) const {
        if (m.body.find('\0') == std::string::npos)
            window.MainOnRecvGetNextPadInfo(m.body.c_str());
    }
    void operator()(const to_viewer::SwitchDev& m) const {
        client.SendMsg(channel::to_client::RemoveMemoryMap{});
        if (m.body.find('\0') == std::string::npos)
            window.MainSwitchDev(m.body.c_str());
    }

    void operator()(const to_viewer::Video& m) const {
        window.MainSendVideo(m.body.kind, m.body.data.data(), static_cast<int>(m.body.data.size()));
    }
    void operator()(const to_viewer::Audio& m) const {
        window.MainSendAudio(m.body.kind, m.body.data.data(), static_cast<int>(m.body.data.size()));
    }
    void operator()(const to_viewer::InputLocation& m) const {
        window.MainOnRecvSendInputLocation(m.body.latitude, m.body.longitude);
    }
    void operator()(const to_viewer::ClipboardText& m) const { window.MainOnRecvClipBoardText(m.body.c_str()); }

    void operator()(const to_viewer::SetMacroMode& m) const { window.MainOnRecvSetMacroMode(m.body != 0); }
    void operator()(const to_viewer::MacroTouch& m) const {
        window.MainOnRecvSendTouchEvent(m.body.action, m.body.count, m.body.x, m.body.y, m.body.pressure);
    }
    void operator()(const to_viewer::MacroKey& m) const { window.MainOnRecvSendKeyEvent(m.body.action, m.body.code); }
    void operator()(const to_viewer::MacroAccelerometer& m) const {
        window.MainOnRecvSendInputAccelerometer(m.body.x, m.body.y, m.body.z);
    }
    void operator()(const to_viewer::MacroClipboardText& m) const { window.MainOnRecvClipBoardText(m.body.c_str()); }

    void operator()(const to_viewer::SetWndCnt& m) const { window.MainSetWndCnt(m.body); }
    void operator()(const to_viewer::SetRecordCnt& m) const { window.MainSetRecordCnt(m.body); }
    void operator()(const to_viewer::HotKeyInfo& m) const { window.MainOnRecvHotKeyInfo(m.body); }
    void operator()(const to_viewer::ReloadToolbar&) const { window.MainOnRecvReloadToopBar(); }
    void operator()(const to_viewer::ScreenshotClick&) const { window.MainSendScreenshotClick(); }
    void operator()(const to_viewer::ShowShutcutWaiting&) const { window.MainSendShowShutcutWaiting(); }
    void operator()(const to_viewer::UpdateDirImg& m) const { window.MainSendUpdateDirImg(m.body); }

    void operator()(const to_viewer::LoadingImage& m) const { window.MainOnRecvSendGetIOSADBk(m.body.c_str()); }
    void operator()(const to_viewer::ApassSessionIdInfo& m) const { window.MainOnRecvApassSessionIdInfo(m.body); }
    void operator()(const to_viewer::PadInfo& m) const { window.MainOnRecvPadInfo(m.body); }
    void operator()(const to_viewer::DeepReboot& m) const { window.MainOnDeepReboot(m.body); }
    void operator()(const to_viewer::ListKeyMapping& m) const { window.MainListKeyMapping(m.body.c_str()); }
    void operator()(const to_viewer::SaveKeyMapping& m) const { window.MainSaveKeyMapping(m.body); }
    void operator()(const to_viewer::SwitchKeyMapping&) const { window.MainSwitchKeyMapping(); }

    // Of no concern to a window that plays alone.
    void operator()(const to_viewer::GroupControl&) const {}
    // Taken before the window, or given up by then.
    void operator()(const to_viewer::PlaySecrets&) const {}
};

} // namespace viewer
