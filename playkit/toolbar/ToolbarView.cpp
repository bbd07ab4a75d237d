#include "toolbar/ToolbarView.h"

#include "base/UserSettings.h"

namespace playkit {
namespace {

// Unscaled: what the title bar and the device's three keys take of the window's height.
constexpr int kFixedParts = 190;

ToolList ReadToolOrder(const PlayState& state) {
    if (state.IsIosPad())
        return IosToolOrder(state.IsIosGrade5Pad());
    return AndroidToolOrder(prefs::Get(prefs::kToolBar));
}

// Whether the host offers what the tool opens.
bool HostOffers(const PlayState& state, ToolKind kind) {
    if (kind == ToolKind::Gps)
        return state.hostHasGps;
    return state.hostHasTools || (kind != ToolKind::Clipboard && kind != ToolKind::Screenshot);
}

} // namespace

ToolbarView::ToolbarView(PlayWindow& window, std::function<void(ToolKind)> onClick)
    : m_window(window),
      m_onClick(std::move(onClick)),
      m_rightBar(window.Ui().GetRoot()->Find("vlay_right_bar")),
      m_rightButtons(m_rightBar->Find<ui::CContainerUI>("layout_tool")),
      m_moreBar(window.Handle()),
      m_order(ReadToolOrder(window.State())) {
    for (std::size_t number = 0; number < kToolKindCount; ++number) {
        const ToolInfo& info = InfoOf(static_cast<ToolKind>(number));
        m_tools[number] = {.icon = info.icon, .toolTip = info.caption};
    }
}

int ToolbarView::Room() const {
    RECT rect{};
    GetWindowRect(m_window.Handle(), &rect);
    return m_rightBar->DivScale(ui::Height(rect)) - kFixedParts - m_window.State().RecordBarHeight();
}

void ToolbarView::LayoutRightBar() {
    if (IsIconic(m_window.Handle()))
        return;
    CloseMoreBar();
    const ToolSplit split = SplitTools(m_order, Room());
    const auto former = std::exchange(m_split, split);
    if (former != split)
        CreateButtons();
    if (!former)
        ReportShownTools();
}

void ToolbarView::CreateButtons() {
    for (ToolState& tool : m_tools)
        tool.button = nullptr;

    m_rightButtons->RemoveAll();
    for (const ToolKind kind : m_split->rightBar) {
        ui::CButtonUI& button = AddButton(*m_rightButtons, kind, "tool");
        button.SetText(InfoOf(kind).label);
        button.SetFixedHeight(InfoOf(kind).height);
    }
    FillMoreBar();
}

void ToolbarView::PrepareMoreBar() {
    if (m_moreBar.GetHWND() || !m_moreBar.CreateWnd())
        return;
    FillMoreBar();
}

void ToolbarView::FillMoreBar() {
    if (!m_moreBar.GetHWND() || !m_split)
        return;
    m_moreBar.Buttons().RemoveAll();
    for (const ToolKind kind : m_split->moreBar) {
        ui::CButtonUI& button = AddButton(m_moreBar.Buttons(), kind, "moreTool");
        button.SetText(InfoOf(kind).caption);
        if (kind == ToolKind::KeyMapping)
            button.SetName("btn_more_key_setting");
    }
}

ui::CButtonUI& ToolbarView::AddButton(ui::CContainerUI& bar, ToolKind kind, std::string_view style) {
    ui::CButtonUI& button = *bar.Emplace<ui::CButtonUI>();
    button.SetAttribute("style", style);
    button.SetName(InfoOf(kind).name);
    button.SetTag(static_cast<INT_PTR>(kind));
    button.OnClick([onClick = m_onClick, kind] { onClick(kind); });
    ToolOf(kind).button = &button;
    Refresh(kind);
    return button;
}

void ToolbarView::ReportShownTools() {
    for (const ToolKind kind : m_split->rightBar) {
        if (const char* event = InfoOf(kind).showEvent)
            m_window.Host().Report(event);
    }
}

void ToolbarView::Refresh(ToolKind kind) {
    const ToolState& tool = ToolOf(kind);
    if (!tool.button)
        return;
    tool.button->SetIcon(tool.icon);
    tool.button->SetToolTip(tool.toolTip);
    tool.button->SetEnabled(tool.enabled && HostOffers(m_window.State(), kind));
    tool.button->SetSelected(tool.selected);
}

void ToolbarView::SetEnabled(ToolKind kind, bool enabled) {
    ToolOf(kind).enabled = enabled;
    Refresh(kind);
}

void ToolbarView::SetSelected(ToolKind kind, bool selected) {
    ToolOf(kind).selected = selected;
    Refresh(kind);
}

void ToolbarView::SetIcon(ToolKind kind, std::string icon) {
    ToolOf(kind).icon = std::move(icon);
    Refresh(kind);
}

void ToolbarView::SetToolTip(ToolKind kind, std::string text) {
    ToolOf(kind).toolTip = std::move(text);
    Refresh(kind);
}

std::optional<RECT> ToolbarView::ButtonRect(ToolKind kind) const {
    const ui::CButtonUI* button = ToolOf(kind).button;
    if (!button || !button->IsShown() || !IsWindowVisible(button->GetPaintWindow()) || IsIconic(m_window.Handle()))
        return std::nullopt;
    button->GetManager()->UpdateLayout();
    return button->GetScreenPos();
}

bool ToolbarView::IsInRightBar(ToolKind kind) const {
    return m_rightButtons->Holds(ToolOf(kind).button);
}

void ToolbarView::OpenMoreBar() {
    if (!ButtonRect(ToolKind::More))
        return;
    PrepareMoreBar();
    if (!m_moreBar.GetHWND())
        return;
    m_moreBarOpen = true;
    SetSelected(ToolKind::More, true);
    ShowMoreBar();
}

void ToolbarView::ShowMoreBar() {
    m_moreBar.ShowAt(m_rightBar->GetScreenPos(), ToolOf(ToolKind::More).button->GetScreenPos());
}

void ToolbarView::CloseMoreBar() {
    m_moreBarOpen = false;
    SetSelected(ToolKind::More, false);
    m_moreBar.ShowWindow(false);
}

void ToolbarView::OnWindowShown(bool shown) {
    if (shown && m_moreBarOpen)
        ShowMoreBar();
    else
        m_moreBar.ShowWindow(false);
}

} // namespace playkit
