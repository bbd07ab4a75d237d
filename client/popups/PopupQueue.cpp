#include "popups/PopupQueue.h"

bool PopupQueue::OnAgreements(const UserProtocolList& agreements) {
    Raise(PopupStage::Agreements);
    if (agreements.empty())
        return true;
    const base::LifetimeToken alive = m_presenter->OwnerToken();
    return m_presenter->HasOwner() && m_presenter->ShowAgreements(agreements) && alive.Alive();
}

bool PopupQueue::ShowHomeAd(const AdInfo& advert, bool forced) {
    Raise(PopupStage::Advert);
    const base::LifetimeToken alive = m_presenter->OwnerToken();
    return m_presenter->HasOwner() && m_presenter->ShowHomeAd(advert, forced) && alive.Alive();
}

bool PopupQueue::TakeAdvertTurn() {
    return !std::exchange(m_advertTaken, true);
}

bool PopupQueue::QueueNoticePopups(bool afterLogin) {
    if (!afterLogin)
        m_noticesLoaded = true;
    else if (m_stage != PopupStage::None) {
        Raise(PopupStage::Notices);
        m_noticesDue = true;
    }
    const bool inTurn = m_noticesDue && m_noticesLoaded;
    if (!inTurn && (afterLogin || m_stage != PopupStage::Complete))
        return false;
    m_noticesDue = false;
    if (!m_presenter->HasOwner())
        return false;
    if (!m_noticesShown) {
        const base::LifetimeToken alive = m_presenter->OwnerToken();
        const bool shown = m_presenter->ShowNoticePopup();
        if (!alive.Alive())
            return false;
        m_noticesShown = shown;
    }
    return inTurn && m_presenter->HasOwner();
}

void PopupQueue::OnGiftBoxOffer() {
    m_giftWaits = true;
    if (m_page == kPadPage || m_page == kSpeedPage)
        RunGiftBox();
}

void PopupQueue::RunGiftBox() {
    m_giftWaits = false;
    Raise(PopupStage::GiftBox);
    const base::LifetimeToken alive = m_presenter->OwnerToken();
    const std::optional<bool> bought = m_presenter->HasOwner() ? m_presenter->ShowGiftBox() : std::nullopt;
    if (alive.Alive() && !bought.value_or(false) && m_presenter->HasOwner())
        m_presenter->RequestFreeSpeed();
}

void PopupQueue::ShowFreeSpeed(int minutes, bool granted) {
    m_stage = PopupStage::FreeSpeed;
    m_freeMinutes = minutes;
    m_freeGranted = granted;
    m_freeSpeedWaits = minutes > 0 && granted && m_speedSwitch && m_page != kPadPage && m_presenter->CanShowFreeSpeed();
    if (!m_freeSpeedWaits)
        RunFreeSpeed();
}

void PopupQueue::RunFreeSpeed() {
    m_freeSpeedWaits = false;
    if (m_freeMinutes > 0 && m_freeGranted && m_speedSwitch && m_presenter->HasOwner()) {
        const base::LifetimeToken alive = m_presenter->OwnerToken();
        m_presenter->ShowFreeSpeed(m_freeMinutes);
        if (!alive.Alive())
            return;
    }
    ShowCloudDiskNotice(m_cloudDiskCount, m_cloudDiskText);
}

void PopupQueue::ShowCloudDiskNotice(int padCount, std::string text) {
    m_cloudDiskCount = padCount;
    m_cloudDiskText = std::move(text);
    if (m_stage != PopupStage::FreeSpeed)
        return;
    if (m_cloudDiskCount > 0 && !m_cloudDiskText.empty() && m_presenter->HasOwner()) {
        const base::LifetimeToken alive = m_presenter->OwnerToken();
        m_presenter->ShowCloudDiskNotice(m_cloudDiskCount, m_cloudDiskText);
        if (!alive.Alive())
            return;
    }
    m_stage = PopupStage::CloudDisk;
    ShowKeyConflict();
}

void PopupQueue::ShowKeyConflict() {
    if (m_stage == PopupStage::KeyConflict)
        return;
    m_stage = PopupStage::KeyConflict;
    if (!m_presenter->HasOwner())
        return;
    const base::LifetimeToken alive = m_presenter->OwnerToken();
    m_presenter->ShowKeyConflict();
    if (!alive.Alive())
        return;
    if (m_expiry.padNum < 0)
        RequestExpiringPads();
    else
        ShowExpiringPads(PadExpireData(m_expiry));
}

void PopupQueue::RequestExpiringPads() {
    if (m_presenter->HasOwner() && m_presenter->CanShowExpiringToday())
        m_presenter->RequestExpiringPads();
}

bool PopupQueue::ShowExpiringPads(const PadExpireData& data) {
    if (!m_presenter->HasOwner() || m_stage < PopupStage::FreeSpeed || m_stage == PopupStage::ExpiringOpen)
        return false;
    if (m_stage == PopupStage::Complete)
        return true;
    if (data.list.empty()) {
        m_stage = PopupStage::ExpiringOpen;
        return true;
    }
    m_expiry = data;
    if (m_presenter->CanShowExpiringToday()) {
        m_stage = PopupStage::ExpiringOpen;
        const base::LifetimeToken alive = m_presenter->OwnerToken();
        m_presenter->ShowExpiringPads(m_expiry);
        if (!alive.Alive())
            return true;
    }
    m_stage = PopupStage::Complete;
    return true;
}

void PopupQueue::SetCurrentPage(int page) {
    if (page < 0)
        return;
    m_page = page;
    if (m_stage == PopupStage::Notices && m_giftWaits && (page == kPadPage || page == kBuyPage))
        return RunGiftBox();
    if (m_stage == PopupStage::FreeSpeed && m_freeSpeedWaits && page == kPadPage)
        RunFreeSpeed();
}

void PopupQueue::Reset() {
    *this = PopupQueue(*m_presenter);
}
