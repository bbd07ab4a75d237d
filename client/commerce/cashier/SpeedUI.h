// The speed-up page: the service's page of speed-up packages in the main window, and the free package that the
// service may grant, which the page claims each time it shows. UI thread.
#pragma once

#include "base/Lifetime.h"
#include "commerce/cashier/WebShopPage.h"
#include "service/DataManager.h"
#include "service/api/Home.h"
#include "shell/UControlBase.h"

class SpeedUI final : public UControlBase {
public:
    SpeedUI();

    // `askService` asks for a free package even within the pause between two questions.
    void ShowCefWebView(bool show, bool askService, bool reload, const std::string& url);
    // Another account takes over: the next showing asks the service again, and the question under way is dropped.
    void ResetState();

    // WM_PC_FREE_SPEED_CLAIMED shows the page, WM_PC_FREE_SPEED_RECEIVED the congratulation.
    void MesssageHandle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr std::chrono::milliseconds kQueryPause{5000};

    void InitPage() override;
    // False when a question has been sent, whose answer shows the page.
    bool QueryFreePackage(bool askService, bool reload);
    // `asked`: the session whose page asked; an answer that comes after another account has logged in is not the
    // next account's.
    void OnFreePackage(const Reply<SpeedFreePackageInfo>& reply, const SessionMark& asked, bool reload);
    void OnClaimed(const Reply<>& reply, const SessionMark& asked, int minutes, bool reload);
    void EndQuery(bool reload);
    void ShowPage(bool reload);
    void OnAdvert(const std::string& argument) const;
    void Post(UINT message, WPARAM wParam = 0) const;

    HWND m_owner = nullptr;
    WebShopPage m_web;
    // The address to show once the question about a free package has been answered.
    std::string m_pendingUrl;
    // The main window shows this page.
    bool m_wanted = false;
    bool m_freePackageDone = false;
    bool m_querying = false;
    int64_t m_lastQueryMs = 0;
    // Of the question under way: a reply that comes after ResetState is not the next account's.
    base::Lifetime m_query;
};
