/*
 * Start sends the request; its reply callback clears the running flag and the overlay before
 * Answer picks one outcome: an error box, the up-to-date notice, or the offer that can end in the
 * updater and quitting.
 */
#include "settings/common/UpdateCheck.h"

#include "service/Interface.h"
#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"
#include "shell/Updater.h"

namespace settings {

void UpdateCheck::Start() {
    if (std::exchange(m_running, true))
        return;
    m_window.ShowWaiting(true);
    api::RequestCheckNewVersion().Send(m_lifetime.Token(), [this](const Reply<VersionInfo>& reply) {
        m_running = false;
        m_window.ShowWaiting(false);
        Answer(reply);
    });
}

void UpdateCheck::Answer(const Reply<VersionInfo>& reply) {
    const HWND owner = m_window.GetHWND();
    if (!reply.Ok()) {
        ShowMsgBox(owner, MsgBoxParam{.text = "未知原因"});
        return;
    }
    if (!IsNewerVersion(reply->versionCode)) {
        ShowUpToDate();
        return;
    }
    // The offer runs a modal loop during which this object may be destroyed, so the token is taken
    // first and asked before going on.
    const base::LifetimeToken alive = m_lifetime.Token();
    if (!ShowTipWnd(owner, "v" + reply->versionCode, reply->versionDesc) || !alive.Alive())
        return;
    if (StartUpdater())
        QuitProgram();
    else
        ShowUpdaterMissing(owner);
}

void UpdateCheck::ShowUpToDate() const {
    widgets::CSaveMacroMsgBoxUI box(m_window.GetHWND(), widgets::CSaveMacroMsgBoxUI::Page::VersionNotice);
    box.SetVersion("v" + util::Interface::GetVersion());
    (void)RunSaveMacroBox(box);
}

} // namespace settings
