// The bases of content pages: parts of a window with a layout and a life of their own. UI thread.
//
// A page finds its controls within itself, and is best told of them by their own handlers: names repeat in a window,
// and Notify brings the notifications of all of it.
#pragma once

#include "uikit/UiKit.h"

struct OPERATION_DATA;

// A page that its window adds with AddChildControl.
class UControlBase : public ui::CContainerUI {
public:
    // Throws ui::LayoutError.
    explicit UControlBase(std::string_view layout) { AddLayout(layout); }

    virtual void Notify(const ui::TNotifyUI& /*notification*/) {}
    // Every message of the window, except service replies.
    virtual void MesssageHandle(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {}
    // Every reply that was posted to the window, whoever asked for it.
    virtual void OperateServiceEvent(OPERATION_DATA& /*record*/) {}

protected:
    // A page that holds another page in place of a layout of its own.
    UControlBase() = default;

    // Once, when the page has joined its window.
    virtual void InitPage() {}

    // The window's overlay.
    void ShowWaiting(bool show) const;

private:
    void DoInit() final;
};

// A page among several of which one shows.
class ContainerBaseUI : public UControlBase {
public:
    using UControlBase::UControlBase;

    // Reports the show event, if the page names one, the first time only.
    void ReportShowOnce();

protected:
    virtual std::string GetShowEventName() const { return {}; }

private:
    bool m_showReported = false;
};
