#include "../shell/TestWindows.h"
#include "controls/RegisterControls.h"
#include "shell/MsgBoxes.h"
#include "usercenter/exchange/BatchExchangeDevUI.h"
#include "usercenter/exchange/ExchangeComUI.h"
#include "usercenter/lossless/LosslessCancelUI.h"
#include "usercenter/lossless/LosslessResultTipUI.h"

#include <chrono>

namespace {

using driver::Driver;
using test::User;

class ExchangeDialogs : public testing::Test {
protected:
    ExchangeDialogs() { RegisterControls(); }

    test::Dialog dialog;
    const HWND owner = dialog.GetHWND();
};

TEST_F(ExchangeDialogs, TheCancelBoxConfirmsOnlyByItsConfirmButton) {
    for (const auto& [button, confirms] : {std::pair{"confirm_btn", true}, {"cancel_btn", false}}) {
        const User user([button = button](const Driver& ui) {
            const Driver box = ui.InWindow("LossCancelTipUI");
            box.Wait("text=确定取消无损更换吗？取消后数据迁移将停止");
            box.SaveShot("lossless-cancel");
            box.Click(button);
        });
        LosslessCancelUI box(owner);
        box.DoModal();
        EXPECT_EQ(box.IsConfirmed(), confirms) << button;
    }
}

TEST_F(ExchangeDialogs, TheResultNoteSaysWhatBecameOfTheDevicesAndClosesByItself) {
    EXPECT_EQ(LosslessResultText(3, 1), "3 台成功，1 台失败，可在云手机页面查看状态");
    EXPECT_EQ(LosslessResultText(2, 0), "2 台成功，可在云手机页面查看状态");
    EXPECT_EQ(LosslessResultText(0, 4), "4 台失败，可在云手机页面查看状态");
    const User user([](const Driver& ui) {
        ui.InWindow("LosslessResultTipUI").WaitText("label", "1 台成功，可在云手机页面查看状态");
        ui.SaveShot("lossless-result");
    });
    const auto shown = std::chrono::steady_clock::now();
    LosslessResultTipUI(owner, 1, 0).DoModal();
    EXPECT_GE(std::chrono::steady_clock::now() - shown, std::chrono::milliseconds(2900));
}

TEST_F(ExchangeDialogs, SevenReasonsShowFiveRowsAndAClickTogglesOne) {
    std::vector<ExchangeReason> reasons;
    for (const char* text : {"卡顿", "闪退", "黑屏", "掉线", "发热", "耗电", "其他"})
        reasons.push_back({text, false});
    reasons[0].chosen = true;
    ExchangeComUI picker(owner);
    ASSERT_TRUE(picker.CreateWnd());
    EXPECT_FALSE(picker.Fill({100, 100}, 240, {}));
    ASSERT_TRUE(picker.Fill({100, 100}, 240, reasons));
    RECT rect{};
    GetWindowRect(picker.GetHWND(), &rect);
    EXPECT_EQ(rect.bottom - rect.top, picker.Scale(ExchangeComUI::kRowHeight * ExchangeComUI::kMostShown + 2));
    const User user([](const Driver& ui) {
        const Driver list = ui.InWindow("ExchangeComUI");
        list.Wait("text=闪退");
        list.SaveShot("exchange-reasons");
        list.Click("text=闪退");
    });
    picker.DoModal();
    EXPECT_EQ(picker.ReadChoice(reasons), "卡顿,闪退");
    EXPECT_TRUE(reasons[1].chosen);
}

TEST_F(ExchangeDialogs, TheBatchBoxWrapsItsTextAtTheGivenSize) {
    const int width = dialog.Scale(320);
    const User user([width](const Driver& ui) {
        const Driver box = ui.InWindow("BatchMsgBoxUI");
        box.Wait("lab_content");
        EXPECT_EQ(box.WaitWindow().rect.right - box.WaitWindow().rect.left, width);
        box.SaveShot("batch-box");
        box.Click("btn_ok");
    });
    ShowBatchMsgBox(owner, "批量清理后台已经提交，将在1-2分钟内完成，若未正常执行请进入设备内手动操作’点击确认关闭弹窗",
                    320, 200);
}

} // namespace
