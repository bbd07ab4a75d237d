/*
 * Loads the options of the page from the preferences, corrects the two edits while the user types
 * and stores everything in Save. One table ties each option control to its preference and its
 * report key, so Load and Save walk the same rows. InitPage runs Load before Bind, so filling the
 * controls sets off none of the handlers bound there.
 */
#include "settings/sync/SettingsSyncUI.h"

#include "base/AppSettings.h"
#include "base/Json.h"
#include "base/Process.h"
#include "base/UserSettings.h"
#include "service/CfgDtMgr.h"
#include "settings/sync/SyncRules.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"

namespace {

constexpr int kServiceAllowsDelay = 1;

struct Box {
    const char* option;
    const prefs::FlagRow& row;
    const char* reportKey; // null when the save report leaves it out
};

const Box kBoxes[] = {
    {"opt_cls_sync", prefs::kSyncExit, "isSync"},        {"opt_delay_sync", prefs::kSyncDelay, "isdealy"},
    {"opt_cls_show_tip", prefs::kSyncExitTip, "isTask"}, {"opt_input_local", prefs::kInputLocal, nullptr},
    {"op_auto_rank", prefs::kAutoRank, nullptr},
};

} // namespace

void CSettingsSyncUI::InitPage() {
    m_delay = Find<ui::CEditUI>("edit_sync_delay");
    m_rowCount = Find<ui::CEditUI>("edit_rank_row_cnt");
    Find("vlay_sync_op_delay")->SetVisible(CfgDtMgr::instance().GetSyncOperationDelaySwitch() == kServiceAllowsDelay);
    Find("btn_syc_doc")->SetVisible(!base::AppSettings::instance().Get().syncHelpUrl.empty());
    Load();
    Bind();
}

void CSettingsSyncUI::Load() {
    for (const Box& box : kBoxes)
        Find(box.option)->SetSelected(prefs::Get(box.row));
    // Zero is a valid delay, so only a negative value leaves the edit as the layout made it.
    if (const int delay = prefs::Get(prefs::kSyncDelayTime); delay >= 0)
        m_delay->SetText(std::to_string(delay));
    if (const int count = prefs::Get(prefs::kRankRowCnt); count > 0)
        m_lastRowCount = std::to_string(count);
    // With nothing stored both arguments are empty and the usual 3 appears; a stored 12 is shown
    // as 8.
    m_rowCount->SetText(settings::CorrectRowCountText(m_lastRowCount, m_lastRowCount));
    FollowDelayOption();
}

void CSettingsSyncUI::Bind() {
    Find("btn_sync_save")->OnClick([this] { Save(); });
    Find("btn_sync_cancel")->OnClick([this] { PostMessageW(GetPaintWindow(), WM_CLOSE, 0, 0); });
    Find("btn_syc_doc")->OnClick([] {
        util::Report::instance().ReportStatInfo("syncsetpage_readme_click");
        base::OpenLink(base::AppSettings::instance().Get().syncHelpUrl);
    });
    Find("opt_delay_sync")->On(ui::NotifyType::SelectChanged, [this] { FollowDelayOption(); });
    m_delay->On(ui::NotifyType::TextChanged, [this] {
        // Writing back only a differing text ends the matter if SetText raises another change:
        // "12345" becomes "9999", which then passes unaltered.
        if (const std::string text = settings::CorrectDelayText(m_delay->GetText()); text != m_delay->GetText())
            m_delay->SetText(text);
    });
    // An empty delay is tolerated during typing and becomes 0 only when the edit loses the focus.
    m_delay->On(ui::NotifyType::KillFocus,
                [this] { m_delay->SetText(settings::CompleteDelayText(m_delay->GetText())); });
    m_rowCount->On(ui::NotifyType::TextChanged, [this] {
        // The accepted text is stored before SetText, so a change raised by that call finds
        // nothing left to correct. Typing 9 gives 8, selected so that the next digit replaces it.
        m_lastRowCount = settings::CorrectRowCountText(m_rowCount->GetText(), m_lastRowCount);
        if (m_lastRowCount != m_rowCount->GetText()) {
            m_rowCount->SetText(m_lastRowCount);
            m_rowCount->SetSelAll();
        }
    });
}

// Load calls this itself, because SelectChanged is not bound yet when it sets the options.
void CSettingsSyncUI::FollowDelayOption() {
    Find("opt_cls_show_tip")->SetEnabled(Find("opt_delay_sync")->IsSelected());
}

void CSettingsSyncUI::Save() {
    Json::Value report(Json::objectValue);
    for (const Box& box : kBoxes) {
        const bool on = Find(box.option)->IsSelected();
        prefs::Set(box.row, on);
        if (box.reportKey)
            report[box.reportKey] = on ? 1 : 0;
    }
    // A text that cannot be read as a number leaves the stored value untouched, and the delay is
    // then missing from the report.
    if (const auto delay = base::ParseNumber(m_delay->GetText())) {
        prefs::Set(prefs::kSyncDelayTime, *delay);
        report["delayTime"] = m_delay->GetText();
    }
    if (const auto count = base::ParseNumber(m_rowCount->GetText()))
        prefs::Set(prefs::kRankRowCnt, *count);
    util::Report::instance().ReportStatInfo("opsetpage_save_click", base::WriteJson(report));
    ShowTip(GetPaintWindow(), "数据已保存");
}

void CSettingsSyncUI::ShowNewMark() {
    Find("lab_new_sync_hand")->SetVisible(true);
}

void CSettingsSyncUI::ShowArrangeMark() {
    Find("lab_rank_remind")->SetVisible(true);
}
