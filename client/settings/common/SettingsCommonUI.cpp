#include "settings/common/SettingsCommonUI.h"

#include "base/SysInfo.h"
#include "base/Text.h"
#include "service/Interface.h"
#include "settings/SettingsFeatures.h"
#include "settings/SettingsUI.h"
#include "settings/common/AutoStart.h"
#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"

namespace {

// Longer model names are cut, in units where a Chinese character counts two.
constexpr size_t kModelNameUnits = 15;
constexpr char kInstantSaveTip[] = "数据已保存，关闭当前窗口后设置";

// Stored as soon as they change; of the close choices, each tells when it is selected.
constexpr const char* kInstantBoxes[] = {"check_topmost_yes", "check_set_notify_icon", "check_save_wnd_pos",
                                         "check_remind"};
constexpr const char* kCloseChoices[] = {"check_donot_exit", "check_exit"};

// A click on a choice's caption acts as one on the choice: a box turns over, an option is chosen.
struct Caption {
    const char* caption;
    const char* choice;
    bool isOption;
};

constexpr Caption kCaptions[] = {
    {"label_topmost_yes", "check_topmost_yes", false},
    {"label_set_notify_icon", "check_set_notify_icon", false},
    {"label_save_wnd_pos", "check_save_wnd_pos", false},
    {"label_donot_exit", "check_donot_exit", true},
    {"label_exit", "check_exit", true},
    {"btn_remind", "check_remind", false},
    {"btn_conflict_reminder", "check_conflict_reminder", false},
};

void Report(const char* event) {
    util::Report::instance().ReportStatInfo(event);
}

std::string ModelName() {
    const std::string name = util::CSysInfo::GetBiosSystemFamily();
    if (base::TextUnits(name) <= kModelNameUnits)
        return name;
    return std::string(base::CutTextToUnits(name, kModelNameUnits)) + "...";
}

} // namespace

CSettingsCommonUI::CSettingsCommonUI(CSettingsUI& window)
    : UControlBase("Settings/OptionCommonUI.xml"), m_window(window), m_update(window) {}

void CSettingsCommonUI::InitPage() {
    Find("label_versions")->SetText("当前版本：v " + util::Interface::GetVersion());
    Find("label_set_notify_icon")->SetText("在任务栏通知区域显示Tessarune图标");
    Find("label_show_device_name")->SetText("当前登录设备：" + ModelName());
    m_autoStart = Find("checkbox_start_item");
    m_autoStart->SetSelected(settings::IsAutoStartOn());

    // A user without settings has the choices that the page offers written at once, hiding to the tray among them.
    const bool firstTime = !prefs::HasFile(prefs::Store::UserSystem);
    ShowOptions(settings::LoadCommonOptions(), settings::LoadPermissions());
    if (firstTime)
        settings::SaveCommonOptions(ReadOptions());

    BindOptions();
    BindHotKeys();
    ShowHotKeys();
    // Not a hot-key field: the first key that the user presses must not become a binding.
    Find("btn_common_cancel")->SetFocus();
}

void CSettingsCommonUI::BindOptions() {
    Find("btn_check_new_version")->OnClick([this] { m_update.Start(); });
    Find("btn_loginDevice_manager")->OnClick([this] { m_window.ShowMachines(); });
    Find("btn_common_save")->OnClick([this] { Save(); });
    Find("btn_common_cancel")->OnClick([this] {
        Report("commonsetpage_close_click");
        PostMessageW(m_window.GetHWND(), WM_CLOSE, 0, 0);
    });
    // The box's selection changes after the click; turned back first, it keeps what the registry holds.
    m_autoStart->OnClick([this] {
        const bool wanted = !m_autoStart->IsSelected();
        const base::LifetimeToken alive = Token();
        if (!SwitchAutoStart(wanted) && alive.Alive())
            m_autoStart->SetSelected(wanted);
    });
    Find("label_start_item")->OnClick([this] {
        const bool wanted = !m_autoStart->IsSelected();
        if (SwitchAutoStart(wanted))
            m_autoStart->SetSelected(wanted);
    });
    for (const Caption& entry : kCaptions) {
        ui::CControlUI* choice = Find(entry.choice);
        Find(entry.caption)->OnClick([choice, isOption = entry.isOption] {
            choice->SetSelected(isOption || !choice->IsSelected());
        });
    }
    for (const char* name : kInstantBoxes)
        Find(name)->On(ui::NotifyType::SelectChanged, [this] { SaveOptions(); });
    for (const char* name : kCloseChoices) {
        ui::CControlUI* choice = Find(name);
        choice->On(ui::NotifyType::SelectChanged, [this, choice] {
            if (choice->IsSelected())
                SaveOptions();
        });
    }
}

void CSettingsCommonUI::BindHotKeys() {
    for (std::size_t row = 0; row < settings::kHotKeyRows.size(); ++row) {
        m_hotKeys[row] = Find<ui::CHotKeyUI>(settings::kHotKeyRows[row].field);
        m_conflicts[row] = Find(settings::kHotKeyRows[row].conflictLabel);
        m_hotKeys[row]->On(ui::NotifyType::TextChanged, [this, row] {
            m_conflicts[row]->SetVisible(false);
            const ui::HotKey typed = m_hotKeys[row]->GetHotKey();
            if (const ui::HotKey completed = settings::CompleteHotKey(typed); completed != typed)
                m_hotKeys[row]->SetHotKey(completed);
        });
    }
}

void CSettingsCommonUI::ShowHotKeys() {
    const auto keys = settings::LoadHotKeys();
    for (std::size_t row = 0; row < keys.size(); ++row)
        m_hotKeys[row]->SetHotKey(keys[row]);
}

void CSettingsCommonUI::ShowOptions(const settings::CommonOptions& options, const settings::Permissions& permissions) {
    Find("check_topmost_yes")->SetSelected(options.topMost);
    Find("check_set_notify_icon")->SetSelected(options.notifyIcon);
    Find("check_save_wnd_pos")->SetSelected(options.saveWndPos);
    Find(options.closeToTray ? "check_donot_exit" : "check_exit")->SetSelected(true);
    Find("check_remind")->SetSelected(options.expiredRemind);
    Find("check_conflict_reminder")->SetSelected(options.hotKeyRemind);
    Find("check_camera")->SetSelected(permissions.camera);
    Find("check_microphone")->SetSelected(permissions.microphone);
}

settings::CommonOptions CSettingsCommonUI::ReadOptions() {
    return {.topMost = Find("check_topmost_yes")->IsSelected(),
            .notifyIcon = Find("check_set_notify_icon")->IsSelected(),
            .saveWndPos = Find("check_save_wnd_pos")->IsSelected(),
            .closeToTray = Find("check_donot_exit")->IsSelected(),
            .expiredRemind = Find("check_remind")->IsSelected(),
            .hotKeyRemind = Find("check_conflict_reminder")->IsSelected()};
}

void CSettingsCommonUI::SaveOptions() {
    settings::SaveCommonOptions(ReadOptions());
    ShowTip(m_window.GetHWND(), kInstantSaveTip);
}

bool CSettingsCommonUI::SwitchAutoStart(bool wanted) {
    const std::string failure = settings::SwitchAutoStart(wanted);
    if (failure.empty())
        return true;
    ShowMsgBox(m_window.GetHWND(), MsgBoxParam{.text = failure});
    return false;
}

void CSettingsCommonUI::Save() {
    Report("commonsetpage_yes_click");
    const settings::CommonOptions options = ReadOptions();
    settings::SaveCommonOptions(options);
    settings::SavePermissions(
        {.camera = Find("check_camera")->IsSelected(), .microphone = Find("check_microphone")->IsSelected()});

    std::array<ui::HotKey, settings::kHotKeyRows.size()> keys{};
    for (std::size_t row = 0; row < keys.size(); ++row)
        keys[row] = m_hotKeys[row]->GetHotKey();
    if (const auto refusal =
            settings::ApplyHotKeys(GetMainHwnd(), keys, options.hotKeyRemind, settings::ReportHotKey)) {
        m_conflicts[refusal->row]->SetVisible(refusal->conflict);
        ShowMsgBox(m_window.GetHWND(), MsgBoxParam{.text = refusal->message});
        return;
    }
    if (const auto& changed = SettingsFeatures::instance().hotKeysChanged)
        changed();
    ShowTip(m_window.GetHWND(), "数据已保存");
}

void CSettingsCommonUI::ReportShow() const {
    Report("commonsetpage_show");
}
