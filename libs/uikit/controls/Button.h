// Buttons, and options: buttons that stay selected, alone or one of a group. UI thread.
#pragma once

#include "uikit/controls/Label.h"

namespace ui {

class UIKIT_API CButtonUI : public CLabelUI {
public:
    CButtonUI();
    std::string_view GetKind() const override { return "Button"; }

protected:
    // Adds a ring for the keyboard focus when the style has no look for it.
    void PaintBorder(Canvas& canvas) override;
};

enum class OptionMark { None, Box, Radio, Switch, Underline };

// A click first sends Click, then toggles (in a group: selects), sends SelectChanged and switches the bound tab.
class UIKIT_API COptionUI : public CButtonUI {
public:
    std::string_view GetKind() const override { return "Option"; }
    bool SetAttribute(std::string_view name, std::string_view value) override;
    bool Activate() override;

    // Deselects the rest of the group; each change sends SelectChanged before this returns.
    void SetSelected(bool selected) override { Select(selected, true); }
    // The same without SelectChanged.
    void SetSelectedQuietly(bool selected) { Select(selected, false); }
    const std::string& GetGroup() const { return m_group; }
    void SetGroup(std::string_view group) { m_group = group; }
    void SetMark(OptionMark mark);

protected:
    void DoInit() override;
    void PaintContent(Canvas& canvas) override;
    int ContentHeight(int width) const override;
    RECT ReservedMargins() const override;

private:
    void Select(bool selected, bool notify);
    void DeselectGroup(bool notify);
    void ShowBoundTab();
    SIZE MarkSize() const;

    std::string m_group;
    std::string m_tabName;
    int m_tabIndex = 0;
    OptionMark m_mark = OptionMark::None;
    Color m_markColor = kAccent;
    Color m_markBorderColor = 0xFFC9CBD4;
};

class UIKIT_API CCheckBoxUI : public COptionUI {
public:
    CCheckBoxUI() { SetMark(OptionMark::Box); }
    std::string_view GetKind() const override { return "CheckBox"; }
};

} // namespace ui
