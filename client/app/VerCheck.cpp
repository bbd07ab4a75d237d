#include "app/VerCheck.h"

#include "base/Regedit.h"
#include "base/SysInfo.h"
#include "service/api/Startup.h"
#include "shell/MsgBoxes.h"
#include "shell/Updater.h"
#include "telemetry/Report.h"

bool VerCheck::Check(bool serviceAnswered) {
    const Reply<VersionInfo> reply = api::RequestCheckNewVersion().Require(serviceAnswered).Run();
    util::CSysInfo::instance().InitUuid(reply->uuid);
    util::regedit::ResetInstallWay();
    if (util::regedit::ConsumeIniInstallWay()) {
        util::Report::instance().ReportStatInfo("installtypeauth_report",
                                                util::Report::MakeParam("installType", "install"));
    }

    if (!reply.Ok() || !IsNewerVersion(reply->versionCode))
        return false;
    if (!ShowTipWnd(nullptr, "v" + reply->versionCode, reply->versionDesc, reply->updateMust))
        return reply->updateMust;
    if (StartUpdater())
        return true;
    // The login page follows, but the user, who asked for the update, learns why it does not come.
    ShowUpdaterMissing(nullptr);
    return false;
}
