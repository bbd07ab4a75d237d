/*
 * Drives the pop-up queue with a presenter that opens nothing: each request becomes a name in one
 * list, and the tests compare that list with the expected order. A series runs from agreements
 * through advert, notices, gift box, free speed-up, cloud disk and key conflict to expiring
 * devices, and a step may wait for a page or a reply. The last test destroys the queue from inside
 * one of its own windows and compares its former memory byte by byte, to show that a returning
 * call leaves it alone.
 */
#include "popups/PopupQueue.h"
#include "base/Lifetime.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <memory>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down what the queue asks for, and answers as the test has set it up.
class Recorder final : public PopupPresenter {
public:
    // A query normally leaves no entry, so the expected lists hold only windows and requests. One
    // made after the lifetime has ended does leave one, which is why the list is mutable: it has
    // to be written from a const method.
    bool HasOwner() const override {
        if (!lifetime.Token().Alive())
            calls.emplace_back("asked after the end");
        return owner;
    }
    base::LifetimeToken OwnerToken() const override { return lifetime.Token(); }
    bool ShowAgreements(const UserProtocolList&) override { return Note("agreements", !refuses); }
    bool ShowHomeAd(const AdInfo&, bool) override { return Note("advert", true); }
    bool ShowNoticePopup() override { return Note("notices", hasNotices); }
    bool CanShowFreeSpeed() const override { return freeSpeedWindow; }
    // The gift's name is recorded and the hook run before the answer is read. False is a declined
    // offer, after which the queue asks for the free speed-up; true is a taken one, after which it
    // does not.
    std::optional<bool> ShowGiftBox() override {
        Note("gift");
        return buysGift;
    }
    void ShowFreeSpeed(int) override { Note("free speed"); }
    void ShowCloudDiskNotice(int, const std::string&) override { Note("cloud disk"); }
    void ShowKeyConflict() override { Note("key conflict"); }
    bool CanShowExpiringToday() const override { return expiringAllowed; }
    void ShowExpiringPads(const PadExpireData&) override { Note("expiring"); }
    void RequestFreeSpeed() override { Note("request 179"); }
    void RequestExpiringPads() override { Note("request 207"); }

    // The name goes into the list before the hook runs, so a hook that ends the queue still leaves
    // that window as the last entry. A call made after the end gets a suffix, so it matches
    // neither an expected name nor the hook's window.
    bool Note(std::string what, bool answer = true) {
        if (!lifetime.Token().Alive())
            what += " after the end";
        calls.push_back(what);
        if (during)
            during(what);
        return answer;
    }

    bool owner = true;
    bool refuses = false;
    std::optional<bool> buysGift = false;
    bool expiringAllowed = true;
    bool hasNotices = true;
    bool freeSpeedWindow = true;
    mutable std::vector<std::string> calls;
    // Runs inside each call, with its name.
    std::function<void(const std::string&)> during;
    base::Lifetime lifetime;
};

// Each kind holds one device, so padNum equals the number of kinds: Expiring(2) gives padNum 2
// with the codes PAD0000 and PAD0001.
PadExpireData Expiring(int kinds = 1) {
    PadExpireData data{.padNum = kinds, .surplusHours = 12};
    for (int i = 0; i < kinds; ++i)
        data.list.push_back({.expirePadNum = 1, .padCode = "PAD000" + std::to_string(i)});
    return data;
}

struct PopupQueueTest : testing::Test {
    // The main window's part of the series, up to the free speed-up grant, with what each reply brings.
    void RunToFreeSpeed(bool granted = false) {
        queue.OnAgreements({{.messageId = 1}});
        queue.ShowHomeAd({.sixSixPictureUrl = "https://x/ad.png"}, false);
        // True is the series reaching its notice step, false is the arrival of a notice list. In
        // this order the step finds no list yet and waits, and the second call shows the notices.
        queue.QueueNoticePopups(true);
        queue.QueueNoticePopups(false);
        queue.OnGiftBoxOffer();
        queue.ShowFreeSpeed(granted ? 30 : 0, granted);
    }

    Recorder windows;
    // Declared after the presenter it refers to, so it is destroyed first.
    PopupQueue queue{windows};
};

TEST_F(PopupQueueTest, ThePopUpsComeOneAfterTheOtherEachOnce) {
    queue.SetSpeedSwitch(true);
    // The notice comes before the series has begun and is held back: it appears only after the
    // free speed-up and before the key conflict.
    queue.ShowCloudDiskNotice(2, "云盘即将到期");
    RunToFreeSpeed(true);
    ASSERT_EQ(queue.Stage(), PopupStage::KeyConflict);
    EXPECT_TRUE(queue.ShowExpiringPads(Expiring()));
    // A second reply, as after the cloud-disk entrance, shows nothing more.
    EXPECT_TRUE(queue.ShowExpiringPads(Expiring()));
    // The request is passed on even when the series is complete, hence the second "request 207" at
    // the end of the list. Only the dialog is limited to one showing.
    queue.RequestExpiringPads();

    EXPECT_THAT(windows.calls, ElementsAre("agreements", "advert", "notices", "gift", "request 179", "free speed",
                                           "cloud disk", "key conflict", "request 207", "expiring", "request 207"));
    EXPECT_EQ(queue.Stage(), PopupStage::Complete);
}

TEST_F(PopupQueueTest, RefusedAgreementsEndTheSeries) {
    windows.refuses = true;
    EXPECT_FALSE(queue.OnAgreements({{.messageId = 1, .isNeedConfirm = 1}}));
    // No agreements need no window, and the series goes on.
    PopupQueue fresh(windows);
    EXPECT_TRUE(fresh.OnAgreements({}));
    EXPECT_THAT(windows.calls, ElementsAre("agreements"));
}

TEST_F(PopupQueueTest, OnlyOneAdvertResultLeadsOn) {
    EXPECT_TRUE(queue.TakeAdvertTurn());
    EXPECT_FALSE(queue.TakeAdvertTurn());
    EXPECT_FALSE(queue.TakeAdvertTurn());
    queue.Reset();
    EXPECT_TRUE(queue.TakeAdvertTurn());
}

TEST_F(PopupQueueTest, NoticesPopUpBeforeTheSeriesStartsOrMidwayOnlyWhenItSaysSo) {
    queue.QueueNoticePopups(true);
    queue.OnAgreements({});
    // The list arrives while the series is not yet at its notice step, so it is merely remembered;
    // the step that follows shows it.
    queue.QueueNoticePopups(false);
    EXPECT_THAT(windows.calls, IsEmpty());
    queue.QueueNoticePopups(true);
    EXPECT_THAT(windows.calls, ElementsAre("notices"));
}

TEST_F(PopupQueueTest, TheNoticeStepWaitsForTheFirstNoticeListAndShowsItOnce) {
    queue.OnAgreements({});
    queue.ShowHomeAd({}, false);
    windows.calls.clear();
    // The advert step is over before the notices have come.
    EXPECT_FALSE(queue.QueueNoticePopups(true));
    // The step has been reached but no list has come, so the queue reports that it waits, and the
    // caller gets false because nothing may follow yet.
    EXPECT_TRUE(queue.WaitsForNotices());
    EXPECT_THAT(windows.calls, IsEmpty());

    EXPECT_TRUE(queue.QueueNoticePopups(false));
    EXPECT_FALSE(queue.WaitsForNotices());
    EXPECT_THAT(windows.calls, ElementsAre("notices"));

    // Each later reload of the list, in the series or after it, shows nothing more.
    EXPECT_FALSE(queue.QueueNoticePopups(false));
    queue.OnGiftBoxOffer();
    queue.ShowFreeSpeed(0, false);
    queue.ShowExpiringPads(Expiring());
    EXPECT_FALSE(queue.QueueNoticePopups(false));
    EXPECT_THAT(windows.calls,
                ElementsAre("notices", "gift", "request 179", "key conflict", "request 207", "expiring"));
}

TEST_F(PopupQueueTest, NoticesThatCameFirstShowInTheirTurnAndNoneAtFirstMayShowOnceTheSeriesIsComplete) {
    windows.hasNotices = false;
    queue.QueueNoticePopups(false);
    queue.OnAgreements({});
    // The presenter is asked and has nothing to show, yet the step counts as done and returns
    // true, so an account without notices does not hold up the series.
    EXPECT_TRUE(queue.QueueNoticePopups(true));
    EXPECT_THAT(windows.calls, ElementsAre("notices"));

    windows.hasNotices = true;
    // While the series is running, a reload waits for its end.
    EXPECT_FALSE(queue.QueueNoticePopups(false));
    queue.OnGiftBoxOffer();
    queue.ShowFreeSpeed(0, false);
    queue.ShowExpiringPads(Expiring());
    // The first reload after completion asks for the notices that were lacking before, and the
    // second is silent. Both return false, since no further step is to follow from them.
    EXPECT_FALSE(queue.QueueNoticePopups(false));
    EXPECT_FALSE(queue.QueueNoticePopups(false));
    EXPECT_THAT(windows.calls,
                ElementsAre("notices", "gift", "request 179", "key conflict", "request 207", "expiring", "notices"));
}

TEST_F(PopupQueueTest, AGiftBoxOnAnotherPageWaitsForTheDeviceOrPurchasePageOnce) {
    queue.OnAgreements({});
    queue.QueueNoticePopups(false);
    queue.QueueNoticePopups(true);
    // Pages 4 and 3 are neither of the two that release the gift box, so the offer stays pending
    // through both.
    queue.SetCurrentPage(4);
    queue.OnGiftBoxOffer();
    queue.SetCurrentPage(3);
    EXPECT_THAT(windows.calls, ElementsAre("notices"));

    queue.SetCurrentPage(kBuyPage);
    queue.SetCurrentPage(kPadPage);
    queue.SetCurrentPage(kBuyPage);
    EXPECT_THAT(windows.calls, ElementsAre("notices", "gift", "request 179"));
    // Showing the gift and sending the request do not advance the stage; it moves on when
    // ShowFreeSpeed brings the reply.
    EXPECT_EQ(queue.Stage(), PopupStage::GiftBox);
}

TEST_F(PopupQueueTest, ATakenGiftAsksForNoFreeSpeedUp) {
    windows.buysGift = true;
    queue.OnAgreements({});
    queue.OnGiftBoxOffer();
    EXPECT_THAT(windows.calls, ElementsAre("gift"));
}

TEST_F(PopupQueueTest, AFreeSpeedUpGrantWaitsForTheDevicePageAndComesOnce) {
    queue.SetSpeedSwitch(true);
    queue.SetCurrentPage(kBuyPage);
    RunToFreeSpeed(true);
    EXPECT_EQ(queue.Stage(), PopupStage::FreeSpeed);
    // The gift offer made on the purchase page shows nothing at once, and the grant then takes
    // over the turn, so "gift" is missing from the later list as well.
    EXPECT_THAT(windows.calls, ElementsAre("agreements", "advert", "notices"));

    queue.SetCurrentPage(kPadPage);
    queue.SetCurrentPage(kBuyPage);
    queue.SetCurrentPage(kPadPage);
    EXPECT_THAT(windows.calls,
                ElementsAre("agreements", "advert", "notices", "free speed", "key conflict", "request 207"));
}

TEST_F(PopupQueueTest, AGrantWithoutItsWindowHoldsUpNothingOnAnotherPage) {
    // If the window cannot be shown, waiting for the device page would be pointless, so the queue
    // goes straight on to the key conflict although the purchase page is open.
    windows.freeSpeedWindow = false;
    queue.SetSpeedSwitch(true);
    queue.SetCurrentPage(kBuyPage);
    RunToFreeSpeed(true);
    EXPECT_EQ(queue.Stage(), PopupStage::KeyConflict);
    EXPECT_THAT(windows.calls, testing::Contains("request 207"));
}

TEST_F(PopupQueueTest, WithoutTheServerSwitchTheGrantIsPassedOver) {
    RunToFreeSpeed(true);
    EXPECT_EQ(queue.Stage(), PopupStage::KeyConflict);
    EXPECT_THAT(windows.calls, testing::Not(testing::Contains("free speed")));
}

TEST_F(PopupQueueTest, ExpiryDataOutsideItsTurnIsDropped) {
    // The series has not started, so the data is refused. The same call after RunToFreeSpeed is in
    // its turn and returns true, even with an empty list.
    EXPECT_FALSE(queue.ShowExpiringPads(Expiring()));
    RunToFreeSpeed();
    // An empty list ends the series; what comes later is not shown.
    EXPECT_TRUE(queue.ShowExpiringPads({.padNum = 0}));
    EXPECT_EQ(queue.Stage(), PopupStage::ExpiringOpen);
    EXPECT_FALSE(queue.ShowExpiringPads(Expiring()));
    EXPECT_THAT(windows.calls, testing::Not(testing::Contains("expiring")));
}

TEST_F(PopupQueueTest, TheDailyLimitCompletesTheSeriesWithoutTheDialog) {
    RunToFreeSpeed();
    windows.expiringAllowed = false;
    // The limit suppresses the dialog but not the step: the result is true and the stage is
    // Complete, as if it had been shown.
    EXPECT_TRUE(queue.ShowExpiringPads(Expiring(2)));
    EXPECT_EQ(queue.Stage(), PopupStage::Complete);
    EXPECT_THAT(windows.calls, testing::Not(testing::Contains("expiring")));
}

TEST_F(PopupQueueTest, ANewGrantShowsTheStoredExpiryDataAgain) {
    RunToFreeSpeed();
    queue.ShowExpiringPads(Expiring());
    windows.calls.clear();
    // A new grant reopens the end of a completed series. The expiry data is still stored, so the
    // dialog follows directly and "request 207" is absent.
    queue.ShowFreeSpeed(0, false);
    EXPECT_THAT(windows.calls, ElementsAre("key conflict", "expiring"));
}

TEST_F(PopupQueueTest, AGoneMainWindowShowsNothingMore) {
    queue.OnAgreements({});
    // The owner is gone but the lifetime token is still alive, so this covers the HasOwner answer
    // alone. Requests must stop as well as windows, hence the empty list.
    windows.owner = false;
    queue.QueueNoticePopups(true);
    queue.OnGiftBoxOffer();
    queue.ShowFreeSpeed(30, true);
    queue.ShowExpiringPads(Expiring());
    EXPECT_THAT(windows.calls, IsEmpty());
}

TEST_F(PopupQueueTest, ANewAccountKeepsNothingOfTheLastOne) {
    queue.SetSpeedSwitch(true);
    queue.ShowCloudDiskNotice(3, "旧账号的云盘");
    RunToFreeSpeed();
    queue.ShowExpiringPads(Expiring());
    queue.Reset();
    windows.calls.clear();

    EXPECT_EQ(queue.Stage(), PopupStage::None);
    // The grant is passed over because Reset also cleared the speed switch. The list ends with a
    // request instead of "expiring", which shows that the former account's data is gone too.
    RunToFreeSpeed(true);
    EXPECT_THAT(windows.calls,
                ElementsAre("agreements", "advert", "notices", "gift", "request 179", "key conflict", "request 207"));
}

// The main window may end inside the loop of a window that the queue opened, which then returns to a queue and a
// presenter that are gone. This queue lives in storage that outlasts it, so that whatever it touches later shows.
class QueueEndingUnder {
public:
    // The hook captures this object, and the queue lives inside its storage, so it must stay where
    // it was built; copying is therefore deleted.
    explicit QueueEndingUnder(std::string window) {
        m_windows.during = [this, window = std::move(window)](const std::string& shown) {
            if (shown == window)
                End();
        };
        m_queue = std::construct_at(reinterpret_cast<PopupQueue*>(m_storage.data()), m_windows);
    }
    ~QueueEndingUnder() {
        if (m_queue)
            std::destroy_at(m_queue);
    }
    QueueEndingUnder(const QueueEndingUnder&) = delete;
    QueueEndingUnder& operator=(const QueueEndingUnder&) = delete;

    // The whole series, step by step, until the queue has ended. The result of the step under which it ended.
    bool RunSeries() {
        m_queue->SetSpeedSwitch(true);
        m_queue->ShowCloudDiskNotice(1, "云盘");
        // Each step returns whether its caller would go on, and void steps count as false. The
        // notice step needs both calls: the first returns false for want of a list, and the second
        // then opens the window.
        const std::function<bool(PopupQueue&)> steps[] = {
            [](PopupQueue& queue) { return queue.OnAgreements({{.messageId = 1}}); },
            [](PopupQueue& queue) { return queue.ShowHomeAd({.sixSixPictureUrl = "https://x/ad.png"}, false); },
            [](PopupQueue& queue) { return queue.QueueNoticePopups(true) || queue.QueueNoticePopups(false); },
            [](PopupQueue& queue) { return queue.OnGiftBoxOffer(), false; },
            [](PopupQueue& queue) { return queue.ShowFreeSpeed(30, true), false; },
            [](PopupQueue& queue) { return queue.ShowExpiringPads(Expiring()), false; },
        };
        for (const auto& step : steps) {
            // The queue may be destroyed during this call, so the member pointer is read again
            // afterwards. End has set it to null by then, and no further step runs.
            const bool goesOn = step(*m_queue);
            if (!m_queue)
                return goesOn;
        }
        ADD_FAILURE() << "the series never ended";
        return false;
    }

    const std::vector<std::string>& Calls() const { return m_windows.calls; }
    // Nothing was written to the queue once it had ended.
    bool Untouched() const { return m_storage == m_left; }

private:
    // The order matters. The pointer is cleared as the queue is destroyed, then the token dies,
    // and the bytes are copied last, so that whatever the destructor writes is part of the
    // snapshot and only later writes make a difference.
    void End() {
        std::destroy_at(std::exchange(m_queue, nullptr));
        m_windows.lifetime.End();
        m_left = m_storage;
    }

    Recorder m_windows;
    // Raw bytes rather than a PopupQueue member: they remain readable after the queue has been
    // destroyed, which the final comparison needs.
    alignas(PopupQueue) std::array<std::byte, sizeof(PopupQueue)> m_storage{};
    std::array<std::byte, sizeof(PopupQueue)> m_left{};
    PopupQueue* m_queue = nullptr;
};

TEST(PopupQueueEnding, AQueueThatEndedUnderOneOfItsWindowsIsNotTouchedAgain) {
    for (const char* window :
         {"agreements", "advert", "notices", "gift", "free speed", "cloud disk", "key conflict", "expiring"}) {
        QueueEndingUnder queue(window);
        // False is required whichever window ended the queue: a true result would tell the caller
        // to carry on with the next step.
        EXPECT_FALSE(queue.RunSeries()) << window;
        // The window being last also proves that HasOwner was not called afterwards, since that
        // would have added its own entry.
        EXPECT_EQ(queue.Calls().back(), window);
        EXPECT_TRUE(queue.Untouched()) << window;
    }
}

} // namespace
