// The page switcher: shows one top-level page at a time, and knows the boxes and pop-ups that are open over it.
// UI thread, except for the calls that say otherwise.
#pragma once

#include "base/Guarded.h"
#include "base/Singleton.h"
#include "uikit/window/PaintManager.h"

#include <functional>
#include <map>
#include <vector>

class CPageBaseUI;

enum class PageId { None = 0, Login = 1, Main = 4 };

enum class ShowReason {
    // The program has started, or the user has logged in.
    Normal = 0,
    LoggedOut = 1,
};

class CPageManage : public ui::IXMLLoadNotify, public vokt::singleton<CPageManage> {
public:
    using PageFactory = std::function<std::unique_ptr<CPageBaseUI>()>;

    void SetPageFactory(PageId id, PageFactory factory) { m_factories[id] = std::move(factory); }

    // Replaces the current page, which may be deleted before this returns. Does nothing for the current page itself.
    // False, with the current page left as it is, when the new one cannot be made.
    bool ShowPage(PageId id, ShowReason reason = ShowReason::Normal);
    // Destroys the page at once. For the program's end, when no message is dispatched any more.
    void CloseAllPages();

    // Null unless that page is the current one.
    CPageBaseUI* GetPage(PageId id) const;
    template <class Page>
    Page* GetPageAs(PageId id) const {
        return dynamic_cast<Page*>(GetPage(id));
    }

    // These three serve any thread.
    PageId GetCurrentPageId() const { return m_current.Lock()->id; }
    HWND GetCurPageHwnd() const { return m_current.Lock()->window; }
    HWND GetPageHwnd(PageId id) const;

    void AddModalBox(HWND box);
    void RemoveModalBox(HWND box) { std::erase(m_modalBoxes, box); }
    // Draws the user's attention to the open modal box; false when there is none.
    bool FlashModalBox() const;

    void AddPopup(HWND popup);
    void RemovePopup(HWND popup) { std::erase(m_popups, popup); }
    // Those that are showing.
    void CloseAllPopups(bool hideOnly);
    // Stops every pop-up but `kept` and those that it owns from taking input; returns those that it stopped.
    std::vector<HWND> HoldPopups(HWND kept) const;
    // Gives input back to those that are still there.
    static void ReleasePopups(const std::vector<HWND>& held);

    void OnXmlLoad(bool success, const std::string& text) override;
    void OnViewShow(const std::string& eventName, const std::string& json) override;

private:
    friend class CPageBaseUI;

    struct Current {
        PageId id = PageId::None;
        CPageBaseUI* page = nullptr;
        HWND window = nullptr;
    };

    void OnPageCreated(PageId id, CPageBaseUI& page);
    void OnPageEnded(const CPageBaseUI& page);

    std::map<PageId, PageFactory> m_factories;
    base::Guarded<Current> m_current;
    std::vector<HWND> m_modalBoxes;
    std::vector<HWND> m_popups;
};

// Null while the main window is not the current page. Any thread.
HWND GetMainHwnd();
// False when there is no main window. Any thread.
bool PostToMain(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Hides the page and ends the message loop, with every modal box that is open.
void QuitProgram();
