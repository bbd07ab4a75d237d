#include "shell/PageManage.h"

#include "base/Log.h"
#include "shell/PageBaseUI.h"
#include "telemetry/MainReport.h"
#include "telemetry/Report.h"

bool CPageManage::ShowPage(PageId id, ShowReason reason) {
    const Current former = m_current.Snapshot();
    if (id == former.id)
        return true;
    const auto factory = m_factories.find(id);
    if (factory == m_factories.end()) {
        TS_LOG_ERROR("there is no page %d", static_cast<int>(id));
        return false;
    }

    std::unique_ptr<CPageBaseUI> made = factory->second();
    if (!made->CreateWnd()) {
        m_current.Exchange(former);
        return false;
    }
    CPageBaseUI* page = ui::CWindowWnd::KeepUntilClosed(std::move(made));
    if (IsWindow(former.window))
        former.page->ClosePage();

    const base::LifetimeToken open = page->Token();
    page->OnShowPage(reason);
    if (open.Alive())
        page->ShowWindow();
    return true;
}

void CPageManage::CloseAllPages() {
    if (const HWND window = m_current.Exchange({}).window)
        DestroyWindow(window);
    m_popups.clear();
}

void CPageManage::OnPageCreated(PageId id, CPageBaseUI& page) {
    m_current.Exchange({id, &page, page.GetHWND()});
}

void CPageManage::OnPageEnded(const CPageBaseUI& page) {
    if (m_current.Snapshot().page != &page)
        return;
    m_current.Exchange({});
    PostQuitMessage(0);
}

CPageBaseUI* CPageManage::GetPage(PageId id) const {
    const Current current = m_current.Snapshot();
    return current.id == id ? current.page : nullptr;
}

HWND CPageManage::GetPageHwnd(PageId id) const {
    const Current current = m_current.Snapshot();
    return current.id == id ? current.window : nullptr;
}

void CPageManage::AddModalBox(HWND box) {
    RemovePopup(box);
    m_modalBoxes.push_back(box);
}

bool CPageManage::FlashModalBox() const {
    if (m_modalBoxes.empty())
        return false;
    FlashWindow(GetMainHwnd(), TRUE);
    BringWindowToTop(GetMainHwnd());
    // The newest box is the one that takes input.
    SetFocus(m_modalBoxes.back());
    MessageBeep(MB_ICONINFORMATION);
    return true;
}

void CPageManage::AddPopup(HWND popup) {
    if (popup && std::ranges::count(m_popups, popup) == 0)
        m_popups.push_back(popup);
}

void CPageManage::CloseAllPopups(bool hideOnly) {
    // A copy, since a pop-up that closes leaves the list and takes those that it owns along.
    for (const HWND popup : std::vector(m_popups)) {
        if (!IsWindowVisible(popup))
            continue;
        if (hideOnly)
            ShowWindow(popup, SW_HIDE);
        else
            SendMessageW(popup, WM_CLOSE, 0, 0);
    }
}

std::vector<HWND> CPageManage::HoldPopups(HWND kept) const {
    const auto ownedByKept = [kept](HWND popup) {
        for (HWND window = popup; window; window = GetWindow(window, GW_OWNER)) {
            if (window == kept)
                return true;
        }
        return false;
    };
    std::vector<HWND> held;
    for (const HWND popup : m_popups) {
        // One that is disabled already waits for a box of its own, which gives it input back when it ends.
        if (ownedByKept(popup) || !IsWindowEnabled(popup))
            continue;
        EnableWindow(popup, FALSE);
        held.push_back(popup);
    }
    return held;
}

void CPageManage::ReleasePopups(const std::vector<HWND>& held) {
    for (const HWND popup : held) {
        if (IsWindow(popup))
            EnableWindow(popup, TRUE);
    }
}

void CPageManage::OnXmlLoad(bool success, const std::string& text) {
    if (success || text.empty())
        return;
    TS_LOG_ERROR("%s", text.c_str());
    // The line and the fault follow the file's name.
    const std::string file = text.substr(0, text.find(':'));
    // Only pages are reported, and a broken style sheet shows in those.
    if (file == "Style/Style.xml")
        return;
    const std::string record = util::Report::MakeParam("pageName", file);
    util::Report::instance().ReportStatInfo("loadpageerror_report", record);
    MainReport::instance().PushMetric("Zod_XML", "load", -1, record);
}

void CPageManage::OnViewShow(const std::string& eventName, const std::string& json) {
    util::Report::instance().ReportStatInfo(eventName, json);
}

HWND GetMainHwnd() {
    return CPageManage::instance().GetPageHwnd(PageId::Main);
}

bool PostToMain(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = GetMainHwnd();
    return window && PostMessageW(window, message, wParam, lParam);
}

void QuitProgram() {
    ShowWindow(CPageManage::instance().GetCurPageHwnd(), SW_HIDE);
    PostQuitMessage(0);
}
