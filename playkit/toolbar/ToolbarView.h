// Shows a play window's tools as buttons, in the right toolbar and the more bar. A tool keeps its state when its
// button moves from one to the other. UI thread only.
#pragma once

#include "model/PlayWindow.h"
#include "toolbar/MoreBarWnd.h"
#include "toolbar/ToolTable.h"

#include <array>

namespace playkit {

class ToolbarView {
public:
    // `onClick` may end the play window.
    ToolbarView(PlayWindow& window, std::function<void(ToolKind)> onClick);

    // Shares the tools between the two bars by the window's present height.
    void LayoutRightBar();

    void SetEnabled(ToolKind kind, bool enabled);
    void SetSelected(ToolKind kind, bool selected);
    void SetIcon(ToolKind kind, std::string icon);
    void SetToolTip(ToolKind kind, std::string text);

    // In screen pixels; nothing while the user cannot see the button.
    std::optional<RECT> ButtonRect(ToolKind kind) const;
    bool IsInRightBar(ToolKind kind) const;

    // Makes the more bar's window ahead of its first use; opening the bar makes it too, if need be.
    void PrepareMoreBar();
    // Does nothing when there is no more button to see.
    void OpenMoreBar();
    void CloseMoreBar();
    // Also while the bar is hidden together with the play window.
    bool IsMoreBarOpen() const { return m_moreBarOpen; }
    void OnWindowShown(bool shown);

private:
    struct ToolState {
        std::string icon;
        std::string toolTip;
        bool enabled = true;
        bool selected = false;
        ui::CButtonUI* button = nullptr; // null for a tool that neither bar holds
    };

    ToolState& ToolOf(ToolKind kind) { return m_tools[static_cast<std::size_t>(kind)]; }
    const ToolState& ToolOf(ToolKind kind) const { return m_tools[static_cast<std::size_t>(kind)]; }

    int Room() const;
    void CreateButtons();
    void FillMoreBar();
    ui::CButtonUI& AddButton(ui::CContainerUI& bar, ToolKind kind, std::string_view style);
    void Refresh(ToolKind kind);
    void ShowMoreBar();
    void ReportShownTools();

    PlayWindow& m_window;
    std::function<void(ToolKind)> m_onClick;
    ui::CControlUI* m_rightBar;
    ui::CContainerUI* m_rightButtons;
    MoreBarWnd m_moreBar;

    ToolList m_order;
    std::optional<ToolSplit> m_split;
    std::array<ToolState, kToolKindCount> m_tools;
    bool m_moreBarOpen = false;
};

} // namespace playkit
