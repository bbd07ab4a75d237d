// Activation codes that add and renew cloud phones, and the purchase records, with the real client.

#include "ShopTest.h"
#include "base/ClipBoard.h"
#include "base/Text.h"

using namespace test;
using testing::ElementsAre;

namespace {

// The whole path, as overrides and the exact comparison with the request log need it.
constexpr char kActivatePath[] = "/tsr/assets/post/activatePad";

class Codes : public ShopTest {
protected:
    // Numbers start at 1 and have three digits: "ADD" with a count of 120 gives ADD001 to ADD120,
    // without repeats.
    static std::vector<std::string> Names(const char* prefix, int count) {
        std::vector<std::string> names;
        for (int i = 1; i <= count; ++i)
            names.push_back(base::Format("%s%03d", prefix, i));
        return names;
    }

    // Makes the codes known to the simulator; one that is not added here is refused. In these
    // tests type 1 adds a device and type 2 renews one.
    void AddCodes(const std::vector<std::string>& codes, int activationType) const {
        simulator.Post("/sim/codes",
                       base::JsonObject({{"codes", base::ToJson(codes)}, {"activationType", activationType}}));
    }

    // The page comes up on its adding side even when the renewing side was showing, which a test
    // below uses to turn back.
    void OpenActivationPage() const {
        PostToMain(WM_PC_SHOW_ACTIVATION);
        ui.WaitSelected("ac_opt_buy_device");
    }

    // Pastes the codes into the input dialog and confirms them.
    void EnterCodes(const std::vector<std::string>& codes) const {
        std::string text;
        for (const std::string& code : codes)
            text += code + "\r\n";
        ui.Click("btn_add_authorization");
        // Bound to the window that shows the input field, so the wait at the end concerns this
        // dialog and not another of the same name.
        const driver::Driver input = ui.InWindow(ui.InWindow("AuthorizationInputUI").Wait("edit_data").window);
        ASSERT_TRUE(util::ClipBoard::SetClipBoardText(nullptr, text));
        // The click gives the field the focus, without which the paste would go elsewhere.
        input.Click("edit_data");
        input.Press("ctrl+v");
        input.Click("btn_ok");
        // Holds for a list of distinct codes. An empty list or a repeated code brings up a box
        // that has to be confirmed first.
        input.WaitNoWindow();
    }

    // Counts from the start of the test, so the numbers expected later include earlier commits.
    std::vector<Json::Value> Activations() const { return simulator.Requests("/assets/post/activatePad"); }
};

TEST_F(Codes, OneHundredAndTwentyCodesGoInThreeBatchesAndTheRefusedOnesAreCounted) {
    std::vector<std::string> codes = Names("ADD", 120);
    // Leaves out the last two, ADD119 and ADD120, which the service then refuses: 118 succeed and
    // 2 fail.
    AddCodes({codes.begin(), codes.end() - 2}, 1);
    LogInAsDemo();
    OpenActivationPage();
    EnterCodes(codes);
    ui.WaitText("label_item_cout", "激活码(120)");
    const size_t listsBefore = simulator.Requests("/pad/post/allPadList").size();

    ui.Click("btn_commit");
    ASSERT_TRUE(WaitFor([&] { return Activations().size() == 3; }));
    ui.WaitText("label_item_state", "激活状态(成功：118，失败：2)");
    std::vector<int64_t> sent;
    // Read from the simulator's raw log, because the time of arrival is needed besides the path.
    for (const Json::Value& request : simulator.Get("/sim/requests")) {
        if (request["path"].asString() == kActivatePath)
            sent.push_back(request["at"].asInt64());
    }
    // Fatal, since the gaps below index all three times.
    ASSERT_EQ(sent.size(), 3u);
    // The batches are spaced by at least a second, measured in milliseconds where they arrive.
    EXPECT_GE(sent[1] - sent[0], 1000);
    EXPECT_GE(sent[2] - sent[1], 1000);

    std::vector<size_t> sizes;
    for (const Json::Value& batch : Activations()) {
        sizes.push_back(util::StringU::Split(batch["activationCodes"].asString(), ",").size());
        EXPECT_EQ(batch["groupId"].asString(), "0");
        EXPECT_EQ(batch["activationType"].asString(), "1");
    }
    // 120 codes in batches of at most 50 leave 20 for the last, and the order shows that full
    // batches go first.
    EXPECT_THAT(sizes, ElementsAre(50, 50, 20));
    ASSERT_TRUE(WaitFor([&] { return simulator.Requests("/pad/post/allPadList").size() > listsBefore; }));
    ui.SaveShot("codes_added");

    ui.Click("btn_commit");
    // Rows that succeeded must be cleared before another commit. The count below stays at 3, so
    // nothing was sent.
    ConfirmBox("请先清空成功项的数据.");
    EXPECT_EQ(Activations().size(), 3u);
}

TEST_F(Codes, TheServiceMayAskForAPictureCodeAndTheInputRefusesNothingAndRepeats) {
    AddCodes({"P1", "P2"}, 1);
    LogInAsDemo();
    OpenActivationPage();

    ui.Click("btn_add_authorization");
    const driver::Driver input = ui.InWindow(ui.InWindow("AuthorizationInputUI").Wait("edit_data").window);
    input.Click("btn_ok");
    ConfirmBox("请输入激活码.");
    input.Type("edit_data", "P1,P2");
    input.Click("btn_ok");
    ConfirmBox("注：每行一个激活码");
    input.Type("edit_data", "P1\r\nP1\r\nP2");
    // The dialog counts lines as typed, repeats included. The repeat is dropped on confirming,
    // which is why the page then lists two codes.
    input.WaitText("label_count", "(总数：3)");
    input.SaveShot("codes_input");
    input.Click("btn_ok");
    ConfirmBox("有1条重复的数据，重复的数据不会添加到列表中，请确认!");
    input.WaitNoWindow();
    ui.WaitText("label_item_cout", "激活码(2)");

    // Makes the next activation fail with the answer that has the page ask for a picture code.
    simulator.FailNext(kActivatePath, 1102057, "图形验证码错误");
    ui.Click("btn_commit");
    ConfirmBox("图形验证码错误");
    const Json::Value picture = simulator.WaitForRequest("/resource/get/imageCode");
    EXPECT_EQ(picture["type"].asString(), "11");
    ui.Wait("vertify_img");
    ui.SaveShot("codes_picture");
    ui.Click("btn_commit");
    ConfirmBox("图形验证码不能为空!");
    // Still one request: the empty picture code was refused by the page itself.
    EXPECT_EQ(Activations().size(), 1u);

    // No answer at all: the devices may have been added all the same, so the list is loaded again.
    const size_t lists = simulator.Requests("/pad/post/allPadList").size();
    simulator.Override(kActivatePath, R"({"drop": true})");
    ui.Type("vertifycode_edit", simulator.PictureCode());
    ui.Click("btn_commit");
    ConfirmBox("抱歉，网络连接失败，请重试");
    ASSERT_TRUE(WaitFor([&] { return simulator.Requests("/pad/post/allPadList").size() > lists; }));
    EXPECT_EQ(Activations().size(), 2u);

    // A second press while a commit runs finds the button disabled. The answer waits until that has been seen.
    simulator.Override(kActivatePath, R"({"hold": true, "delayMs": 60000})");
    ui.Type("vertifycode_edit", simulator.PictureCode());
    ui.Click("btn_commit");
    ui.WaitEnabled("btn_commit", false);
    // Replacing the override with one that applies zero times ends the hold, so the answer comes
    // now and not after the minute.
    simulator.Override(kActivatePath, R"({"times": 0})");
    ui.WaitEnabled("btn_commit");
    // The refused, the dropped and the held commit make three; a press on the disabled button
    // would have added a fourth.
    EXPECT_EQ(Activations().size(), 3u);
    EXPECT_EQ(Activations().back()["verificationCode"].asString(), simulator.PictureCode());
    ui.WaitText("label_item_state", "激活状态(成功：2，失败：0)");
}

TEST_F(Codes, RenewalCodesFillTheRowsOfAGradeAndTheAnswersMarkThem) {
    AddCodes({"R1", "R2", "R3"}, 2);
    LogInAsDemo();
    OpenActivationPage();
    ui.Click("ac_opt_renew_device");
    ui.WaitSelected("option_vip");
    // The demo account's VIP devices are every third from the first.
    ui.WaitText("label_item_cout", "云手机名称(4)");
    std::vector<std::string> grades;
    for (const Json::Value& list : simulator.Requests("/pad/post/allPadList")) {
        // Only the lists loaded for renewal name a grade. The ordinary device list uses the same
        // path and is left out.
        if (list.isMember("padGrades"))
            grades.push_back(list["padGrades"].asString() + " " + list["padType"].asString());
    }
    EXPECT_THAT(grades, ElementsAre("1 ANDROID", "5 ANDROID", "6 ANDROID"));

    EnterCodes({"R1", "R2", "R3"});
    ui.WaitText("label_code_cout", "激活码(3)");
    // Each grade keeps its own codes: the other tab shows none, and the three are back on return.
    ui.Click("option_gvip");
    ui.WaitText("label_code_cout", "激活码(0)");
    ui.Click("option_vip");
    ui.WaitText("label_code_cout", "激活码(3)");

    // The answer comes while another tab shows, and marks the rows that were sent.
    const int64_t before = simulator.Device("PAD0001")["expireTime"].asInt64();
    simulator.Override(kActivatePath, R"({"hold": true, "delayMs": 60000})");
    ui.Click("btn_commit");
    simulator.WaitForRequest("/assets/post/activatePad");
    ui.Click("option_gvip");
    ui.WaitText("label_code_cout", "激活码(0)");
    simulator.Override(kActivatePath, R"({"times": 0})");
    // The commit is over while the other tab is still in front, whose counts must stay at zero.
    // The three successes belong to the tab that sent them.
    ui.WaitEnabled("btn_commit");
    ui.WaitText("label_item_state", "激活状态(成功：0，失败：0)");
    ui.Click("option_vip");
    ui.WaitText("label_item_state", "激活状态(成功：3，失败：0)");
    const Json::Value sent = Activations().back();
    EXPECT_EQ(sent["activationType"].asString(), "2");
    // A renewal names the devices as well as the codes, one for each of the three filled rows.
    EXPECT_EQ(util::StringU::Split(sent["userPadIds"].asString(), ",").size(), 3u);
    EXPECT_GT(simulator.Device("PAD0001")["expireTime"].asInt64(), before);
    ui.Wait("text=续费成功");
    ui.SaveShot("codes_renewed");

    // The picture code, once asked for, must be typed.
    ui.Click("btn_remove_success");
    ConfirmBox("已完成.");
    // Clearing the successes has made room for a new code. R9 was never added to the simulator,
    // but the next two answers are set by hand, so it is not judged.
    EnterCodes({"R9"});
    simulator.FailNext(kActivatePath, 1102007, "请输入图形验证码");
    ui.Click("btn_commit");
    ConfirmBox("请输入图形验证码");
    ui.Wait("vertify_img");
    ui.Click("btn_commit");
    ConfirmBox("验证码不能为空.");

    // No answer at all: the renewal may have happened, so the devices are loaded again.
    const size_t lists = simulator.Requests("/pad/post/allPadList").size();
    simulator.Override(kActivatePath, R"({"drop": true})");
    // Any text will do, as the answer is dropped; the field merely must not be empty.
    ui.Type("vertifycode_edit", "1234");
    ui.Click("btn_commit");
    ConfirmBox("未知原因，请稍后再试.");
    ASSERT_TRUE(WaitFor([&] { return simulator.Requests("/pad/post/allPadList").size() > lists; }));
}

// Another account logs in while a commit waits for its answer, which then tells the page nothing: the next account
// finds neither the former one's codes nor a commit that cannot end, and commits its own.
TEST_F(Codes, TheNextAccountFindsAnEmptyListThatItCanCommit) {
    // Both accounts' codes are valid, so an old code left in the list would have been committed
    // along with the new one and shown in the last check.
    AddCodes({"OLD1", "OLD2", "NEW1"}, 1);
    LogInAsDemo();
    OpenActivationPage();
    EnterCodes({"OLD1", "OLD2"});
    ui.WaitText("label_item_cout", "激活码(2)");
    SwitchAccountUnderAReply(kActivatePath, [&] { ui.Click("btn_commit"); });

    OpenActivationPage();
    ui.WaitText("label_item_cout", "激活码(0)");
    EnterCodes({"NEW1"});
    ui.Click("btn_commit");
    ui.WaitText("label_item_state", "激活状态(成功：1，失败：0)");
    EXPECT_EQ(Activations().back()["activationCodes"].asString(), "NEW1");
}

// Turning back to adding while the devices to renew load drops their answers, and the wait for them ends with it.
TEST_F(Codes, TurningBackWhileTheDevicesToRenewLoadEndsTheWaiting) {
    constexpr char kPadList[] = "/tsr/pad/post/allPadList";
    // Tells the lists asked for by grade from the ordinary ones on the same path, which the login
    // has already loaded.
    const auto gradeLists = [&] {
        return std::ranges::count_if(simulator.Requests("/pad/post/allPadList"),
                                     [](const Json::Value& list) { return list.isMember("padGrades"); });
    };
    LogInAsDemo();
    OpenActivationPage();
    // Set after the login, so the ordinary list arrives undisturbed. With -1 the hold lasts until
    // the override is replaced.
    simulator.Override(kPadList, R"({"hold": true, "delayMs": 60000, "times": -1})");
    ui.Click("ac_opt_renew_device");
    // One request and no more: with its answer held, the lists of the other grades have not been
    // asked for yet.
    ASSERT_TRUE(WaitFor([&] { return gradeLists() == 1; }));
    const driver::Driver waiting = ui.InWindow("Animation");
    // The waiting window must be seen first, or the wait for its end would succeed even if it had
    // never opened.
    waiting.WaitWindow();
    OpenActivationPage();
    simulator.Override(kPadList, R"({"times": 0})");
    waiting.WaitNoWindow();
}

class Orders : public ShopTest {
protected:
    driver::Driver OpenOrders() const {
        PostToMain(WM_PC_OPEN_ORDERS);
        return ui.InWindow(ui.InWindow("COrderListUI").Wait("tlay_main").window);
    }
};

TEST_F(Orders, AnOrderShowsItsPriceAndChinaTimeAndIsDeletedAfterAsking) {
    // The price is in hundredths, so 1990 reads 19.90. The time 0 is the epoch, midnight UTC,
    // which is 08:00:00 in China.
    simulator.Post("/sim/orders", *base::ParseJson(R"({"orders": [{"orderPrice": 1990, "orderTime": 0,
        "goodsName": "VIP 月卡", "orderItems": [{"padCode": "PAD0001", "orderStatus": 24,
        "orderStatusName": "开通成功"}]}]})"));
    LogInAsDemo();
    const driver::Driver records = OpenOrders();
    records.WaitText("lab_money", "19.90");
    records.WaitText("lab_time", "1970/01/01 08:00:00");
    records.WaitText("lab_phone", "PAD0001");
    records.SaveShot("orders");

    records.Click("btn_detail");
    records.WaitText("title_label", "订单详情");
    records.WaitText("lab_pad_name", "PAD0001");
    records.SaveShot("order_detail");
    records.Click("btn_back");
    records.WaitText("title_label", "购买记录");

    records.Click("btn_delete_record");
    ConfirmBox("是否确认删除此条购买记录？");
    const Json::Value deleted = simulator.WaitForRequest("/order/post/deleteOrders");
    EXPECT_EQ(deleted["orderIds"].asString(), "ORD00000001");
    EXPECT_EQ(deleted["isAll"].asString(), "0");
    ASSERT_TRUE(WaitFor([&] { return simulator.Requests("/order/post/findOrders").size() >= 3; }));
    // The only order is gone, so the empty list offers the button that leads to buying.
    records.Wait("btn_skip_buy");
}

TEST_F(Orders, ManyOrdersComePageByPageAsTheListIsWheeledToItsEnd) {
    // At 100 to a page, 250 orders make three pages: 100, 100 and 50.
    simulator.Post("/sim/orders", base::JsonObject({{"count", 250}}));
    LogInAsDemo();
    const driver::Driver records = OpenOrders();
    records.Wait("lab_order");
    const auto pages = [&] {
        size_t count = 0;
        for (const Json::Value& request : simulator.Requests("/order/post/findOrders"))
            count += request["orderBizTypes"].isNull() ? 1 : 0;
        return count;
    };
    ASSERT_TRUE(WaitFor([&] { return pages() == 1; }));
    // Wheeled on and on at the end of the list, it asks for one page at a time.
    const auto wheelUntil = [&](size_t count, std::chrono::milliseconds limit = 2 * kPatience) {
        return WaitFor(
            [&] {
                // The wheel turns inside the condition, so each poll scrolls again until enough
                // pages have been asked for.
                records.Wheel("pad_list", -100);
                return pages() >= count;
            },
            limit);
    };
    // The second page comes late, and wheels meanwhile ask for nothing more.
    simulator.Override("/tsr/order/post/findOrders", R"({"delayMs": 8000})");
    ASSERT_TRUE(wheelUntil(2));
    // The second request has arrived but its answer is eight seconds away, so these wheels fall
    // within the wait and the count must stay at 2.
    records.Wheel("pad_list", -5);
    records.Wheel("pad_list", -5);
    EXPECT_EQ(pages(), 2u);
    ASSERT_TRUE(wheelUntil(3));
    // The page size stays the same for the last page, though only 50 orders remain for it.
    EXPECT_EQ(simulator.Requests("/order/post/findOrders").back()["pageSize"].asString(), "100");
    // The service has no more.
    EXPECT_FALSE(wheelUntil(4, std::chrono::seconds(3)));
}

} // namespace
