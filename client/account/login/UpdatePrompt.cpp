#include "account/login/UpdatePrompt.h"

#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"
#include "shell/Updater.h"

void PromptForUpdate(HWND owner, LoginOutcome outcome, const UpdateOffer& offer) {
    const bool checked = outcome == LoginOutcome::VersionCheck;
    if (checked && (!offer.updateMust || offer.updateUrl.empty() || !IsNewerVersion(offer.versionCode)))
        return;

    const bool accepted = ShowTipWnd(owner, "v" + offer.versionCode, offer.versionDesc, checked);
    if (accepted && !StartUpdater(offer.updateUrl))
        ShowUpdaterMissing(owner);
    else if (accepted || checked)
        QuitProgram();
}
