#include "newdevice/NewDeviceCombUI.h"

namespace {

constexpr const char* kTitles[] = {"全部品牌随机生成", "全部型号随机生成"};
// The list scrolls from its eleventh row on, and its bar needs room.
constexpr int kSpacer = 6;
constexpr int kSpacerBesideBar = 12;

} // namespace

NewDeviceCombUI::NewDeviceCombUI(HWND owner, BrandModelPicker& picker, PickList list, std::function<void()> changed)
    : WindowBaseUI(owner, "DeviceUI/NewDevicesComboxUI.xml", "PopMobileCombUI", WS_POPUP, WS_EX_TOOLWINDOW),
      m_picker(picker),
      m_list(list),
      m_changed(std::move(changed)) {}

void NewDeviceCombUI::InitWnd() {
    m_rows = Find<ui::CListUI>("list_layout");
    m_all = Find<ui::COptionUI>("all_select_opt");
    m_random = Find("radom_btn");
    Find("title_label")->SetText(kTitles[static_cast<int>(m_list)]);
    m_all->On(ui::NotifyType::SelectChanged, [this] {
        m_picker.TickAll(m_list, m_all->IsSelected());
        Fill();
        Changed(false);
    });
    m_random->OnClick([this] {
        m_picker.PickRandom(m_list);
        Changed(true);
    });
}

void NewDeviceCombUI::Fill() {
    if (!CreateWnd())
        return;
    m_rows->RemoveAll();
    const std::vector<BrandModelPicker::Row> rows = m_picker.Rows(m_list);
    for (int index = 0; index < std::ssize(rows); ++index) {
        auto* row = m_rows->Add(std::make_unique<ui::CListContainerElementUI>());
        row->SetFixedHeight(kRowHeight);
        row->AddLayout("DeviceUI/NewDevicesComboxItem.xml");
        auto* tick = row->Find<ui::COptionUI>("item_select_opt");
        tick->SetSelectedQuietly(rows[static_cast<size_t>(index)].ticked);
        tick->On(ui::NotifyType::SelectChanged, [this, tick, index] {
            m_picker.Tick(m_list, index, tick->IsSelected());
            Changed(false);
        });
        ui::CControlUI* name = row->Find("name_label");
        name->SetText(rows[static_cast<size_t>(index)].name);
        if (index == m_picker.Current(m_list))
            name->SetTextColor(ui::NamedColor("accent"));
        name->SetToolTip(rows[static_cast<size_t>(index)].name);
        name->OnClick([this, index] {
            m_picker.Choose(m_list, index);
            Changed(true);
        });
    }
    Find("top_ctrl")->SetFixedWidth(std::ssize(rows) > kRowsShown ? kSpacerBesideBar : kSpacer);
    ShowStates();
}

void NewDeviceCombUI::ShowStates() {
    m_all->SetSelectedQuietly(m_picker.AllTicked(m_list) && m_picker.TickedCount(m_list) > 0);
    const BrandModelPicker::RandomLook look = m_picker.RandomLookOf(m_list);
    m_random->SetEnabled(look.enabled);
    m_random->SetText(look.text);
}

void NewDeviceCombUI::Changed(bool hide) {
    const base::LifetimeToken alive = Token();
    ShowStates();
    if (hide)
        ShowWnd(false);
    m_changed();
    if (alive.Alive() && !hide)
        ShowStates();
}

void NewDeviceCombUI::MoveTo(POINT point) {
    if (!CreateWnd())
        return;
    const int rows = std::min(static_cast<int>(m_picker.Rows(m_list).size()), kRowsShown);
    const ui::CDPI dpi = GetManager().GetDPI();
    SetWindowPos(GetHWND(), nullptr, point.x, point.y, dpi.Scale(kWidth), dpi.Scale(kBaseHeight + rows * kRowHeight),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT NewDeviceCombUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KILLFOCUS || (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE)) {
        ShowWnd(false);
        return 0;
    }
    return WindowBaseUI::HandleMessage(message, wParam, lParam);
}
