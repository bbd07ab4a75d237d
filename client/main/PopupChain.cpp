#include "main/PopupChain.h"

#include "service/CommonDataHelper.h"
#include "service/DataManager.h"
#include "service/api/User.h"

void PopupChain::OnUserProtocols(const UserProtocolList& agreements) {
    // The main window may end under either window, and its parts with it.
    const base::LifetimeToken open = m_parts.window.Token();
    if (!m_parts.popups->ShowUserProtocol(agreements) || !open.Alive())
        return;
    if (RemindToBindPhone() && open.Alive())
        m_parts.popups->RequestHomeAd();
}

bool PopupChain::RemindToBindPhone() {
    const auto& showBindPhone = m_parts.features.showBindPhone;
    if (!showBindPhone)
        return true;
    // Darkened behind the reminder, as behind every other pop-up after a login.
    const base::LifetimeToken open = m_parts.window.Token();
    m_chrome.ShowMask(true);
    const bool goesOn = showBindPhone(m_parts.Hwnd());
    if (open.Alive())
        m_chrome.ShowMask(false);
    return goesOn;
}

void PopupChain::OnAdLoaded(AdPlace place) {
    // The pop-up's own place goes on whatever it held, and the series goes on only once.
    if (place != AdPlace::HomePopup)
        return;
    PrepareHomeAd(false);
    if (m_parts.Hwnd() && m_parts.popups->TakeAdvertTurn())
        ContinueAfterAdvert(true);
}

bool PopupChain::PrepareHomeAd(bool forced) {
    const auto places = CDataManager::instance().Data()->adverts;
    const auto adverts = places.find(AdPlace::HomePopup);
    if (adverts == places.end())
        return false;
    if (adverts->second.empty())
        return true;
    const AdInfo& first = *std::ranges::min_element(adverts->second, {}, &AdInfo::reorder);
    m_chrome.ShowAdvert(first.sixSixPictureUrl);
    return m_parts.popups->ShowHomeAd(first, forced);
}

void PopupChain::ContinueAfterAdvert(bool afterLogin) {
    const base::LifetimeToken open = m_parts.window.Token();
    api::RequestFindUser().PostTo(m_parts.Hwnd());
    const bool goesOn = m_parts.popups->QueueNoticePopups(afterLogin);
    if (!open.Alive())
        return;
    UpdateUnreadBadge();
    if (goesOn)
        m_parts.popups->RequestTreasureActivityInfo();
}

void PopupChain::UpdateUnreadBadge() {
    m_chrome.ShowUnreadBadge(m_parts.notices->HasUnread());
}

void PopupChain::OnGiftBoxData(WPARAM ticket, bool nothingToOffer) {
    if (nothingToOffer)
        return api::RequestFindFreeAccelerator().PostTo(m_parts.Hwnd());
    if (ticket && !IsZoomed(m_parts.Hwnd()))
        m_parts.window.CenterWindow();
    m_parts.popups->OnGiftBoxData(ticket);
}

void PopupChain::OnFreeSpeed(const SpeedFreePackageInfo& package) {
    const bool granted = package.acceleratorTime > 0 && package.receiveStatus != 0;
    const bool due = granted && CommonDataHelper::IsSpeedPackageTimeDue();
    m_chrome.ShowFreeSpeedBadge(granted);
    if (due)
        m_jobs.HideFreeSpeedBadgeAfter(std::chrono::minutes(package.acceleratorTime));
    m_parts.popups->ShowFreeSpeed(package.acceleratorTime, due);
}

void PopupChain::OnCloudDiskEntrance(const CloudDiskEntrance& entrance) {
    if (entrance.popFlag)
        m_parts.popups->ShowCloudDiskNotice(entrance.panDisplayPadCount, entrance.popContent);
    if (m_parts.Hwnd())
        m_parts.popups->RequestExpiringPads();
}
