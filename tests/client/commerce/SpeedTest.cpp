// The speed-up page's question about a free package, against the simulator, when another account takes over.
#include "../../libs/service/ServiceTest.h"
#include "../shell/TestWindows.h"
#include "commerce/cashier/SpeedUI.h"
#include "controls/RegisterControls.h"
#include "service/CommonDataHelper.h"

namespace {

constexpr char kFind[] = "/tsr/resource/post/findFreeAccelerator";
constexpr char kClaim[] = "/resource/post/receiveFreeAcceleratorNotify";

// The main window as the page sees it, counting what the page tells it. The note of a claim is not shown.
struct Owner : test::Dialog {
    int ended = 0;
    int claimed = 0;
    bool waiting = false;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_PC_SHOW_WAITING:
            waiting = wParam == 1;
            break;
        case WM_PC_FREE_SPEED_CLAIMED:
            ++ended;
            break;
        case WM_PC_FREE_SPEED_RECEIVED:
            ++claimed;
            return 0;
        default:
            break;
        }
        return Dialog::HandleMessage(message, wParam, lParam);
    }
};

class FreeSpeed : public ServiceTest {
protected:
    FreeSpeed() {
        RegisterControls();
        m_sim.SetKnobs(R"({"freeAccelerator": {"acceleratorTime": 90, "receiveStatus": 1}})");
        LogIn("demo");
        speed = owner.AddChildControl<SpeedUI>("root");
        // The first question waits at the service.
        m_sim.Override(kFind, R"({"hold": true, "delayMs": 60000})");
        Show();
        m_sim.WaitForRequest(kFind);
    }

    // As the pop-up's button does: the service is asked at once. The user goes on to another page, so that no
    // browser is made for the page.
    void Show() const {
        speed->ShowCefWebView(true, true, false, CommonDataHelper::GetSpeedPageUrl());
        speed->ShowCefWebView(false, false, false, {});
    }

    Owner owner;
    SpeedUI* speed = nullptr;
};

// The switch drops the first account's question before its reply has come.
TEST_F(FreeSpeed, AQuestionThatASwitchLeftUnansweredLetsTheNextAccountAskAndClaim) {
    speed->ResetState();
    CServiceDataManage::instance().StopAll();
    CServiceDataManage::instance().Init();
    LogIn("other");
    Show();
    ASSERT_TRUE(test::WaitFor([&] { return owner.claimed == 1; }));
    EXPECT_EQ(m_sim.Requests(kFind).size(), 2u);
    EXPECT_EQ(m_sim.Requests(kClaim).size(), 1u);
    EXPECT_EQ(owner.ended, 1);
    EXPECT_FALSE(owner.waiting);
}

// The first account's reply was already on its way: it comes while the next account's question waits behind it.
TEST_F(FreeSpeed, AReplyToTheFormerAccountEndsNothingOfTheNextAccountsQuestion) {
    speed->ResetState();
    LogIn("other");
    Show();
    m_sim.Override(kFind, R"({"times": 0})");
    ASSERT_TRUE(test::WaitFor([&] { return owner.claimed == 1; }));
    EXPECT_EQ(m_sim.Requests(kFind).size(), 2u);
    EXPECT_EQ(m_sim.Requests(kClaim).size(), 1u);
    EXPECT_EQ(owner.ended, 1) << "the former account's reply ended the question";
    EXPECT_FALSE(owner.waiting);
}

} // namespace
