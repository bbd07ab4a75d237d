/*
 * Checks where a reply goes: to a callback, as a record to a window, into the store, to the
 * current page, or nowhere once its owner has gone. Two Receiver windows, a page and a dialog,
 * collect the records posted to them, and the service host set by the fixture names the page as
 * the current one and counts revoked sessions. Requests sent with Send or PostTo finish later, so
 * tests call Drain before they look; Run returns the reply directly.
 */
#include "ServiceTest.h"
#include "base/MessagePayload.h"
#include "service/DataManager.h"
#include "service/ServiceHost.h"
#include "service/api/Pads.h"

#include <future>

using namespace result_code;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A window that keeps the records which are posted to it.
class Receiver {
public:
    Receiver() {
        SetWindowLongPtrW(Window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        // The pointer to this object is stored before the procedure is replaced, because
        // WindowProc relies on it for each result message.
        SetWindowLongPtrW(Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
    }

    HWND Window() const { return m_window.get(); }
    // Empties the list as it reads it, so a call reports what came since the one before.
    std::vector<int> TakeCodes() {
        std::vector<int> codes;
        std::ranges::transform(std::exchange(records, {}), std::back_inserter(codes), &OPERATION_DATA::code);
        return codes;
    }

    std::vector<OPERATION_DATA> records;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_PC_SERVICE_RESULT)
            return DefWindowProcW(window, message, wParam, lParam);
        auto* const self = reinterpret_cast<Receiver*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // The message owns the record behind wParam. It has to be taken exactly once here, or it
        // would leak.
        self->records.push_back(*base::TakeOwned<OPERATION_DATA>(wParam));
        return 0;
    }

    // Declared after records and so destroyed before it: no message can reach a list that is
    // already gone. A message-only window is never shown but still receives posted messages.
    base::UniqueWindow m_window{CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
};

class Delivery : public ServiceTest {
protected:
    Delivery() {
        SetServiceHost(
            {.currentPage = [this] { return m_page.Window(); }, .onSessionRevoked = [this] { ++m_revoked; }});
        LogIn();
    }

    // A request that holds on to the object for as long as its record lives.
    static Request<PadCountInfo> Holding(std::shared_ptr<int> object) {
        // The store function owns a reference, so the object's use count tells whether the request
        // and its record have been freed.
        return api::RequestPadCount().Store([object = std::move(object)](const PadCountInfo&) {});
    }

    Receiver m_page;
    Receiver m_dialog;
    base::Lifetime m_lifetime;
    std::atomic<int> m_revoked = 0;
};

} // namespace

TEST_F(Delivery, TheReplyReachesItsCallbackOrWindowOnTheUiThreadWithTheStoreFilled) {
    int stored = 0;
    api::RequestPadCount().Send(m_lifetime, [&](const Reply<PadCountInfo>& reply) {
        EXPECT_TRUE(CMessageWindow::instance().IsUiThread());
        EXPECT_EQ(reply->padCount, 12);
        // The value is read inside the callback, which proves that the store is filled before the
        // callback runs.
        stored = CDataManager::instance().GetPadCountInfo().padCount;
    });
    api::RequestPadStatistic().Tag("mine").WithoutStore().PostTo(m_dialog.Window());
    Drain();

    EXPECT_EQ(stored, 12);
    ASSERT_EQ(m_dialog.records.size(), 1u);
    const OPERATION_DATA& record = m_dialog.records[0];
    EXPECT_TRUE(record.Is(endpoint::kPadStatistic));
    EXPECT_EQ(record.tag, "mine");
    EXPECT_EQ(Reply<PadStatistics>(record)->onlineCount, 12);
    // The reply said 12, but WithoutStore kept it out of the session store, which still has 0.
    EXPECT_EQ(CDataManager::instance().GetPadStatistics().onlineCount, 0);
    EXPECT_THAT(m_page.records, IsEmpty());
}

TEST_F(Delivery, AReplyForAnOwnerThatIsGoneIsFreedAndDoesNothing) {
    const auto object = std::make_shared<int>();
    // The delay holds the replies back until the block below has ended and its window and lifetime
    // are gone.
    m_sim.Override(endpoint::kPadCount.path, R"({"delayMs": 200})");
    {
        const Receiver window;
        const base::Lifetime owner;
        Holding(object).PostTo(window.Window());
        Holding(object).Send(owner, [](const auto&) { ADD_FAILURE(); });
        Holding(object).Send(window.Window(), [](const auto&) { ADD_FAILURE(); });
    }
    Drain();
    EXPECT_EQ(Count(endpoint::kPadCount), 3u);
    // One reference is the test's own, so all three requests have let go of theirs.
    EXPECT_EQ(object.use_count(), 1);
}

TEST_F(Delivery, CodesThatEndTheSessionGoToTheCurrentPage) {
    const auto send = [&](int code, const std::function<void(Request<PadCountInfo>)>& how) {
        m_sim.FailNext(endpoint::kPadCount.path, code, "text");
        how(api::RequestPadCount());
        Drain();
        // Gives the records that reached the page and then the dialog. Both lists are emptied on
        // the way, so cases do not add up.
        return std::pair(m_page.TakeCodes().size(), m_dialog.TakeCodes().size());
    };
    int callbacks = 0;
    const auto toDialog = [&](auto request) { request.PostTo(m_dialog.Window()); };
    const auto toLoginDialog = [&](auto request) { request.AlsoPageCodes().PostTo(m_dialog.Window()); };
    const auto toPage = [&](auto request) { request.AlsoPageCodes().PostTo(m_page.Window()); };
    const auto toCallback = [&](auto request) { request.Send(m_lifetime, [&](const auto&) { ++callbacks; }); };

    using testing::Pair;
    EXPECT_THAT(send(kSessionExpired, toDialog), Pair(1, 0));
    // AlsoPageCodes lets the dialog have a code that would otherwise go to the page alone, as in
    // the case above. If the target is the page itself, as in the next case, it still gets one
    // record, not two.
    EXPECT_THAT(send(kMaintenance, toLoginDialog), Pair(1, 1));
    EXPECT_THAT(send(kSessionExpired, toPage), Pair(1, 0));
    EXPECT_THAT(send(kMustUpdate, toDialog), Pair(0, 1));
    EXPECT_THAT(send(kSessionExpired, toCallback), Pair(1, 0));
    // A code that stays with the dialog when one is the target goes to the page when the target is
    // a callback.
    EXPECT_THAT(send(kMustUpdate, toCallback), Pair(1, 0));
    // A revoked session is reported through the host's onSessionRevoked and reaches neither
    // window.
    EXPECT_THAT(send(kSessionRevoked, toCallback), Pair(0, 0));
    // The three requests with a callback each ran it, whatever else was done with the code.
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(m_revoked, 1);
}

TEST_F(Delivery, AMaintenanceNoticeCountsOnlyWithAllItsTexts) {
    // The notices differ in their link alone. With an empty one the reply has no notice at all,
    // while the "-" of the picture counts as a text.
    const auto noticeWith = [&](const std::string& link) {
        m_sim.Override(endpoint::kPadCount.path, R"({"body": {"code": -8888, "response": {"pictureMode": "0",
            "pictureUrl": "-", "content": "维护中", "buttonText": "好", "linkUrl": ")" +
                                                     link + R"("}}})");
        return api::RequestPadCount().Run().notice;
    };
    EXPECT_EQ(noticeWith("https://a.test/").value().content, "维护中");
    EXPECT_FALSE(noticeWith(""));
}

TEST_F(Delivery, WhatTheFormerUserAskedForReachesNeitherTheStoreNorThePage) {
    ASSERT_TRUE(api::RequestPadListWithPage(1).Run().Ok());
    // Both requests are made while the first user is logged in and sent after the second has come.
    // They keep the first user's identity, as the userId 10001 below shows.
    const auto list = api::RequestPadListWithPage(1);
    const auto count = api::RequestPadCount();
    CDataManager::instance().ClearUserInfo();
    LogIn("other");

    // An expired session of the former user must not send the new one away, so the page has to
    // stay without a record.
    m_sim.FailNext(endpoint::kPadCount.path, kSessionExpired, "expired");
    list.Send();
    count.PostTo(m_page.Window());
    Drain();
    EXPECT_EQ(m_sim.WaitForRequest(endpoint::kAllPadList.path, 2)["userId"], "10001");
    EXPECT_EQ(PadDataManager::instance().GetPadCount(), 0u);
    EXPECT_THAT(m_page.records, IsEmpty());
}

TEST_F(Delivery, StoppingAbortsTransfersAndFreesWhatIsPending) {
    const auto object = std::make_shared<int>();
    // Longer than the test may take.
    m_sim.Override(endpoint::kPadCount.path, R"({"delayMs": 600000, "times": 2})");
    Holding(object).Timeout(std::chrono::minutes(10)).PostTo(m_dialog.Window());
    Holding(object).PostTo(m_dialog.Window());
    // Run blocks its caller, so it needs a thread of its own while this one stops the service.
    auto blocked = std::async([] { return api::RequestPadCount().Timeout(std::chrono::minutes(10)).Run().code; });
    // Two requests have arrived by now, so StopAll has transfers to break off. The limit of ten
    // minutes is as long as the delay and cannot end them first.
    ASSERT_FALSE(m_sim.WaitForRequest(endpoint::kPadCount.path, 2).isNull());

    CServiceDataManage::instance().StopAll();
    EXPECT_EQ(blocked.get(), kAborted);
    EXPECT_EQ(object.use_count(), 1);

    api::RequestPadCount().PostTo(m_dialog.Window());
    Drain();
    // One kOk and nothing before it: the stopped requests left no record at the dialog, and the
    // service takes new requests after a stop.
    EXPECT_THAT(m_dialog.TakeCodes(), ElementsAre(kOk));
}
