// The client's own players against the simulator's phones, with a main window that keeps what they tell it.
#include "../../libs/service/ServiceTest.h"
#include "../shell/TestWindows.h"
#include "players/PlayerRegistry.h"
#include "service/api/Pads.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using Ends = std::vector<std::pair<unsigned, int>>;

// Keeps the ends that the players tell it, as player id and pad id.
class MainPage : public test::Plain<CPageBaseUI> {
public:
    explicit MainPage(Ends& ends) : Plain(PageId::Main), m_ends(ends) {}

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_PC_PLAYER_DISCONNECTED)
            m_ends.emplace_back(static_cast<unsigned>(wParam), static_cast<int>(lParam));
        return Plain::HandleMessage(message, wParam, lParam);
    }

private:
    Ends& m_ends;
};

class Players : public ServiceTest {
protected:
    Players() {
        pages.SetPageFactory(PageId::Main, [this] { return std::make_unique<MainPage>(m_ends); });
        LogIn();
    }
    ~Players() override { pages.CloseAllPages(); }

    void SetUp() override {
        ASSERT_TRUE(pages.ShowPage(PageId::Main));
        ASSERT_TRUE(api::RequestPadListWithPage(1).Run().Ok());
    }

    static PadInfo Pad(const std::string& padCode) { return PadDataManager::instance().FindByPadCode(padCode).value(); }

    void SetTransports(const std::string& padCode, const char* state) const {
        for (const int transport : {1, 2, 3}) {
            m_sim.Post("/sim/devices/" + padCode + "/events",
                       base::JsonObject({{"kind", "transport"}, {"transport", transport}, {"state", state}}));
        }
    }

    Ends TakeEnds() {
        test::PumpMessages();
        return std::exchange(m_ends, {});
    }

    CPageManage& pages = CPageManage::instance();

private:
    Ends m_ends;
};

TEST_F(Players, APreviewThatFailsTellsWhichPlayerEndedAndOneCancelledWhileItConnectsTellsNothing) {
    // A refused connection fails at once; one whose queue is full waits for an answer until it is cancelled.
    SetTransports("PAD0001", "down");
    SetTransports("PAD0002", "full");
    const PadInfo refused = Pad("PAD0001");
    const PadInfo waiting = Pad("PAD0002");
    ASSERT_FALSE(refused.userCaptureControlCode.empty());

    YunPlayer failing(refused, UIType::Capture);
    failing.Start();
    EXPECT_THAT(TakeEnds(), ElementsAre(Pair(failing.getId(), refused.padId)));

    YunPlayer cancelled(waiting, UIType::Capture);
    std::atomic<bool> returned = false;
    std::jthread starting([&] {
        cancelled.Start();
        returned = true;
    });
    EXPECT_FALSE(test::WaitFor([&] { return returned.load(); }, 500ms));
    cancelled.Cancel();
    ASSERT_TRUE(test::WaitFor([&] { return returned.load(); }));
    EXPECT_THAT(TakeEnds(), IsEmpty());
}

TEST_F(Players, OnlyTheDevicesPresentPlayerIsRemovedByItsId) {
    SetTransports("PAD0001", "full");
    const PadInfo pad = Pad("PAD0001");
    PlayerRegistry previews(UIType::Capture);
    previews.AddPlayer(pad);
    const unsigned former = previews.GetPlayer(pad.padId)->getId();
    previews.RemovePlayer(pad.padId);
    previews.AddPlayer(pad);
    const unsigned present = previews.GetPlayer(pad.padId)->getId();

    EXPECT_FALSE(previews.RemovePlayer(pad.padId, former));
    EXPECT_FALSE(previews.RemovePlayer(pad.padId + 1, present));
    ASSERT_NE(previews.GetPlayer(pad.padId), nullptr);
    EXPECT_EQ(previews.GetPlayer(pad.padId)->getId(), present);

    EXPECT_TRUE(previews.RemovePlayer(pad.padId, present));
    EXPECT_EQ(previews.GetPlayer(pad.padId), nullptr);
    EXPECT_TRUE(test::WaitFor([&] { return !previews.IsClosing(); }));
    EXPECT_THAT(TakeEnds(), IsEmpty());
}

} // namespace
