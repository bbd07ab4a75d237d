// Controls that tell of the pointer coming and going, or show it. UI thread.
#pragma once

#include "uikit/UiKit.h"

// Sends MouseEnter and MouseLeave.
template <class Base>
class HoverNotifying : public Base {
public:
    HoverNotifying() { this->SetHoverNotify(true); }
};

using COptionExUI = HoverNotifying<ui::COptionUI>;
using CButtonExUI = HoverNotifying<ui::CButtonUI>;

class CSysytemButtonEvent {
public:
    // `rect` is the button's place in the client area.
    virtual void OnButtonEnter(ui::CControlUI& button, RECT rect) = 0;
    // Also when the button is removed from under the pointer.
    virtual void OnButtonLeave(ui::CControlUI& button) = 0;

protected:
    ~CSysytemButtonEvent() = default;

private:
    friend class CSystemButtonExUI;
    base::Lifetime m_sinkLifetime;
};

// Reports the pointer to a sink, and is a plain button without one.
class CSystemButtonExUI : public ui::CButtonUI {
public:
    // The sink may end before the button.
    void SetEventSink(CSysytemButtonEvent* sink);

protected:
    void DoEvent(const ui::TEventUI& event) override;
    void OnDetach() override;

private:
    void ReportLeave();

    CSysytemButtonEvent* m_sink = nullptr;
    base::LifetimeToken m_sinkToken;
    bool m_entered = false;
};

// A row with "hotimage", which every control of the kit understands.
using CHLayoutExUI = ui::CHorizontalLayoutUI;

// The handle at the edge of a folded panel. Lights up its parent while the pointer is over it.
class COptionExpandExUI : public ui::CControlUI {
public:
    COptionExpandExUI();

protected:
    void DoEvent(const ui::TEventUI& event) override;
};

// An empty tick box that only sends Click.
class COptionSelExUI : public ui::CControlUI {
public:
    COptionSelExUI();
};
