// The personal centre in a plain host, where the file dialog's seam can be given a picture.
#include "AccountTest.h"
#include "account/centre/PersonalCenter.h"
#include "account/centre/ProfilePage.h"
#include "account/form/AccountRows.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Handles.h"
#include "controls/RegisterControls.h"
#include "driver/Driver.h"
#include "service/api/User.h"
#include "support/TempFolder.h"

#include <thread>

namespace {

using driver::Driver;

class CentreWindow : public AccountTest {
protected:
    CentreWindow() {
        RegisterControls();
        RegisterAccountControls();
    }
    ~CentreWindow() override { CPersonalCenter_TableInfo::SetPicturePicker({}); }

    void Drive(const std::function<void()>& script) {
        CPensonalCenter window(nullptr);
        const std::jthread user([&, uiThread = GetCurrentThreadId()] {
            try {
                script();
                ui.InWindow("CPensonalCenter").Click("btn_close");
                ui.WaitNoWindow();
            } catch (const std::exception& failure) {
                ADD_FAILURE() << failure.what();
                PostThreadMessageW(uiThread, WM_QUIT, 0, 0);
            }
        });
        window.DoModal();
    }

    void AnswerBox(const std::string& text) const {
        const Driver box = ui.InWindow(ui.InWindow("MsgBox").Wait("text=" + text).window);
        box.Click("yes_button");
        box.WaitNoWindow();
    }

    const Driver ui = Driver().InProcess(GetCurrentProcessId());
    test::TempFolder m_folder;
};

} // namespace

TEST_F(CentreWindow, AChosenPictureGoesWithTheNicknameUnlessItIsTooLargeOrUnreadable) {
    ASSERT_EQ(LogIn("demo", "demo1234"), LoginOutcome::LoggedIn);
    const std::string large = m_folder.File("large.png");
    const std::string locked = m_folder.File("locked.png");
    const std::string small = m_folder.File("头像.png");
    ASSERT_TRUE(base::WriteFileSafe(large, std::string((1 << 20) + 1, 'p')));
    ASSERT_TRUE(base::WriteFileSafe(locked, "PNG-IN-USE"));
    ASSERT_TRUE(base::WriteFileSafe(small, "PNG-OF-THE-USER"));
    // Another program holds it open and lets nobody read it.
    const auto holder =
        base::AdoptFile(CreateFileW(U2W(locked).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(holder);
    const std::array chosen{large, locked, small};
    std::atomic<size_t> picks = 0;
    CPersonalCenter_TableInfo::SetPicturePicker([&](HWND) { return std::optional(chosen.at(picks++)); });

    Drive([&] {
        const Driver centre = ui.InWindow("CPensonalCenter");
        centre.WaitText("name_edit", "演示用户");
        centre.Click("btn_header_image");
        AnswerBox("头像不能大于1M!");
        centre.Click("btn_header_image");
        centre.Click("btn_save_info");
        AnswerBox("本地文件不存在或不可访问");
        centre.Click("btn_header_image");
        centre.Click("btn_save_info");
        AnswerBox("修改成功");
    });
    EXPECT_EQ(picks, chosen.size());
    const Json::Value form = m_sim.WaitForRequest("/updateUserData.html");
    EXPECT_EQ(form["imageFile"].asString(), "PNG-OF-THE-USER");
    ASSERT_TRUE(api::RequestFindUser().Run().Ok());
    const std::string url = User().imageUrl;
    EXPECT_NE(url.find("/sim/avatar?"), std::string::npos);
    const Reply<Picture> picture = api::RequestUserHeadImage().Run();
    ASSERT_TRUE(picture.Ok()) << picture.message;
    EXPECT_EQ(picture->bytes, "PNG-OF-THE-USER");
}
