// The auto-renewal contracts as a window, against the simulator's contracts.
#include "../../libs/service/ServiceTest.h"
#include "../shell/TestWindows.h"
#include "commerce/renewal/RenewalPayUI.h"
#include "telemetry/Report.h"

namespace {

struct Contracts : ServiceTest {
    // The window reports its showing.
    ~Contracts() override { util::Report::instance().Stop(); }
};

// A contract that is neither on nor off, as one being signed, is offered to be switched on, and is.
TEST_F(Contracts, OnlyAContractThatIsOnIsCancelled) {
    m_sim.SetKnobs(R"({"contractSigning": false,
                       "contracts": [{"id": "C7", "padName": "云手机07", "status": 2, "payType": 0,
                                      "leftTime": "0", "padGrade": "1", "padType": "Android"}]})");
    LogIn();
    const test::User user([&](const driver::Driver& ui) {
        const driver::Driver contracts = ui.InWindow(ui.Wait("renewal_list").window);
        contracts.WaitText("renewal_btn", "开启自动续费");
        contracts.Click("renewal_btn");
        EXPECT_EQ(m_sim.WaitForRequest("/contractPadOperation")["action"].asString(), "activate");
        contracts.WaitText("renewal_btn", "取消自动续费");
        contracts.Click("close_btn");
    });
    RenewalPayUI(nullptr, {}).DoModal();
}

} // namespace
