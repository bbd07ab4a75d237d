// The bases of the client's windows. They take delivery of service replies, lay the waiting overlay over the window
// and pass what happens on to its content pages. UI thread.
//
//     class RenameUI : public XBaseUI {
//     public:
//         explicit RenameUI(HWND owner) : XBaseUI(owner, "DeviceUI/Rename.xml", "RenameUI") {}
//
//     private:
//         void InitWnd() override { Find("btn_ok")->OnClick([this] { Rename(); }); }
//         void Rename() {
//             ShowWaiting(true);
//             api::RequestRename(...).Send(Token(), [this](const Reply<>& reply) { ShowWaiting(false); ... });
//         }
//     };
//
//     RenameUI(owner).DoModal();   or   widgets::ShowModeless<RenameUI>(owner);
#pragma once

#include "service/OperationData.h"
#include "shell/UControlBase.h"
#include "shell/WindowMessages.h"
#include "widgets/AnimationUI.h"

// A pop-up that only its creator knows of.
class WindowBaseUI : public widgets::LayoutWindow {
public:
    using LayoutWindow::LayoutWindow;
    ~WindowBaseUI() override;

    // While it waits, the window's content takes no keys.
    void ShowWaiting(bool show);
    bool IsWaiting() const;
    // What the overlay leaves free along the window's edges, in unscaled pixels. Until then: the caption.
    void MoveWaiting(const RECT& margins);

protected:
    // Makes a content page inside the named container. From then on it hears what the window hears.
    template <class Page, class... Arguments>
    Page* AddChildControl(std::string_view container, Arguments&&... arguments) {
        return AdoptChildControl(container, ui::Make<Page>(std::forward<Arguments>(arguments)...));
    }
    // The same for a page that a factory has made.
    template <class Page>
    Page* AdoptChildControl(std::string_view container, std::unique_ptr<Page> made) {
        Page* page = Find<ui::CContainerUI>(container)->Add(std::move(made));
        m_pages.push_back({page, page->Token()});
        return page;
    }

    // A reply that was posted to this window, after the content pages have seen it. It is freed on return.
    virtual void OperateServiceEvent(OPERATION_DATA& /*record*/) {}

    // Overrides call these, or the content pages hear nothing. An object that a message owns is freed here unless it
    // has been taken.
    void Notify(const ui::TNotifyUI& notification) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct ContentPage {
        UControlBase* page;
        base::LifetimeToken token;
    };

    // False when the window has ended meanwhile.
    bool TellPages(const std::function<void(UControlBase&)>& tell);
    void DeliverReply(OPERATION_DATA& record);
    widgets::CAnimationUI& Waiting();

    std::vector<ContentPage> m_pages;
    std::unique_ptr<widgets::CAnimationUI> m_waiting;
};

// A dialog of the user's session: it closes when the main window closes its pop-ups and when the login expires.
// A button named "btn_close" closes it with code 1.
class XBaseUI : public WindowBaseUI {
public:
    using WindowBaseUI::WindowBaseUI;

protected:
    void InitWindow() final;
};
