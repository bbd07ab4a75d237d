#include "transfer/window/CloudDiskDialogs.h"

#include "base/AppSettings.h"
#include "base/Json.h"
#include "base/Process.h"
#include "base/Time.h"
#include "base/UserSettings.h"
#include "service/api/CloudDisk.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"

namespace {

constexpr char kTermsPath[] = "/agreement/cloud-disk";

std::string Today() {
    return util::time::FormatTime(CommonUtil::GetTimeStampMs(), "%Y%m%d");
}

std::string NoticeParams(int padCount, const std::string& date) {
    return base::WriteJson(base::JsonObject({{"padNum", padCount}, {"remainDays", date}}));
}

} // namespace

CloudDiskProtoclUI::CloudDiskProtoclUI(HWND owner)
    : WindowBaseUI(owner, "Upload/CloudDiskProtoclUI.xml", "CloudDiskProtoclUI") {
    util::Report::instance().ReportStatInfo("firstupagmtdialog_show");
}

bool CloudDiskProtoclUI::IsAgreed() {
    return prefs::Get(prefs::kCloudProtocol) > 0;
}

void CloudDiskProtoclUI::SetAgreed(bool agreed) {
    prefs::Set(prefs::kCloudProtocol, agreed ? 1 : 0);
}

void CloudDiskProtoclUI::SaveAgreed() {
    SetAgreed(true);
    prefs::Set(prefs::kCloudProtocolTime, std::to_string(CommonUtil::GetTimeStampMs()));
}

void CloudDiskProtoclUI::OpenTerms() {
    base::OpenLink(base::AppSettings::instance().Server().web + kTermsPath);
}

void CloudDiskProtoclUI::InitWnd() {
    SetAnswers({{"cancel_btn", IDCANCEL}, {"close_btn", IDCANCEL}});
    // The answer comes only with the service's agreement: the window stays open until it does, or the reply would
    // find it gone and the agreement would not be kept.
    ui::CControlUI* agree = Find("agree_btn");
    agree->SetFocus();
    agree->OnClick([this] {
        util::Report::instance().ReportStatInfo("firstupagmtdialog_yes_click");
        RequestSign();
    });
    Find("link_btn")->OnClick([] { OpenTerms(); });
}

void CloudDiskProtoclUI::RequestSign() {
    ShowWaiting(true);
    api::RequestUpdatePanSignTime().Send(Token(), [this](const Reply<SuccessFlag>& reply) {
        ShowWaiting(false);
        if (!reply.Ok())
            return ShowTip(GetHWND(), "加载失败，请重试", 1);
        if (!reply->successFlag)
            return ShowTip(GetHWND(), reply.message, 1);
        SaveAgreed();
        Close(IDOK);
    });
}

CloudDiskExpireUI::CloudDiskExpireUI(HWND owner, int padCount, std::string closingDate)
    : WindowBaseUI(owner, "Upload/CloudDiskExpireUI.xml", "CloudDiskExpireUI"),
      m_padCount(padCount),
      m_closingDate(std::move(closingDate)) {}

bool CloudDiskExpireUI::IsNeedShow() {
    return prefs::Get(prefs::kCloudExpireTime) != Today();
}

void CloudDiskExpireUI::InitWnd() {
    SetAnswers({{"close_btn", IDCANCEL}});
    const std::string count = std::to_string(m_padCount);
    Find("content_edit")
        ->SetText("您当前设备低于 <c accent>" + count + "</c> 台，暂不满足云盘功能的使用要求，将在 <c accent>" +
                  m_closingDate +
                  "</c> 关闭云盘功能，未避免影响您的使用体验，请尽快将云盘内的文件迁出。如需继续体验云盘服务，"
                  "可购买新的设备");
    util::Report::instance().ReportStatInfo("panclosedialog_show", NoticeParams(m_padCount, m_closingDate));
    Find("buy_btn")->OnClick([this] {
        m_confirmed = true;
        util::Report::instance().ReportStatInfo("panclosedialog_buy_click", NoticeParams(m_padCount, m_closingDate));
        prefs::Set(prefs::kCloudExpireTime, Today());
        Close(IDOK);
    });
}
