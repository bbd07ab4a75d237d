// The pop-ups after a login, as the main window drives them: it hands each answer of the service to the queue,
// whose windows PopupWindows shows. UI thread.
#pragma once

#include "main/Companions.h"
#include "popups/PopupWindows.h"

class PopupsCompanion final : public PopupCompanion {
public:
    explicit PopupsCompanion(HWND mainWindow) : m_windows(mainWindow, m_queue) {}

    void LeaveAccount() override {
        m_queue.Reset();
        m_windows.SetGiftTicket(0);
    }

    void SetCurrentPage(MainPage page) override { m_queue.SetCurrentPage(static_cast<int>(page)); }
    void SetSpeedSwitch(bool on) override { m_queue.SetSpeedSwitch(on); }
    void ReportBuyPageAbTest() override;

    bool ShowUserProtocol(const UserProtocolList& agreements) override { return m_queue.OnAgreements(agreements); }
    void RequestHomeAd() override { m_windows.RequestHomeAd(); }
    bool ShowHomeAd(const AdInfo& advert, bool forced) override { return m_queue.ShowHomeAd(advert, forced); }
    bool TakeAdvertTurn() override { return m_queue.TakeAdvertTurn(); }
    bool QueueNoticePopups(bool afterLogin) override { return m_queue.QueueNoticePopups(afterLogin); }
    void RequestTreasureActivityInfo() override { m_windows.RequestGiftBox(); }
    void OnGiftBoxData(WPARAM ticket) override;
    void ShowFreeSpeed(int minutes, bool granted) override { m_queue.ShowFreeSpeed(minutes, granted); }
    void ShowCloudDiskNotice(int padCount, const std::string& text) override {
        m_queue.ShowCloudDiskNotice(padCount, text);
    }
    void RequestExpiringPads() override { m_queue.RequestExpiringPads(); }

private:
    PopupQueue m_queue{m_windows};
    PopupWindows m_windows;
};
