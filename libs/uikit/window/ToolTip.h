// The window that shows a control's tooltip by the pointer, for as long as the object lives. UI thread.
#pragma once

#include "uikit/window/WindowImplBase.h"

namespace ui {

class ToolTip final : public WindowImplBase {
public:
    explicit ToolTip(tagTToolTipInfo info) : m_info(std::move(info)) {}

    void ShowByPointer(HWND owner);

private:
    std::string GetWindowClassName() const override { return "ToolTip"; }
    WindowLayout BuildLayout() override;
    LRESULT OnNcHitTest(POINT /*point*/) override { return HTTRANSPARENT; }
    bool IsFleeting() const override { return true; }

    tagTToolTipInfo m_info;
};

} // namespace ui
