// What the pages of the personal centre ask of their window, and the base that holds a page's layout. UI thread.
#pragma once

#include "service/Request.h"
#include "uikit/UiKit.h"

#include <functional>

class CentreHost {
public:
    virtual HWND Window() const = 0;
    virtual void Wait(bool show) = 0;
    virtual void CloseCentre(UINT code) = 0;
    // The e-mail binding tab, refreshed.
    virtual void ShowMailTab() = 0;
    // The session ends once the window has closed: after a new password or a new number. Then, if given, runs once
    // the session has let go of the account's files.
    virtual void EndSession(std::function<void()> then = {}) = 0;
    // The main window reads the user record again.
    virtual void UserDataChanged() = 0;

protected:
    ~CentreHost() = default;
};

class CentrePage {
public:
    CentrePage(ui::CTabLayoutUI& tabs, std::string_view layout, CentreHost& host);
    CentrePage(const CentrePage&) = delete;
    CentrePage& operator=(const CentrePage&) = delete;

    ui::CControlUI& Root() const { return *m_root; }

protected:
    template <class T = ui::CControlUI>
    T* Find(std::string_view name) const {
        return m_root->Find<T>(name);
    }
    // Its click closes the whole centre.
    void BindCancel(std::string_view name);
    // A failure's text, or the service's message on success, in a box over the centre.
    void ShowResult(const ServiceResult& reply, std::string_view success = {}) const;
    // The page's own text, in the same box.
    void ShowBox(const std::string& text) const;

    ui::CControlUI* const m_root;
    CentreHost& m_host;
    // Replies to the page's requests die with it.
    base::Lifetime m_requests;
};

// Removes every space that the user types or pastes.
void StripSpacesOnTextChange(ui::CEditUI* edit);
