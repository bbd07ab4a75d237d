/*
 * Keeps at most one row of the column selected and turns presses, releases and arrow keys into
 * selection and notifications. A row passes each event to HandleRowEvent before its base class; a
 * press goes through Select to the list's SelectItem, which moves the mark by SelectItemQuietly
 * and then notifies. The list knows the selected row by a plain pointer, so OnChildRemoved must
 * clear it when that row leaves.
 */
#include "uikit/controls/List.h"

namespace ui {
namespace {

constexpr std::string_view kListItemInterface = "ListItem";

} // namespace

CListHeaderItemUI::CListHeaderItemUI() {
    SetAlign(Align::Start);
    SetTabStop(false);
    SetCursor(Cursor::Inherit);
}

bool CListHeaderItemUI::Activate() {
    SendNotify(NotifyType::HeaderClick);
    return true;
}

CListUI::CListUI() {
    EnableScrollBar(true);
    SetTabStop(true);
}

bool CListUI::AddFromLayout(std::unique_ptr<CControlUI> child) {
    if (!dynamic_cast<CListHeaderUI*>(child.get()))
        return CVerticalLayoutUI::AddFromLayout(std::move(child));
    SetPinned(std::move(child));
    return true;
}

bool CListUI::SelectItemQuietly(int index) {
    CControlUI* row = GetItemAt(index);
    if (!row && index != -1)
        return false;
    // m_selected moves before the former row hears of it, so code reached from SetSelected already
    // sees the new selection.
    if (CControlUI* former = std::exchange(m_selected, row); former && former != row)
        former->SetSelected(false);
    if (row) {
        row->SetSelected(true);
        EnsureVisible(row);
    }
    return true;
}

bool CListUI::SelectItem(int index) {
    // An ItemSelect handler may remove rows; with this held they are kept until the call returns.
    const auto hold = HoldRemoved();
    const int former = GetCurSel();
    if (!SelectItemQuietly(index))
        return false;
    if (index >= 0 && index != former)
        SendNotify(NotifyType::ItemSelect, index, former);
    return true;
}

void CListUI::DoEvent(const TEventUI& event) {
    if (event.type != EventType::KeyDown || (event.key != VK_UP && event.key != VK_DOWN) || !IsEnabled())
        return CVerticalLayoutUI::DoEvent(event);
    const int step = event.key == VK_UP ? -1 : 1;
    // With nothing selected the index is -1: Down starts at 0, while Up starts at -2 and finds no
    // row. Hidden, disabled and plain controls are stepped over, so Down from 3 past a hidden 4
    // selects 5.
    for (int index = GetCurSel() + step; const CControlUI* row = GetItemAt(index); index += step) {
        if (row->IsVisible() && row->IsEnabled() && dynamic_cast<const IListItemUI*>(row)) {
            SelectItem(index);
            return;
        }
    }
}

void CListUI::OnChildRemoved(CControlUI& child, int /*index*/) {
    if (&child == m_selected)
        std::exchange(m_selected, nullptr)->SetSelected(false);
}

int IListItemUI::GetIndex() const {
    return m_row.GetParent() ? m_row.GetParent()->GetItemIndex(&m_row) : -1;
}
CListUI* IListItemUI::GetOwner() const {
    return dynamic_cast<CListUI*>(m_row.GetParent());
}

void IListItemUI::Select() {
    if (CListUI* list = GetOwner())
        list->SelectItem(GetIndex());
}

void IListItemUI::HandleRowEvent(const TEventUI& event) {
    if (!m_row.IsEnabled())
        return;
    if (event.IsPress()) {
        m_pressed = event.type == EventType::ButtonDown;
        Select();
    } else if (event.type == EventType::ButtonUp && std::exchange(m_pressed, false)) {
        if (Contains(m_row.GetVisibleRect(), event.point))
            m_row.SendNotify(NotifyType::ItemClick);
    } else if (event.type == EventType::CaptureLost) {
        m_pressed = false;
    }
}

void* CListLabelElementUI::GetInterface(std::string_view name) {
    // The cast comes before the type is lost, since the IListItemUI part need not lie at the start
    // of the object.
    return name == kListItemInterface ? static_cast<IListItemUI*>(this) : CLabelUI::GetInterface(name);
}

void CListLabelElementUI::DoEvent(const TEventUI& event) {
    HandleRowEvent(event);
    CLabelUI::DoEvent(event);
}

void* CListContainerElementUI::GetInterface(std::string_view name) {
    return name == kListItemInterface ? static_cast<IListItemUI*>(this) : CHorizontalLayoutUI::GetInterface(name);
}

void CListContainerElementUI::DoEvent(const TEventUI& event) {
    HandleRowEvent(event);
    CHorizontalLayoutUI::DoEvent(event);
}

} // namespace ui
