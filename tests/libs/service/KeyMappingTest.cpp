#include "ServiceTest.h"
#include "service/api/Play.h"

namespace {

class KeyMappings : public ServiceTest {
protected:
    KeyMappings() { LogIn(); }
};

} // namespace

TEST_F(KeyMappings, AListThatIsNoJsonIsRefusedAndLeavesTheDevicesTheirKeys) {
    const std::string keys = R"([{"key":"W","x":0.5}])";
    ASSERT_TRUE(api::RequestSaveKeyMapping({700001, 700002}, keys).Run().Ok());

    for (const char* spoilt : {"", R"([{"key":"W","x":0.)", "W"}) {
        EXPECT_EQ(api::RequestSaveKeyMapping({700001, 700002}, spoilt).Run().code, result_code::kNotSendable) << spoilt;
    }
    EXPECT_EQ(Count(endpoint::kSaveKeyMapping), 1u);
    EXPECT_EQ(api::RequestKeyMappingList(700002).Run()->text, keys);
}
