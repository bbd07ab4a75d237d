// The boxes that only a group of windows or a recording opens, each on a UI thread of its own.
#include "base/Handles.h"
#include "driver/Driver.h"
#include "popups/QPSelMsgBoxWnd.h"
#include "widgets/SaveMacroMsgBoxUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>

using namespace playkit;
using SaveBox = widgets::CSaveMacroMsgBoxUI;

namespace {

// `setUp` comes before the box is shown.
auto RunSaveBox(
    SaveBox::Page page, std::function<void(SaveBox&)> setUp = [](SaveBox&) {}) {
    // Box is made, set up and run on the new thread, since Run holds its thread until the box ends
    // while the test's thread plays the user. Both captures are copies because they outlive this
    // call. The caller has to keep the future: the destructor of one from std::async waits for the
    // thread, so a dropped future would block before any click could come.
    return std::async(std::launch::async, [page, setUp] {
        SaveBox box(nullptr, page);
        setUp(box);
        const SaveBox::Result result = box.Run();
        // The name is read after Run and before the box goes out of scope; result and name travel
        // together so that a test can take either.
        return std::pair(result, box.GetName());
    });
}

// An owner that has one scheme, "每日任务".
LRESULT CALLBACK OwnerOfOneScheme(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The question comes as a pointer to the name in wParam, and the answer goes out through the
    // int that lParam points to: 1 for a name that is taken, 0 for a free one. The return value
    // carries no answer.
    if (message != SaveBox::kSchemeNameExists)
        return DefWindowProcW(window, message, wParam, lParam);
    *reinterpret_cast<int*>(lParam) = *reinterpret_cast<const std::string*>(wParam) == "每日任务" ? 1 : 0;
    return 0;
}

} // namespace

TEST(PlayBoxes, ARecordingNeedsANameThatCanBeAFileName) {
    // No check of the caller's: the box refuses these of itself.
    auto outcome = RunSaveBox(SaveBox::Page::RecordName);
    const driver::Driver ui;
    constexpr const char* kNoFileName = R"(录屏名称不能含有 \ / : * ? " < > | 等字符)";
    // Blanks alone count as no name. The others break file name rules: a separator, a wildcard, a
    // dot at the end, and CON, which Windows reserves for a device. A refusal leaves the box open,
    // so each round goes on in the same field.
    for (const auto& [name, complaint] :
         {std::pair{"  ", "请输入录屏名称"}, std::pair{"a/b", kNoFileName}, std::pair{"a\\b", kNoFileName},
          std::pair{"任务?", kNoFileName}, std::pair{"任务.", kNoFileName}, std::pair{"CON", kNoFileName}}) {
        SCOPED_TRACE(name);
        ui.Type("edit_name_record", name);
        ui.Click("btn_record_name_ok");
        ui.WaitText("lab_tip", complaint);
    }
    ui.SaveShot("play-record-name");
    ui.Type("edit_name_record", "每日任务");
    // Enter has to do what the OK button does. The get() that follows waits for the box's thread,
    // so it returns only if the name was taken.
    ui.Press("enter");
    EXPECT_EQ(outcome.get().second, "每日任务");
}

TEST(PlayBoxes, ARecordingNameThatTheCheckRefusesIsNotTaken) {
    auto outcome = RunSaveBox(SaveBox::Page::RecordName, [](SaveBox& box) {
        // The check returns the complaint to show, and empty text lets the name pass: "fight" is
        // held back with its message in lab_tip, "fight2" ends the box.
        box.SetNameCheck([](const std::string& name) { return name == "fight" ? "该录屏名称已存在" : ""; });
    });
    const driver::Driver ui;
    ui.Type("edit_name_record", "fight");
    ui.Click("btn_record_name_ok");
    ui.WaitText("lab_tip", "该录屏名称已存在");
    ui.Type("edit_name_record", "fight2");
    ui.Click("btn_record_name_ok");
    EXPECT_EQ(outcome.get().second, "fight2");
}

TEST(PlayBoxes, SavingASchemeGoesOnToItsName) {
    // One Run covers both pages: the box opens on the prompt, btn_save_return leads to the name
    // field, and the result at the end is Save together with the name typed there.
    auto outcome = RunSaveBox(SaveBox::Page::SavePrompt);
    const driver::Driver ui;
    ui.Wait("btn_return");
    ui.SaveShot("play-save-prompt");
    ui.Click("btn_save_return");
    ui.Wait("edit_name");
    ui.SaveShot("play-scheme-name");
    ui.Click("btn_ok");
    ui.Wait("text=请输入方案名称");
    // Here a complaint opens as a message with a button of its own, unlike lab_tip on the
    // recording page, so it is closed before the next name is typed.
    ui.Click("yes_button");
    ui.Type("edit_name", "方案:一");
    ui.Click("btn_ok");
    ui.Wait(R"(text=方案名称不能含有 \ / : * ? " < > | 等字符)");
    ui.Click("yes_button");
    ui.Type("edit_name", "方案一");
    ui.Click("btn_ok");
    EXPECT_EQ(outcome.get(), std::pair(SaveBox::Result::Save, std::string("方案一")));
}

TEST(PlayBoxes, ASchemeNameThatTheOwnerHasIsRefused) {
    auto outcome = std::async(std::launch::async, [] {
        const WNDCLASSW type{.lpfnWndProc = OwnerOfOneScheme, .lpszClassName = L"OwnerOfOneScheme"};
        RegisterClassW(&type);
        // The owner is made on the box's thread and declared before the box, so it is destroyed
        // after it and can answer for as long as the box asks.
        const base::UniqueWindow owner(CreateWindowW(type.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300,
                                                     nullptr, nullptr, nullptr, nullptr));
        SaveBox box(owner.get(), SaveBox::Page::SchemeName);
        box.Run();
        return box.GetName();
    });
    const driver::Driver ui;
    ui.Type("edit_name", "每日任务");
    ui.Click("btn_ok");
    ui.Wait("text=该方案名称已存在");
    ui.Click("yes_button");
    ui.Type("edit_name", "每日任务二");
    ui.Click("btn_ok");
    EXPECT_EQ(outcome.get(), "每日任务二");
}

TEST(PlayBoxes, TheClosingQuestionAndTheVersionNoticeEndWithTheirButtons) {
    {
        // The inner block ends the first box and its driver before the second box opens. get() has
        // by then waited for the first thread, so the driver below can't meet the old window.
        auto outcome = RunSaveBox(SaveBox::Page::ClosePrompt);
        const driver::Driver ui;
        ui.Wait("text=是否保存宏方案并关闭宏方案’");
        ui.SaveShot("save-box-close");
        ui.Click("btn_cancer");
        EXPECT_EQ(outcome.get().first, SaveBox::Result::Cancelled);
    }
    auto outcome = RunSaveBox(SaveBox::Page::VersionNotice, [](SaveBox& box) { box.SetVersion("v1.2.3"); });
    const driver::Driver ui;
    ui.WaitText("lab_content", "v1.2.3");
    ui.SaveShot("save-box-version");
    ui.Click("btn_normal_ok");
    EXPECT_EQ(outcome.get().first, SaveBox::Result::Confirmed);
}

TEST(PlayBoxes, AQuestionHasItsOwnTitleAndConfirmCaption) {
    auto outcome = RunSaveBox(SaveBox::Page::Prompt, [](SaveBox& box) {
        // The order is title, question, caption of the confirming button. That button is the same
        // btn_normal_ok that ends the version notice, and it gives Confirmed here too.
        box.SetNormalText("删除账号", "是否确认删除此账号？删除后需重新登录才能再次切换到该账号。", "删除");
    });
    const driver::Driver ui;
    ui.WaitText("lab_title", "删除账号");
    ui.SaveShot("save-box-question");
    ui.Click("btn_normal_ok");
    EXPECT_EQ(outcome.get().first, SaveBox::Result::Confirmed);
}

TEST(PlayBoxes, ADismissedQuestionStillTellsItsOption) {
    auto outcome = std::async(std::launch::async, [] {
        return QPSelMsgBoxWnd(nullptr).Ask("关闭主控云机", "关闭主控时，将同时关闭非主控云机", "确认");
    });
    const driver::Driver ui;
    ui.Click("opt_sel");
    ui.SaveShot("play-close-group");
    // Esc declines the question but keeps the tick set by opt_sel: confirmed is false while
    // neverAgain is true. The two fields say different things, so a caller can't take one from the
    // other.
    ui.Press("esc");
    const QPSelMsgBoxWnd::Answer answer = outcome.get();
    EXPECT_FALSE(answer.confirmed);
    EXPECT_TRUE(answer.neverAgain);
}
