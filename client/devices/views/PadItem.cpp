#include "devices/views/PadItem.h"

#include "controls/PadGradeIcon.h"
#include "uikit/builder/StyleSheet.h"

namespace {

constexpr ui::Color kAbnormalColor = 0xFFFF0000;

std::string_view LinkText(PadLink link) {
    constexpr std::string_view kTexts[] = {"", "同步中", "副窗口", "宏运行中", "同步断开"};
    return kTexts[static_cast<size_t>(link)];
}

} // namespace

PadItem::PadItem(const Parts& parts, PadItemListener& listener)
    : m_listener(listener),
      m_root(AddLayout(parts.layout)),
      m_name(Find(parts.name)),
      m_grade(Find(parts.grade)),
      m_grant(Find(parts.grant)),
      m_editor(*this, *m_name, [this, isTile = parts.isTile](const std::string& name, bool byMenu) {
          m_listener.OnRename(m_pad.padId, name, {isTile, byMenu});
      }) {
    m_tick->On(ui::NotifyType::SelectChanged, [this] { m_listener.OnTick(m_pad.padId, m_tick->IsSelected()); });
    m_more->OnClick([this] { m_listener.OnMenu(m_pad.padId); });
    m_root->On(ui::NotifyType::Menu, [this] { m_listener.OnMenu(m_pad.padId); });
}

void PadItem::BindCommand(std::string_view button, PadCommand command, bool whileLocked) {
    Find(button)->OnClick([this, command, whileLocked] {
        if (whileLocked || !m_locked)
            m_listener.OnCommand(command, m_pad.padId);
    });
}

void PadItem::UpdatePadInfo(const PadInfo& pad, int index, const PadItemState& state) {
    if (pad != m_pad) {
        m_editor.End();
        if (!m_pad.IsValid() || pad.padGrade != m_pad.padGrade || pad.padType != m_pad.padType)
            SetPadGradeIcon(m_grade, pad.padGrade, pad.padType);
        m_pad = pad;
        m_code->SetText("云号：" + pad.padCode);
        m_system->SetText(pad.IsIos() ? "IOS" : "Android");
        m_speed->SetVisible(IsSpeedBound(pad));
        ShowGrantMark();
    }
    m_name->SetText(state.name);
    m_name->SetToolTip(state.name);
    m_root->SetSelected(state.selected);
    m_tick->SetSelectedQuietly(state.selected);
    m_locked = state.locked;
    m_tick->SetEnabled(!m_locked);
    m_more->SetEnabled(!m_locked);
    m_playing->SetVisible(state.playing);
    m_renamable = !pad.IsGrantedToUser() && !m_locked;
    m_editor.Offer(m_renamable && IsHot());
    ShowStatus(state);
    ShowLink(state.link);
    ShowDetails(index, state);
}

void PadItem::Clear() {
    m_editor.End();
}

void PadItem::BeginRename(const std::string& text) {
    if (m_renamable)
        m_editor.Begin(text, true);
}

void PadItem::ShowStatus(const PadItemState& state) {
    const StatusLook& look = StatusLookOf(m_pad, state.expiring);
    m_stateText->SetText(look.text);
    m_stateText->SetTextColor(look.textColor);
    m_stateFlag->SetBkColor(look.flagColor);
    m_system->SetTextColor(look.systemColor);
    m_name->SetTextColor(state.abnormal ? kAbnormalColor : look.nameColor);
}

void PadItem::ShowGrantMark() {
    const bool received = m_pad.IsGrantedToUser();
    m_grant->SetVisible(received || m_pad.padGrantStatus == "1");
    m_grant->SetBkImage(received ? "Grant/begranted__pad_view.png" : "Grant/granted_pad_view.png");
    m_grant->SetToolTip(received ? "被授权" : "已授权");
}

void PadItem::ShowLink(PadLink link) {
    m_link->SetVisible(link != PadLink::None);
    m_link->SetText(LinkText(link));
    // A device that no longer follows its group must catch the eye.
    m_link->SetBkColor(link == PadLink::Lost ? ui::NamedColor("accent") : m_linkColor);
}

void PadItem::DoEvent(const ui::TEventUI& event) {
    if (event.type == ui::EventType::MouseEnter || event.type == ui::EventType::MouseLeave)
        m_editor.Offer(m_renamable && event.type == ui::EventType::MouseEnter);
    CContainerUI::DoEvent(event);
}
