#include "ServiceTest.h"
#include "service/CommonDataHelper.h"
#include "support/HostFiles.h"

namespace {

class CustomerService : public ServiceTest {
protected:
    CustomerService() { LogIn(); }
};

} // namespace

TEST_F(CustomerService, OpensItsPageOnlyOnceNobodyWaitsInFront) {
    const size_t opened = test::OpenedLinks().size();
    m_sim.SetKnobs(R"({"kefuQueue": 3})");
    CommonDataHelper::OpenKeFu();
    ASSERT_TRUE(test::WaitFor([&] { return Count(endpoint::kKefuApply) == 1; }));
    Drain();
    EXPECT_EQ(Count(endpoint::kKefuAuthCode), 0u);
    EXPECT_EQ(test::OpenedLinks().size(), opened);

    m_sim.SetKnobs(R"({"kefuQueue": 0})");
    CommonDataHelper::OpenKeFu();
    ASSERT_TRUE(test::WaitFor([&] { return test::OpenedLinks().size() > opened; }));
    EXPECT_EQ(Count(endpoint::kKefuAuthCode), 1u);
}
