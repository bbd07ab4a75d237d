// Shows the windows and sends the requests that the pop-up queue asks for, over the main window. A window that
// another feature owns comes from PopupFeatures, and its step is passed over while that is missing. UI thread.
#pragma once

#include "base/Lifetime.h"
#include "popups/PopupHost.h"
#include "popups/PopupQueue.h"

#include <windows.h>

class PopupWindows final : public PopupPresenter {
public:
    // The queue hears the replies of the requests sent for it.
    PopupWindows(HWND mainWindow, PopupQueue& queue, PopupHost& host)
        : m_main(mainWindow), m_queue(queue), m_host(host) {}

    void RequestHomeAd() const;
    void RequestGiftBox() const;
    void SetGiftTicket(WPARAM ticket) { m_giftTicket = ticket; }

    bool HasOwner() const override { return IsWindow(m_main); }
    base::LifetimeToken OwnerToken() const override { return m_lifetime.Token(); }
    bool ShowAgreements(const UserProtocolList& agreements) override;
    bool ShowHomeAd(const AdInfo& advert, bool forced) override;
    bool ShowNoticePopup() override;
    bool CanShowFreeSpeed() const override;
    std::optional<bool> ShowGiftBox() override;
    void ShowFreeSpeed(int minutes) override;
    void ShowCloudDiskNotice(int padCount, const std::string& text) override;
    void ShowKeyConflict() override;
    bool CanShowExpiringToday() const override;
    void ShowExpiringPads(const PadExpireData& data) override;
    void RequestFreeSpeed() override;
    void RequestExpiringPads() override;

private:
    void RestoreMain() const;

    const HWND m_main;
    PopupQueue& m_queue;
    PopupHost& m_host;
    WPARAM m_giftTicket = 0;
    base::Lifetime m_lifetime;
};
