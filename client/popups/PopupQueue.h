// The order of the pop-ups after a login, as a state machine without windows. It decides which step comes next and
// whether it may show anything; the presenter shows the windows and sends the requests. Every window is modal, so
// no two stand at once. UI thread.
#pragma once

#include "base/Lifetime.h"
#include "service/api/Home.h"
#include "service/api/Reminders.h"

#include <optional>

// How far the series has come. The numbers only ever grow within one run, apart from the free speed-up grant,
// which starts its tail again.
enum class PopupStage {
    None = 0,
    Agreements = 1,
    Advert = 5,
    Notices = 6,
    GiftBox = 7,
    FreeSpeed = 8,
    CloudDisk = 9,
    KeyConflict = 10,
    ExpiringOpen = 11,
    Complete = 12,
};

// Sidebar pages as the queue sees them.
inline constexpr int kPadPage = 0;
inline constexpr int kSpeedPage = 1;
inline constexpr int kBuyPage = 2;

class PopupPresenter {
public:
    virtual ~PopupPresenter() = default;

    // False once the main window has gone: no window is shown then.
    virtual bool HasOwner() const = 0;
    // Dead once the presenter and its queue are: the main window may end inside the loop of one of their windows,
    // and takes both along.
    virtual base::LifetimeToken OwnerToken() const = 0;
    // False when the user refused.
    virtual bool ShowAgreements(const UserProtocolList& agreements) = 0;
    // False when nothing was shown.
    virtual bool ShowHomeAd(const AdInfo& advert, bool forced) = 0;
    // False when there was nothing to show.
    virtual bool ShowNoticePopup() = 0;
    // Nothing when no offer was shown; otherwise whether the user took it.
    virtual std::optional<bool> ShowGiftBox() = 0;
    // False while the grant has no window: its step then waits for nothing.
    virtual bool CanShowFreeSpeed() const = 0;
    virtual void ShowFreeSpeed(int minutes) = 0;
    virtual void ShowCloudDiskNotice(int padCount, const std::string& text) = 0;
    virtual void ShowKeyConflict() = 0;
    virtual bool CanShowExpiringToday() const = 0;
    virtual void ShowExpiringPads(const PadExpireData& data) = 0;

    virtual void RequestFreeSpeed() = 0;
    // Its reply comes back through PopupQueue::ShowExpiringPads.
    virtual void RequestExpiringPads() = 0;
};

class PopupQueue {
public:
    explicit PopupQueue(PopupPresenter& presenter) : m_presenter(&presenter) {}

    PopupStage Stage() const { return m_stage; }

    // The agreements, none when nothing changed. False, when the user refused them, ends the series.
    bool OnAgreements(const UserProtocolList& agreements);
    bool ShowHomeAd(const AdInfo& advert, bool forced);
    // True once per account: only one advert result may lead on.
    bool TakeAdvertTurn();
    // The notice step, reached once the advert step is over (`afterLogin`) and the notice list has first loaded or
    // failed to (otherwise), in either order. Its pop-up shows at most once; outside the series, only once that is
    // complete. True when the series goes on to the gift box now.
    bool QueueNoticePopups(bool afterLogin);
    // The series stands at the notice step until the notice list has first loaded.
    bool WaitsForNotices() const { return m_noticesDue; }
    // An offer that waits for the device or the purchase page, if another is shown.
    void OnGiftBoxOffer();
    void ShowFreeSpeed(int minutes, bool granted);
    void ShowCloudDiskNotice(int padCount, std::string text);
    void RequestExpiringPads();
    // False when the data came too early, or too late.
    bool ShowExpiringPads(const PadExpireData& data);

    void SetCurrentPage(int page);
    void SetSpeedSwitch(bool on) { m_speedSwitch = on; }
    // For the next account: nothing of this one's is kept.
    void Reset();

private:
    void Raise(PopupStage stage) { m_stage = std::max(m_stage, stage); }
    void RunGiftBox();
    void RunFreeSpeed();
    void ShowKeyConflict();

    PopupPresenter* m_presenter;
    PopupStage m_stage = PopupStage::None;
    int m_page = kPadPage;
    bool m_advertTaken = false;
    bool m_noticesDue = false;
    bool m_noticesLoaded = false;
    bool m_noticesShown = false;
    bool m_giftWaits = false;
    bool m_freeSpeedWaits = false;
    bool m_speedSwitch = false;
    int m_freeMinutes = 0;
    bool m_freeGranted = false;
    int m_cloudDiskCount = 0;
    std::string m_cloudDiskText;
    PadExpireData m_expiry;
};
