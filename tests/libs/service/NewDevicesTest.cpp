#include "service/api/NewDevices.h"
#include "ServiceTest.h"

namespace {

using testing::ElementsAre;

constexpr char kFullCodes[] = "imei,androidId,wifiMac,serial,phoneModel";

class NewDevices : public ServiceTest {
protected:
    NewDevices() : ServiceTest(3) { LogIn(); }

    int PadId(const std::string& padCode) const { return m_sim.Device(padCode)["padId"].asInt(); }
};

std::vector<std::string> Names(const MobileModelList& list) {
    std::vector<std::string> names;
    for (const MobileModeInfo& brand : list.brands)
        names.push_back(brand.brandName);
    return names;
}

} // namespace

TEST_F(NewDevices, ThePhoneTellsTheIdentityThatTheServiceHolds) {
    m_sim.ChangeDevice("PAD0002", R"({"imei": "860000000000002", "brandName": "华为"})");
    const Reply<PadDevicePhoneInfo> info = api::RequestPhoneInfo(PadId("PAD0002")).Run();
    ASSERT_TRUE(info.Ok()) << info.message;
    EXPECT_EQ(info->imei, "860000000000002");
    EXPECT_EQ(info->brandName, "华为");
    EXPECT_EQ(info->serial, m_sim.Device("PAD0002")["serial"].asString());
    EXPECT_EQ(m_sim.Requests(endpoint::kPhoneInfo.path).at(0)["padId"], std::to_string(PadId("PAD0002")));

    m_sim.Override(endpoint::kPhoneInfo.path, R"({"body": {"code": 0, "msg": "", "response": null}})");
    EXPECT_FALSE(api::RequestPhoneInfo(PadId("PAD0002")).Run().Ok()) << "no identity in the reply";
}

TEST_F(NewDevices, AChangeDrawsNewValuesForTheNamedCodesOnlyAndRestartsThePhones) {
    const Json::Value before = m_sim.Device("PAD0001");
    const std::string ids = std::to_string(PadId("PAD0001")) + "," + std::to_string(PadId("PAD0002"));
    const Reply<RenewReply> full = api::RequestRenewPadInfo(ids, kFullCodes, {"华为", "Mate 40 Pro", "HUAWEI"}).Run();
    ASSERT_TRUE(full.Ok()) << full.message;
    ASSERT_EQ(full->results.size(), 2u);
    const NewDeviceData& first = full->results[0];
    EXPECT_TRUE(first.Succeeded());
    EXPECT_EQ(first.padId, PadId("PAD0001"));
    EXPECT_NE(first.imei, before["imei"].asString());
    EXPECT_NE(first.wifiMac, before["wifiMac"].asString());
    EXPECT_EQ(first.modelName, "Mate 40 Pro");
    EXPECT_EQ(full->message, first.renewResult);
    const Json::Value after = m_sim.Device("PAD0001");
    EXPECT_EQ(after["imei"].asString(), first.imei);
    EXPECT_EQ(after["rebootStatus"], 1);

    const Json::Value sent = m_sim.Requests(endpoint::kRenewPadInfo.path).at(0);
    EXPECT_EQ(sent["padIds"], ids);
    EXPECT_EQ(sent["infoCodes"], kFullCodes);
    EXPECT_EQ(sent["reboot"], "1");
    EXPECT_EQ(sent["brandName"].asString() + "/" + sent["manufacturerName"].asString(), "华为/HUAWEI");

    // Without a chosen model none is sent, and only the serial changes.
    ASSERT_TRUE(api::RequestRenewPadInfo(std::to_string(PadId("PAD0001")), "serial", {}).Run().Ok());
    const Json::Value single = m_sim.Device("PAD0001");
    EXPECT_NE(single["serial"], after["serial"]);
    EXPECT_EQ(single["imei"], after["imei"]);
    EXPECT_FALSE(m_sim.Requests(endpoint::kRenewPadInfo.path).at(1).isMember("brandName"));
    EXPECT_FALSE(api::RequestRenewPadInfo("", kFullCodes, {}).Run().Ok()) << "no device";
}

TEST_F(NewDevices, ANoteworthyDeviceGivesTheMessageOfTheWholeReply) {
    m_sim.ChangeDevice("PAD0002", R"({"renewRefusal": {"status": 1, "text": "该云手机今日修改次数已用完"}})");
    m_sim.ChangeDevice("PAD0003", R"({"renewRefusal": {"status": 2, "text": "云手机维护中"}})");
    const std::string ids = base::Format("%d,%d,%d", PadId("PAD0003"), PadId("PAD0002"), PadId("PAD0001"));
    const Reply<RenewReply> reply = api::RequestRenewPadInfo(ids, "imei", {}).Run();
    ASSERT_TRUE(reply.Ok());
    EXPECT_TRUE(reply->hasNoteworthy);
    EXPECT_EQ(reply->message, "该云手机今日修改次数已用完");
    ASSERT_EQ(reply->results.size(), 3u);
    EXPECT_EQ(reply->results[0].renewStatus, 2);
    EXPECT_EQ(reply->results[0].imei, "") << "a refused device sends no identity";

    // Without one the first text that says something stands.
    const auto parsed = RenewReply::Parse(*base::ParseJson(
        R"([{"padId": 1, "renewStatus": 2, "renewResult": "", "padInfo": null},
            {"padId": 2, "renewStatus": 2, "renewResult": "失败"}, {"padId": 3, "renewResult": "成功"}, 7])"));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->message, "失败");
    EXPECT_FALSE(parsed->hasNoteworthy);
    EXPECT_EQ(parsed->results.size(), 3u);
    EXPECT_EQ(parsed->results[0].padId, 1) << "a null identity keeps the id and the result";
    for (const char* response : {"null", "{}", "\"x\""})
        EXPECT_FALSE(RenewReply::Parse(*base::ParseJson(response))) << response;
}

TEST_F(NewDevices, TheCatalogueHoldsEachDevicesOwnModelAndLeavesOutWhatCannotBeChosen) {
    m_sim.ChangeDevice("PAD0003", R"({"brandName": "一加", "modelName": "9 Pro"})");
    const Reply<MobileModelList> list = api::RequestMobileModelList().Run();
    ASSERT_TRUE(list.Ok()) << list.message;
    EXPECT_THAT(Names(list.value), ElementsAre("小米", "华为", "OPPO", "vivo", "一加", ""));
    EXPECT_EQ(list->brands[4].models.at(0).modelName, "9 Pro");
    for (const MobileModelItem& model : list->brands[0].models)
        EXPECT_NE(model.modelName, "无编号");

    const auto parsed = MobileModelList::Parse(*base::ParseJson(
        R"([{"brandId": "7", "brandName": "文字编号"}, {"brandId": 8, "brandName": "好", "models": 3},
            {"brandId": 9, "models": [{"modelId": 1.5}, {"modelId": 2, "modelName": "二"}]}])"));
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->brands.size(), 2u);
    EXPECT_TRUE(parsed->brands[0].models.empty());
    ASSERT_EQ(parsed->brands[1].models.size(), 1u);
    EXPECT_EQ(parsed->brands[1].models[0].modelName, "二");
}

TEST_F(NewDevices, ARestoreGivesTheRecordedIdentitiesBack) {
    Json::Value entry = base::JsonObject({{"padId", PadId("PAD0002")},
                                          {"imei", "861111111111111"},
                                          {"androidId", "00ff00ff00ff00ff"},
                                          {"wifiMac", "02:11:22:33:44:55"},
                                          {"serial", "SNRESTORED"},
                                          {"brandName", "vivo"},
                                          {"modelName", "X60"},
                                          {"manufacturerName", "vivo"}});
    Json::Value data = base::JsonObject({{"infoList", Json::arrayValue}, {"isReboot", 1}});
    data["infoList"].append(entry);
    const Reply<RenewReply> reply = api::RequestBatchUpdatePadInfo(base::WriteJson(data)).Run();
    ASSERT_TRUE(reply.Ok()) << reply.message;
    ASSERT_EQ(reply->results.size(), 1u);
    EXPECT_EQ(reply->results[0].serial, "SNRESTORED");
    const Json::Value device = m_sim.Device("PAD0002");
    EXPECT_EQ(device["imei"], "861111111111111");
    EXPECT_EQ(device["modelName"], "X60");
    EXPECT_EQ(device["rebootStatus"], 1);

    EXPECT_FALSE(api::RequestBatchUpdatePadInfo("{}").Run().Ok());
    m_sim.FailNext(endpoint::kBatchUpdatePadInfo.path, 1106002, "恢复失败");
    const Reply<RenewReply> failed = api::RequestBatchUpdatePadInfo(base::WriteJson(data)).Run();
    EXPECT_EQ(failed.message, "恢复失败");
    EXPECT_TRUE(failed->results.empty());
}
