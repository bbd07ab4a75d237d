/*
 * Decides whether a guide is due, shows it modally and records in the user's settings that it was
 * shown. PopVerInfoUI is the way in: when it shows no window it reports the renewal itself,
 * otherwise it hands the start time to the window. Inside the window a timer drives Tick, and both
 * the last tick and a click end in Confirm.
 */
#include "notices/VerInfoUI.h"

#include "base/IniFile.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Path.h"
#include "base/Time.h"
#include "notices/NoticeEvents.h"
#include "service/CfgDtMgr.h"
#include "service/DataManager.h"

namespace {

constexpr char kShownSection[] = "PopVerInfo";
constexpr std::chrono::milliseconds kTick{300};
constexpr std::chrono::milliseconds kShownFor{5000};
// The hand moves up and down by this much, in unscaled pixels.
constexpr RECT kHandUp{179, 120, 0, 0};
constexpr RECT kHandDown{179, 126, 0, 0};

struct Guide {
    GuideType type;
    // The key of its shown mark.
    const char* version;
    const char* layout;
};

// A new guide needs a row here with a version of its own; a reused one would count as already
// shown to users who saw the earlier guide.
constexpr Guide kGuides[] = {
    {GuideType::PayGuide, "V249", "Notices/PayGuide.xml"},
};

const Guide* FindGuide(GuideType type) {
    const Guide* guide = std::ranges::find(kGuides, type, &Guide::type);
    return guide == std::end(kGuides) ? nullptr : guide;
}

void ReportRenewInit(const std::string& startTime) {
    if (startTime.empty())
        return;
    ReportNoticeEvent("onefunc_renew_init",
                      base::WriteJson(base::JsonObject(
                          {{"result", 1}, {"startTime", startTime}, {"endTime", CommonUtil::GetTimeString()}})));
}

base::IniFile UserSettings() {
    return base::IniFile(util::Path::GetUserSystemIniPath());
}

} // namespace

bool IsPayGuideDue(int remindSwitch, const std::map<int, std::vector<GoodsInfo>>& goods) {
    return remindSwitch >= 1 && std::ranges::any_of(goods, [](const auto& kind) {
               return std::ranges::any_of(kind.second,
                                          [](const GoodsInfo& item) { return !item.combinedPayments.empty(); });
           });
}

void CVerInfoUI::PopVerInfoUI(HWND owner, GuideType type, const std::string& startTime) {
    const Guide* guide = FindGuide(type);
    if (!guide) {
        TS_LOG_ERROR("not config version key");
        return ReportRenewInit(startTime);
    }
    // A missing mark reads as -1 and a written one as 1, so only a value above zero counts as
    // shown.
    const bool shown = UserSettings().GetInt(kShownSection, guide->version, -1) > 0;
    if (shown ||
        !IsPayGuideDue(CfgDtMgr::instance().GetCombinedPaymentsRemind(), CDataManager::instance().Data()->goods))
        return ReportRenewInit(startTime);

    CVerInfoUI window(owner, type);
    if (!startTime.empty())
        window.UpdateStartTime(startTime);
    window.DoModal();
    // Written after the modal loop ends, so a guide that was cut off by the end of the process is
    // still unmarked at the next start.
    UserSettings().SetInt(kShownSection, guide->version, 1);
}

CVerInfoUI::CVerInfoUI(HWND owner, GuideType type)
    : CoverWindow(owner, FindGuide(type) ? FindGuide(type)->layout : "", "CVerInfoUI"), m_type(type) {}

void CVerInfoUI::InitWnd() {
    ReportNoticeEvent("payguidedialog_show");
    m_timer.Start(kTick, [this] { Tick(); });
    MarkTaskEndTime(true);
}

void CVerInfoUI::Tick() {
    ++m_ticks;
    // The 17th tick is the last: 16 * 300 ms is 4800, still short of 5000, while 17 * 300 is 5100.
    if (m_ticks * kTick >= kShownFor)
        return Confirm("sys");
    Find("lab_hand")->SetPadding(m_ticks % 2 ? kHandDown : kHandUp);
    m_timer.Start(kTick, [this] { Tick(); });
}

void CVerInfoUI::Confirm(const char* trigger) {
    // A second click, or a tick after a click, may still arrive while the window closes; it must
    // not report or close again.
    if (IsClosing())
        return;
    m_timer.Stop();
    ReportNoticeEvent("payguidedialog_confirm_click", base::WriteJson(base::JsonObject({{"trigger", trigger}})));
    Close(0);
}

LRESULT CVerInfoUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN)
        Confirm("user");
    return CoverWindow::HandleMessage(message, wParam, lParam);
}
