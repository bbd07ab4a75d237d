/*
 * Fills the page from the stored preferences, lets the user change the controls and writes the
 * result back in Save. The controls hold the pending state: Save reads the choices, the sizes and
 * the tool order from them, and only the size lock is kept in a field. InitPage has to run before
 * the other methods, because it looks up the controls they use. Within it AddTools must precede
 * LoadChoices, which arranges the items that AddTools creates.
 */
#include "settings/interface/SettingsInterfaceUI.h"

#include "base/Json.h"
#include "base/UserSettings.h"
#include "channel/OrderedTools.h"
#include "channel/StoredPlaces.h"
#include "controls/NumberEdits.h"
#include "service/PadDataManager.h"
#include "settings/interface/ToolbarOrder.h"
#include "shell/MsgBoxes.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"

namespace {

using prefs::Quality;
using prefs::StartScreen;

// A choice's caption button, where it has one, chooses it; the other captions are plain text.
template <class Value>
struct Choice {
    const char* option;
    Value value;
    const char* caption = nullptr;
};

constexpr Choice<Quality> kQualities[] = {{"check_hd", Quality::High, "btn_hd"},
                                          {"check_normal", Quality::Normal, "btn_normal"},
                                          {"check_fast", Quality::Fast, "btn_fast"},
                                          {"check_ultrafast", Quality::UltraFast, "btn_ultrafast"},
                                          {"check_auto", Quality::Automatic, "btn_auto"}};
constexpr Choice<StartScreen> kScreens[] = {{"check_default_hor", StartScreen::Landscape, "btn_default_hor"},
                                            {"check_default_ver", StartScreen::Portrait, "btn_default_ver"},
                                            {"check_default_system", StartScreen::FollowDevice, "btn_default_system"}};
constexpr Choice<prefs::OpenPlace> kPlaces[] = {{"check_pos_ini", prefs::OpenPlace::WhereItWas},
                                                {"check_pos_center", prefs::OpenPlace::Centred}};
// Indexed by the numeric value of StartScreen in Save and Report, so the entries have to stay in
// the order of that enum.
constexpr const char* kScreenNames[] = {"horizontal", "vertical", "follow"};

// The tool list's cells, unscaled.
constexpr settings::ToolGrid kToolGrid{.columns = 7, .cell = 60, .rowHeight = 56, .margin = 5};

constexpr char kLockImage[] = "Settings/icon_lock.png";
constexpr char kUnlockImage[] = "Settings/icon_unlock.png";

// Sets the state of each option, not just the chosen one, so a value that matches no entry leaves
// them all unselected.
template <class Value>
void Select(ui::CControlUI& page, std::span<const Choice<Value>> choices, Value value) {
    for (const Choice<Value>& choice : choices)
        page.Find(choice.option)->SetSelected(choice.value == value);
}

template <class Value>
void BindCaptions(ui::CControlUI& page, std::span<const Choice<Value>> choices) {
    for (const Choice<Value>& choice : choices) {
        if (!choice.caption)
            continue;
        ui::CControlUI* option = page.Find(choice.option);
        page.Find(choice.caption)->OnClick([option] { option->SetSelected(true); });
    }
}

// The first selected option in table order wins; the fallback answers when none is selected.
template <class Value>
Value Selected(ui::CControlUI& page, std::span<const Choice<Value>> choices, Value fallback) {
    for (const Choice<Value>& choice : choices) {
        if (page.Find(choice.option)->IsSelected())
            return choice.value;
    }
    return fallback;
}

} // namespace

void CSettingsInterfaceUI::InitPage() {
    m_tools = Find<ui::CContainerUI>("list_data");
    m_width = Find<CResetValueEditUI>("record_size_width_edit");
    m_height = Find<CResetValueEditUI>("record_size_height_edit");
    m_lock = Find("record_size_lock_btn");
    Find("record_size_tip_view")->SetText("同步操作时，按住Ctrl再修改主控设备的窗口大小，可以批量修改大小");

    AddTools();
    LoadChoices();
    LoadSize();

    // An empty setting reads as the default order. Only the shown list changes here; the stored
    // order stays until Save.
    Find("btn_reset")->OnClick([this] { ShowOrder(settings::ReadToolbarOrder({})); });
    Find("btn_save")->OnClick([this] { Save(); });
    Find("btn_cancel")->OnClick([this] {
        util::Report::instance().ReportStatInfo("interfacesetpage_close_click");
        // Posted, so the click handler returns before the window deals with the close.
        PostMessageW(GetPaintWindow(), WM_CLOSE, 0, 0);
    });
    m_lock->OnClick([this] { ToggleSizeLock(); });
    BindCaptions<Quality>(*this, kQualities);
    BindCaptions<StartScreen>(*this, kScreens);

    if (prefs::IsDue(prefs::kToolbarTipSeen)) {
        // Marked as soon as it is shown, without waiting for the user to act on the tip.
        prefs::MarkSeen(prefs::kToolbarTipSeen);
        Find("ctr_tip")->SetVisible(true);
    }
    if (prefs::IsDue(prefs::kArrangeSeen)) {
        prefs::MarkSeen(prefs::kArrangeSeen);
        Find("ctr_rank_tip")->SetVisible(true);
    }
}

void CSettingsInterfaceUI::ReportShowOnce() {
    if (!std::exchange(m_showReported, true))
        Report("interfacesetpage_show", false);
}

void CSettingsInterfaceUI::ShowMarks(bool show) {
    Find("lab_setting_ui_tip")->SetVisible(show);
    Find("lab_setting_screen_uitip")->SetVisible(show);
}

void CSettingsInterfaceUI::LoadChoices() {
    Select<Quality>(*this, kQualities, prefs::Get(prefs::kQuality));
    Select<StartScreen>(*this, kScreens, prefs::Get(prefs::kScreen));
    Select<prefs::OpenPlace>(*this, kPlaces, prefs::Get(prefs::kPos));
    ShowOrder(settings::ReadToolbarOrder(prefs::Get(prefs::kToolBar)));
}

void CSettingsInterfaceUI::LoadSize() {
    // A size that was never stored stays unstored until the user saves one.
    const channel::PlayerSize stored = channel::GetPlayerSize();
    const settings::PlaySize def = settings::kDefaultPlaySize;
    const settings::PlaySize min = settings::kSmallestPlaySize;
    // Each side falls back on its own: a stored width of 600 with a height of 0 is offered as 600
    // and 853.
    m_width->InitValue(stored.width > 0 ? stored.width : def.width, def.width, min.width);
    m_height->InitValue(stored.height > 0 ? stored.height : def.height, def.height, min.height);
    Find(stored.all ? "record_size_all_option" : "last_record_size_option")->SetSelected(true);

    // The setting holds 1 for free sides, so zero means locked and shows the lock icon.
    m_sizeFree = prefs::Get(prefs::kSizeLock) != 0;
    m_lock->SetAttribute("icon", m_sizeFree ? kUnlockImage : kLockImage);
    // Registered only after both edits have their values, so the link is not applied to a stored
    // size while it is being loaded.
    m_width->SetValueChangedCallback([this](int width, bool leftEdit) {
        if (Linked())
            ShowSize(settings::LinkToWidth(width, leftEdit));
    });
    m_height->SetValueChangedCallback([this](int height, bool) {
        if (Linked())
            ShowSize(settings::LinkToHeight(height));
    });
}

// A side that already has its value is left alone. While the user types a width that fits,
// LinkToWidth returns that same width, so only the height edit is written.
void CSettingsInterfaceUI::ShowSize(settings::PlaySize size) {
    if (m_width->GetValue() != size.width)
        m_width->SetValue(size.width);
    if (m_height->GetValue() != size.height)
        m_height->SetValue(size.height);
}

// Linking keeps the width and recomputes the height, so 600 × 700 becomes 600 × 1066. Freeing the
// sides leaves both as they are.
void CSettingsInterfaceUI::ToggleSizeLock() {
    m_sizeFree = !m_sizeFree;
    m_lock->SetAttribute("icon", m_sizeFree ? kUnlockImage : kLockImage);
    if (Linked())
        ShowSize(settings::Link({m_width->GetValue(), m_height->GetValue()}));
}

void CSettingsInterfaceUI::AddTools() {
    for (const channel::OrderedTool& tool : channel::kOrderedTools) {
        ui::CControlUI* item = m_tools->AddLayout("Settings/ToolItem.xml");
        // The id travels as the item's user data: ShowOrder matches against it and ShownOrder
        // parses it back, so both depend on this plain decimal form.
        item->SetUserData(std::to_string(tool.id));
        ui::CControlUI* button = item->Find("tool");
        button->SetToolTip(tool.name);
        button->SetAttribute("icon", tool.icon);
        item->Find("tool_name")->SetText(tool.name);
        button->On(ui::NotifyType::LeftButtonUp,
                   [this, item](const ui::TNotifyUI& notification) { DropTool(item, notification.point); });
    }
}

// Works from the front: the item with the first id goes to place 0, the one with the second id to
// place 1, and so on. This relies on each id being listed once, as ReadToolbarOrder ensures, so
// that a later move takes its item from behind the places already filled.
void CSettingsInterfaceUI::ShowOrder(const std::vector<int>& order) {
    for (std::size_t place = 0; place < order.size(); ++place) {
        for (int index = 0; index < m_tools->GetCount(); ++index) {
            ui::CControlUI* item = m_tools->GetItemAt(index);
            if (item->GetUserData() == std::to_string(order[place])) {
                m_tools->SetItemIndex(item, static_cast<int>(place));
                break;
            }
        }
    }
}

std::vector<int> CSettingsInterfaceUI::ShownOrder() const {
    std::vector<int> order;
    for (int index = 0; index < m_tools->GetCount(); ++index) {
        const ui::CControlUI* item = m_tools->GetItemAt(index);
        // Hidden items are left out of the order. User data that is no number becomes -1, at which
        // ReadToolbarOrder would stop when the setting is read again.
        if (item->IsVisible())
            order.push_back(base::ParseNumber(item->GetUserData()).value_or(-1));
    }
    return order;
}

void CSettingsInterfaceUI::DropTool(ui::CControlUI* item, POINT point) {
    const RECT list = m_tools->GetPos();
    const auto scaled = [this](int unscaled) { return Scale(unscaled); };
    // The point is in device pixels while kToolGrid is not, so its lengths are scaled first: at
    // 150 % a cell of 60 becomes 90. The column count is no length and stays 7.
    const settings::ToolGrid grid{.columns = kToolGrid.columns,
                                  .cell = scaled(kToolGrid.cell),
                                  .rowHeight = scaled(kToolGrid.rowHeight),
                                  .margin = scaled(kToolGrid.margin),
                                  .count = m_tools->GetCount()};
    const auto target = settings::DropTarget(grid, point.x - list.left, point.y - list.top);
    if (target && *target != m_tools->GetItemIndex(item))
        m_tools->SetItemIndex(item, *target);
}

// Stores first and reports afterwards. The report lines read the place and the direction back from
// the preferences, so they have to follow the Set calls. The tool order is checked last, when the
// size and the choices are already stored.
void CSettingsInterfaceUI::Save() {
    const bool oneSize = Find("record_size_all_option")->IsSelected();
    channel::SavePlayerSize({.all = oneSize, .width = m_width->GetValue(), .height = m_height->GetValue()});
    prefs::Set(prefs::kQuality, Selected<Quality>(*this, kQualities, Quality::Fast));
    prefs::Set(prefs::kScreen, Selected<StartScreen>(*this, kScreens, StartScreen::Landscape));
    prefs::Set(prefs::kPos, Selected<prefs::OpenPlace>(*this, kPlaces, prefs::OpenPlace::Centred));
    prefs::Set(prefs::kSizeLock, m_sizeFree ? 1 : 0);

    const std::vector<int> order = ShownOrder();
    if (order.size() > static_cast<std::size_t>(channel::kOrderedToolCount)) {
        // The message box is modal and the page may be gone when it returns, so the token is taken
        // before it and checked before the page is used again.
        const base::LifetimeToken alive = Token();
        ShowMsgBox(GetPaintWindow(), MsgBoxParam{.text = "数据错误"});
        if (!alive.Alive())
            return;
    } else {
        prefs::Set(prefs::kToolBar, settings::FormatToolbarOrder(order));
    }
    ShowTip(GetPaintWindow(), "数据已保存");

    util::Report& report = util::Report::instance();
    report.ReportStatInfo(oneSize ? "winsizereport_all" : "winsizereport_last");
    report.ReportStatInfo(prefs::Get(prefs::kPos) == prefs::OpenPlace::Centred ? "winposreport_center"
                                                                               : "winposreport_last");
    const auto screen = static_cast<std::size_t>(prefs::Get(prefs::kScreen));
    report.ReportStatInfo(std::string("windirectreport_") + kScreenNames[screen]);
    Report("interfacesetpage_yes_click", true);
}

// The place and the direction come from the stored preferences, but the size choice and the sides
// come from the controls. On the first show the options are still as loaded, and Save stores
// before it calls this, so the two sources describe the same state.
void CSettingsInterfaceUI::Report(const char* event, bool withSize) {
    const auto screen = static_cast<std::size_t>(prefs::Get(prefs::kScreen));
    Json::Value facts =
        base::JsonObject({{"windowPos", prefs::Get(prefs::kPos) == prefs::OpenPlace::Centred ? "center" : "last"},
                          {"windowSize", Find("record_size_all_option")->IsSelected() ? "all" : "last"},
                          {"direction", kScreenNames[screen]}});
    if (withSize) {
        facts["windowW"] = m_width->GetValue();
        facts["windowH"] = m_height->GetValue();
        facts["padNum"] = static_cast<Json::UInt64>(PadDataManager::instance().GetPadCount());
    }
    util::Report::instance().ReportStatInfo(event, base::WriteJson(facts));
}
