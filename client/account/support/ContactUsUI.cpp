#include "account/support/ContactUsUI.h"

#include "account/KefuCheck.h"
#include "account/menu/MenuHiding.h"
#include "base/AppSettings.h"
#include "base/Path.h"
#include "base/Process.h"
#include "base/Time.h"
#include "service/CfgDtMgr.h"
#include "service/CommonDataHelper.h"
#include "service/DataManager.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"

namespace {

constexpr char kReportSwitch[] = "config_report_log_enable";
constexpr char kManagerPicture[] = "config_pc_wx_switch_icon";
constexpr int kTipSeconds = 3;
constexpr int kWidth = 160;
constexpr int kRow = 32;
constexpr int kLogRow = 41;
constexpr int kFrame = 2 * 4 + 2;
constexpr int kFixedRows = 5;

const char* LayoutOf(PopContacUsMsg::Kind kind) {
    constexpr const char* kLayouts[] = {"ContactUs/KefuPhoneUI.xml", "ContactUs/KefuWeixinUI.xml",
                                        "ContactUs/KefuManagerWnd.xml"};
    return kLayouts[static_cast<int>(kind)];
}

ReportDay Today() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}

std::string ManagerPicture() {
    return CfgDtMgr::instance().GetConfigString(kManagerPicture);
}

void Report(const char* event) {
    util::Report::instance().ReportStatInfo(event, "");
}

} // namespace

ContactUsUI::ContactUsUI(HWND mainWindow)
    : XBaseUI(mainWindow, "ContactUs/ContactUsUI.xml", "ContactUsUI", WS_POPUP, WS_EX_TOOLWINDOW), m_main(mainWindow) {}

ContactUsUI::~ContactUsUI() = default;

bool ContactUsUI::IsReportLogEnabled() {
    return CfgDtMgr::instance().GetConfigInt(kReportSwitch, 1) == 1;
}

void ContactUsUI::InitWnd() {
    Find("btn_kefu")->OnClick([this] {
        Hide();
        CheckKefuOnline(m_main, [](bool online) {
            if (!online)
                return;
            base::OpenLink(CommonDataHelper::GetKefuUrl());
            Report("custmenu_onlinecust_click");
        });
    });
    const auto openPage = [this](const char* event, std::string base::Settings::*page) {
        return [this, event, page] {
            Hide();
            Report(event);
            base::OpenLink(base::AppSettings::instance().Get().*page);
        };
    };
    Find("btn_weibo")->OnClick(openPage("custmenu_custweibo_click", &base::Settings::weiboPage));
    Find("btn_tieba")->OnClick(openPage("custmenu_custrf_click", &base::Settings::forumPage));
    const std::pair<const char*, std::pair<const char*, PopContacUsMsg::Kind>> windows[] = {
        {"btn_phone", {"custmenu_custphone_click", PopContacUsMsg::Kind::Hotline}},
        {"btn_weixin", {"custmenu_custweixin_click", PopContacUsMsg::Kind::WeChat}},
        {"btn_manager", {"", PopContacUsMsg::Kind::Manager}},
    };
    for (const auto& [name, target] : windows) {
        Find(name)->OnClick([this, window = target] {
            Hide();
            if (*window.first)
                Report(window.first);
            PopContacUsMsg(m_main, window.second, ManagerPicture()).DoModal();
        });
    }
    Find("btn_log")->OnClick([this] { ReportLog(); });
}

void ContactUsUI::ShowAtCursor() {
    if (!CreateWnd())
        return;
    const bool manager = !ManagerPicture().empty();
    const bool logs = IsReportLogEnabled();
    Find("hlay_manger")->SetVisible(manager);
    Find("log_layout")->SetVisible(logs);
    const int height = kFrame + (kFixedRows + (manager ? 1 : 0)) * kRow + (logs ? kLogRow : 0);
    POINT cursor{};
    GetCursorPos(&cursor);
    const SIZE size{Scale(kWidth), Scale(height)};
    // Above or left of the pointer where the screen ends below or beside it.
    MONITORINFO monitor{.cbSize = sizeof(MONITORINFO)};
    GetMonitorInfoW(MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &monitor);
    const int left = cursor.x + size.cx > monitor.rcWork.right ? cursor.x - size.cx : cursor.x;
    const int top = cursor.y + size.cy > monitor.rcWork.bottom ? cursor.y - size.cy : cursor.y;
    SetWindowPos(GetHWND(), HWND_TOP, left, top, size.cx, size.cy, 0);
    ShowWnd(true, true);
}

LRESULT ContactUsUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const MenuMessage kind = ClassifyMenuMessage(message, wParam);
    if (kind != MenuMessage::Other)
        Hide();
    if (kind == MenuMessage::HidesInstead)
        return 0;
    return XBaseUI::HandleMessage(message, wParam, lParam);
}

void ContactUsUI::OnFinalMessage(HWND window) {
    // The session is over: a report that still runs ends here.
    m_reporter.Stop();
    XBaseUI::OnFinalMessage(window);
}

void ContactUsUI::ReportLog() {
    Hide();
    if (!IsReportLogEnabled())
        return;
    const int64_t now = CommonUtil::GetTimeStampMs();
    if (const auto refusal = m_gate.Refuse(now, m_reporter.IsRunning()))
        return ShowTipOverMain(*refusal);

    const UserInfo user = CDataManager::instance().GetUserInfo();
    const ReportDay day = Today();
    std::string logFolder = util::Path::GetLogPath();
    if (!logFolder.empty() && logFolder.back() != '\\')
        logFolder += '\\';
    ReportJob job{.files = ListLogFiles(logFolder, util::Path::GetMiniDumpPath(), day),
                  .folder = LogReportFolder(day, user.userId, user.externalUserId, now),
                  .storageBase = base::AppSettings::instance().Server().storage};
    m_reporter.Start(std::move(job), m_reports, [this](ReportOutcome outcome) {
        ShowTipOverMain(outcome == ReportOutcome::Done ? "日志上报成功" : "日志上报失败");
    });
}

void ContactUsUI::ShowTipOverMain(const std::string& text) const {
    ShowTip(m_main, text, kTipSeconds);
}

PopContacUsMsg::PopContacUsMsg(HWND parent, Kind kind, std::string imageUrl)
    : XBaseUI(parent, LayoutOf(kind), "PopContacUsMsg"), m_imageUrl(std::move(imageUrl)) {}

void PopContacUsMsg::InitWnd() {
    SetAnswers({{"btn_ok", IDOK}});
    if (auto* picture = TryFind("lab_img"); picture && !m_imageUrl.empty())
        picture->SetAttribute("url", m_imageUrl);
}
