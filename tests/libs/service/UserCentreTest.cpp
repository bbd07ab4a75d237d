#include "service/api/UserCentre.h"
#include "ServiceTest.h"
#include "service/DataManager.h"

namespace {

class UserCentre : public ServiceTest {
protected:
    void SetUp() override { LogIn(); }

    static UserInfo User() { return CDataManager::instance().GetUserInfo(); }
};

} // namespace

TEST_F(UserCentre, APasswordChangeNeedsTheOldOne) {
    const Reply<> wrong = api::RequestUpdatePassword("nope1234", "abcd1234").Run();
    EXPECT_FALSE(wrong.Ok());
    ASSERT_TRUE(api::RequestUpdatePassword("demo1234", "abcd1234").Run().Ok());
    EXPECT_TRUE(TryPassword("demo", "abcd1234").Ok());
    EXPECT_FALSE(TryPassword("demo", "demo1234").Ok());
}

TEST_F(UserCentre, TheProfileGoesAsAFormWithItsPicture) {
    ASSERT_TRUE(api::RequestUpdateUserData({.nickName = "新名字", .picture = "PNGBYTES", .pictureName = "头像.png"})
                    .Run()
                    .Ok());
    EXPECT_EQ(User().nickName, "新名字");
    const Json::Value form = m_sim.WaitForRequest("/updateUserData.html");
    EXPECT_EQ(form["imageFile"].asString(), "PNGBYTES");
    EXPECT_EQ(form["source"].asString(), "win");
    EXPECT_FALSE(form["sessionId"].asString().empty());

    const Reply<> large =
        api::RequestUpdateUserData({.nickName = "x", .picture = std::string(api::kMaxHeadPictureBytes + 1, 'p')}).Run();
    EXPECT_EQ(large.message, "头像不能大于1M!");
    EXPECT_EQ(api::RequestUpdateUserData({.nickName = "x", .picture = ""}).Run().message, "不能上传空文件!");
}

TEST_F(UserCentre, AnAddressIsBoundByItsMailedCodeAndUnbound) {
    ASSERT_TRUE(api::RequestPictureCode(picture_type::kBindEmail).Run().Ok());
    EXPECT_FALSE(api::RequestBindEmailCode("a@b.cn", "0000").Run().Ok());
    ASSERT_TRUE(api::RequestBindEmailCode("a@b.cn", m_sim.PictureCode()).Run().Ok());
    EXPECT_FALSE(api::RequestBindEmail("a@b.cn", "654321").Run().Ok());
    ASSERT_TRUE(api::RequestBindEmail("a@b.cn", "123456").Run().Ok());
    EXPECT_EQ(User().userEmail, "a@b.cn");

    ASSERT_TRUE(api::RequestUnbindEmailCode({}).Run().Ok());
    ASSERT_TRUE(api::RequestUnbindEmail("123456").Run().Ok());
    EXPECT_EQ(User().userEmail, "");
}
