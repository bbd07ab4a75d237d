/*
 * Shows the selected item's text as the combo's own label text and opens a popup window with a row
 * for each item. The combo owns the items for good, while every opening builds a new list of
 * copies that CloseList destroys with its window. Rows and items share their indices: a clicked
 * row reports its index to SelectItem, and SelectItemQuietly carries a new selection over to an
 * open list. AddItem and RemoveAll close the list first, since its rows would no longer match.
 */
#include "uikit/controls/Combo.h"

#include "uikit/builder/StyleSheet.h"
#include "uikit/render/Canvas.h"
#include "uikit/window/WindowImplBase.h"

namespace ui {
namespace {

constexpr int kArrowRoom = 24;
constexpr int kDropGap = 4;
constexpr int kDropRadius = 6;
constexpr int kItemHeight = 32;

// Looks the style up as soon as the attribute is set, so that an unknown name shows while the
// layout is read and not when the list opens.
template <std::string CComboUI::*Field>
bool SetStyleName(CComboUI& combo, std::string_view name) {
    combo.*Field = name;
    return StyleSheet::Current().FindStyle(name) != nullptr;
}

} // namespace

// The open list. It never takes the focus: the combo keeps it, and closes the list on losing it.
class DropList final : public WindowImplBase {
public:
    // Depends on m_list being declared before m_root: the pointer must be taken before the list is
    // moved away.
    explicit DropList(std::unique_ptr<CListUI> list) : m_list(list.get()), m_root(std::move(list)) {}

    void ShowAt(const CControlUI& anchor, int maxHeight) {
        const RECT field = anchor.GetScreenPos();
        if (!Create(anchor.GetPaintWindow(), "", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST, field))
            return;
        // With fitContent set, the minimum of a list of flexible height is the height of its
        // content. A claim of 328 under a limit of 240 gives a window of 240.
        const int height = std::min(m_list->HeightClaim(Width(field), true).min, maxHeight);
        MoveBeside(field, {Width(field), height}, Scale(kDropGap));
        // Comes after the move, since which rows are visible depends on the final height.
        m_list->EnsureVisible(m_list->GetSelectedItem());
        ShowWindow(true, false);
    }

    CListUI& List() const { return *m_list; }

private:
    std::string GetWindowClassName() const override { return "DropList"; }

    // Hands the list over to the window; from here on only m_list reaches it.
    WindowLayout BuildLayout() override { return {std::move(m_root), {.roundCorner = kDropRadius, .shadow = true}}; }

    CListUI* m_list;
    std::unique_ptr<CListUI> m_root;
};

CComboUI::CComboUI() {
    SetClickable(true);
    SetTabStop(true);
    SetCursor(Cursor::Hand);
}

// Defined here because the unique_ptr needs the complete DropList to delete it.
CComboUI::~CComboUI() = default;

bool CComboUI::SetAttribute(std::string_view name, std::string_view value) {
    using Self = CComboUI;
    // The index from selectedid is only stored, as the items are added later. FinishFromLayout
    // applies it.
    static constexpr Attribute<Self> kAttributes[] = {
        {"selectedid", Set<&Self::m_initialIndex>},      {"tipvalue", Set<&Self::m_tip>},
        {"tipvaluecolor", Set<&Self::m_tipColor>},       {"arrowcolor", Set<&Self::m_arrowColor>},
        {"dropheight", Set<&Self::m_dropHeight>},        {"dropstyle", SetStyleName<&Self::m_dropStyle>},
        {"itemstyle", SetStyleName<&Self::m_itemStyle>},
    };
    return Apply(kAttributes, *this, name, value) || CLabelUI::SetAttribute(name, value);
}

bool CComboUI::AddFromLayout(std::unique_ptr<CControlUI> child) {
    if (!dynamic_cast<CListLabelElementUI*>(child.get()))
        return false;
    // The count before the insertion is the child's index. A selected child replaces the index
    // from selectedid, and the last selected child wins.
    if (child->IsSelected())
        m_initialIndex = GetCount();
    m_items.emplace_back(static_cast<CListLabelElementUI*>(child.release()));
    return true;
}

// No ItemSelect is sent for the initial selection. False means that the index names no item.
bool CComboUI::FinishFromLayout() {
    return m_initialIndex < 0 || SelectItemQuietly(m_initialIndex);
}

CListLabelElementUI* CComboUI::AddItem(std::string_view text, INT_PTR tag) {
    CloseList();
    // The vector holds pointers, so the returned item keeps its address when more are added. It
    // lives until RemoveAll or the end of the combo.
    CListLabelElementUI& item = *m_items.emplace_back(std::make_unique<CListLabelElementUI>());
    item.SetText(text);
    item.SetTag(tag);
    return &item;
}

CListLabelElementUI* CComboUI::GetItemAt(int index) const {
    return index >= 0 && index < GetCount() ? m_items[index].get() : nullptr;
}

void CComboUI::RemoveAll() {
    CloseList();
    // Deselects while the items still exist, which also clears the shown text.
    SelectItemQuietly(-1);
    m_items.clear();
}

bool CComboUI::SelectItemQuietly(int index) {
    const CListLabelElementUI* item = GetItemAt(index);
    // -1 stands for no selection; another index outside the range leaves everything as it was.
    if (!item && index != -1)
        return false;
    m_selected = index;
    SetText(item ? item->GetText() : std::string());
    // Needed when the selection changes while the list is open, as with the arrow keys.
    if (m_dropList)
        m_dropList->List().SelectItemQuietly(index);
    return true;
}

bool CComboUI::SelectItem(int index) {
    const int former = m_selected;
    if (!SelectItemQuietly(index))
        return false;
    // Choosing the current item again succeeds without a notification. Handlers get the new index
    // and the former one.
    if (index >= 0 && index != former)
        SendNotify(NotifyType::ItemSelect, index, former);
    return true;
}

bool CComboUI::IsOpen() const {
    return m_dropList != nullptr;
}

bool CComboUI::Activate() {
    // The popup is created from the combo's window, so a combo outside a window cannot open.
    if (!IsEnabled() || !GetPaintWindow())
        return false;
    if (IsOpen())
        CloseList();
    else if (!m_items.empty())
        OpenList();
    // With no items nothing opens, but the click still counts as handled.
    return true;
}

void CComboUI::OpenList() {
    auto list = std::make_unique<CListUI>();
    list->SetBkColor(kWhite);
    list->SetInset(Margins(kDropGap));
    list->SetAttribute("style", m_dropStyle);
    for (int index = 0; index < GetCount(); ++index) {
        auto* row = list->Add(std::make_unique<CListLabelElementUI>());
        // The built-in look is set first and the style after it, which lets the style replace it.
        // Name, text and enabled state follow the style, because they must come from the item.
        row->SetFixedHeight(kItemHeight);
        row->SetTextPadding({8, 0, 8, 0});
        row->SetBkColor(WithAlpha(kInk, 0x10), State::Hot);
        row->SetTextColor(kAccent, State::Selected);
        row->SetFont(GetFont());
        row->SetAttribute("style", m_itemStyle);
        row->SetName(m_items[index]->GetName());
        row->SetText(m_items[index]->GetText());
        row->SetEnabled(m_items[index]->IsEnabled());
        row->On(NotifyType::ItemClick, [this, index] {
            CloseList();
            SelectItem(index);
        });
    }
    // Set before the list is handed over, so that ShowAt can scroll to the selected row.
    list->SelectItemQuietly(m_selected);
    m_dropList = std::make_unique<DropList>(std::move(list));
    m_dropList->ShowAt(*this, Scale(m_dropHeight));
    Invalidate();
}

void CComboUI::CloseList() {
    m_dropList.reset();
    // The arrow's direction and the focused look both depend on IsOpen.
    Invalidate();
}

bool CComboUI::HandleKey(UINT key) {
    if (key == VK_ESCAPE && IsOpen())
        CloseList();
    else if (key == VK_UP || key == VK_DOWN)
        SelectItem(std::max(m_selected + (key == VK_UP ? -1 : 1), 0));
    else
        return false;
    return true;
}

void CComboUI::DoEvent(const TEventUI& event) {
    if (event.type == EventType::KeyDown && IsEnabled() && HandleKey(event.key))
        return;
    // The popup does not take the focus, so losing it means that the user has turned to something
    // else.
    if (event.type == EventType::KillFocus)
        CloseList();
    // The page must not scroll away from under the open list.
    if (event.type == EventType::ScrollWheel && IsOpen())
        return m_dropList->List().Event(event);
    CLabelUI::DoEvent(event);
}

StateFlags CComboUI::GetStateFlags() const {
    StateFlags flags = CLabelUI::GetStateFlags();
    // Keeps the focused look for as long as the list is open.
    flags.focused |= IsOpen();
    return flags;
}

RECT CComboUI::ReservedMargins() const {
    // The text padding already keeps part of the arrow's room free. At 100% a right padding of 8
    // adds 16, and one of 24 or more adds nothing.
    return {0, 0, std::max<int>(Scale(kArrowRoom) - Scale(GetTextPadding()).right, 0), 0};
}

void CComboUI::PaintContent(Canvas& canvas) {
    CLabelUI::PaintContent(canvas);
    if (GetText().empty())
        canvas.DrawString(m_tip, TextRect(), {GetFont(), m_tipColor, GetAlign()});
    const float unit = GetDPI().GetFactor();
    const float x = static_cast<float>(GetPos().right) - 15 * unit;
    const float y = static_cast<float>(GetPos().top + GetPos().bottom) / 2;
    // The sign turns the arrow. With y growing downwards, 2 puts the middle point below the ends,
    // and -2 puts it above them while the list is open.
    const float rise = (IsOpen() ? -2.0f : 2.0f) * unit;
    canvas.DrawPolyline({{x - 4 * unit, y - rise}, {x, y + rise}, {x + 4 * unit, y - rise}}, 1.4f * unit,
                        IsEnabled() ? m_arrowColor : WithAlpha(m_arrowColor, 0x66));
}

} // namespace ui
