// The pop-ups after a login, as the main window drives them: it hands each answer of the service to the queue,
// whose windows PopupWindows shows. UI thread.
#pragma once

#include "popups/PopupWindows.h"

class PopupsCompanion final {
public:
    PopupsCompanion(HWND mainWindow, PopupHost& host) : m_windows(mainWindow, m_queue, host) {}

    void LeaveAccount() {
        m_queue.Reset();
        m_windows.SetGiftTicket(0);
    }

    // The sidebar page in the queue's numbers: kPadPage, kSpeedPage, kBuyPage and those after them.
    void SetCurrentPage(int page) { m_queue.SetCurrentPage(page); }
    void SetSpeedSwitch(bool on) { m_queue.SetSpeedSwitch(on); }
    void ReportBuyPageAbTest();

    bool ShowUserProtocol(const UserProtocolList& agreements) { return m_queue.OnAgreements(agreements); }
    void RequestHomeAd() { m_windows.RequestHomeAd(); }
    bool ShowHomeAd(const AdInfo& advert, bool forced) { return m_queue.ShowHomeAd(advert, forced); }
    bool TakeAdvertTurn() { return m_queue.TakeAdvertTurn(); }
    bool QueueNoticePopups(bool afterLogin) { return m_queue.QueueNoticePopups(afterLogin); }
    void RequestTreasureActivityInfo() { m_windows.RequestGiftBox(); }
    void OnGiftBoxData(WPARAM ticket);
    void ShowFreeSpeed(int minutes, bool granted) { m_queue.ShowFreeSpeed(minutes, granted); }
    void ShowCloudDiskNotice(int padCount, const std::string& text) { m_queue.ShowCloudDiskNotice(padCount, text); }
    void RequestExpiringPads() { m_queue.RequestExpiringPads(); }

private:
    PopupQueue m_queue{m_windows};
    PopupWindows m_windows;
};
