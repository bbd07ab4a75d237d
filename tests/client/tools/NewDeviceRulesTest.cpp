#include "base/Files.h"
#include "base/IniFile.h"
#include "base/Json.h"
#include "newdevice/BrandModelPicker.h"
#include "newdevice/ChangeLimiter.h"
#include "newdevice/HistoryStore.h"
#include "newdevice/RenewBatches.h"
#include "newdevice/WindowHistory.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

NewDeviceRecord Record(const std::string& time, const std::string& padId, bool success, std::string imei = "86") {
    return {.success = success,
            .modifyTime = time,
            .imeiNumber = std::move(imei),
            .deviceCode = "PAD" + padId,
            .padId = padId,
            .result = success ? "成功" : "失败"};
}

std::vector<std::string> Ids(const std::vector<NewDeviceRecord>& records) {
    std::vector<std::string> ids;
    for (const NewDeviceRecord& record : records)
        ids.push_back(record.padId);
    return ids;
}

std::vector<std::string> Names(const std::vector<BrandModelPicker::Row>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row.name);
    return names;
}

} // namespace

TEST(HistoryStore, TheFileKeepsEveryStoredMemberAndLoadsWhatItCanOfADamagedOne) {
    NewDeviceRecord record = Record("2024.03.05 09:07:02", "500001", true, "861234500000001");
    record.bWiFiMac = false;
    record.phoneBrands = "小米";
    record.phoneType = "Mi 10";
    record.successCount = "3";
    const std::string text = HistoryStore::Format({record});
    const Json::Value json = *base::ParseJson(text);
    EXPECT_EQ(json[0]["Success"], 1);
    EXPECT_EQ(json[0]["PhoneBrands"], "小米");
    EXPECT_FALSE(json[0].isMember("successCount")) << "counts are not kept";

    const HistoryStore::Records read = HistoryStore::Parse(text + "\r\n\0garbage");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read[0].success);
    EXPECT_FALSE(read[0].bWiFiMac);
    EXPECT_TRUE(read[0].bImei);
    EXPECT_EQ(read[0].phoneType, "Mi 10");
    EXPECT_EQ(read[0].successCount, "");

    const HistoryStore::Records rest = HistoryStore::Parse(
        R"([{"Success": 1, "ModifyTime": "2024.3.5 9:7:2", "bImei": true}, {"IMEINumber": 86}, 5,
            {"Success": "1"}, {"Success": 0, "PadId": "7"}, {"Success": 4294967296, "PadId": "8"},
            {"Success": 1e10, "PadId": "9"}, {"Success": -3000000000}, {"Success": true}, {"Success": 1.0}])");
    ASSERT_EQ(rest.size(), 7u);
    EXPECT_TRUE(rest[0].bImei);
    EXPECT_FALSE(rest[0].bSerial) << "a flag that the file lacks is off";
    EXPECT_EQ(rest[1].padId, "7");
    EXPECT_EQ(rest[2].padId, "8");
    EXPECT_EQ(rest[3].padId, "9");
    for (size_t i = 1; i < 5; ++i)
        EXPECT_FALSE(rest[i].success) << "a number other than 1 is a failure, element " << i;
    EXPECT_TRUE(rest[5].success);
    EXPECT_TRUE(rest[6].success);
    for (const char* damaged : {"", "[{", "{}", "null", "\xFF"})
        EXPECT_TRUE(HistoryStore::Parse(damaged).empty()) << damaged;
}

TEST(HistoryStore, SavingReplacesTheFileAndAnEmptyHistoryLeavesItAlone) {
    const test::TempFolder folder;
    const std::string path = folder.File("history.json");
    HistoryStore store;
    EXPECT_FALSE(store.Save(path));
    EXPECT_FALSE(base::FileExists(path));
    store.Append(Record("2024.03.05 09:07:02", "1", true));
    ASSERT_TRUE(store.Save(path));
    EXPECT_EQ(HistoryStore::Read(path).size(), 1u);
    EXPECT_TRUE(HistoryStore::Read(folder.File("missing.json")).empty());
    EXPECT_THAT(HistoryStore::FilePath("a/b:c"), testing::EndsWith("new_devices_data_a_b_c.json"));
    EXPECT_EQ(HistoryStore::FilePath(""), "");
}

TEST(HistoryStore, BatchesAreNamedByTheirTimeAndTakeTheAnswersOfTheirDevices) {
    HistoryStore store;
    NewDeviceRecord imeiOnly = Record("2024.3.6 8:00:00", "1", false);
    imeiOnly.bAndroidId = false;
    store.Reset({Record("2024.03.05 09:07:02", "1", true), Record("2024.03.05 09:07:02", "2", false), imeiOnly,
                 Record("", "3", true)});
    EXPECT_THAT(store.Batches(), ElementsAre("2024.03.05 09:07:02", "2024.3.6 8:00:00"));
    EXPECT_EQ(store.Counts("2024.03.05 09:07:02").failures, 1);

    // A failed answer brings no identity: the record keeps its own.
    store.ApplyResult({.success = true, .modifyTime = "2024.03.05 09:07:02", .padId = "2", .result = "重试成功"});
    EXPECT_EQ(store.All()[1].imeiNumber, "86");
    EXPECT_EQ(store.All()[1].result, "重试成功");
    EXPECT_EQ(store.Counts("2024.03.05 09:07:02").successes, 2);
    NewDeviceRecord renewed = Record("2024.3.6 8:00:00", "1", true, "869999");
    renewed.deviceCode.clear();
    store.ApplyResult(renewed);
    EXPECT_EQ(store.All()[2].imeiNumber, "869999");
    EXPECT_EQ(store.All()[2].deviceCode, "PAD1");
    EXPECT_FALSE(store.All()[2].bAndroidId) << "the change asks for what it asked for";
    EXPECT_EQ(store.All()[0].imeiNumber, "86") << "another batch's record of the same device";

    // A failure in the details window keeps what the change had asked for.
    NewDeviceRecord failed = Record("2024.03.05 09:07:02", "1", false);
    failed.bImei = false;
    store.Replace(failed);
    EXPECT_FALSE(store.All()[0].success);
    EXPECT_TRUE(store.All()[0].bImei);

    store.SortByTime(true);
    EXPECT_THAT(Ids({store.All().begin(), store.All().end()}), ElementsAre("1", "1", "2", "3"));
    EXPECT_EQ(store.All()[0].modifyTime, "2024.3.6 8:00:00") << "a later day without leading zeros";
    store.SortByTime(false);
    EXPECT_EQ(store.All()[0].modifyTime, "") << "a text that is no time counts as the earliest";
    EXPECT_EQ(store.All()[1].padId, "1");
    EXPECT_EQ(store.All()[2].padId, "2") << "equal times keep their order";
}

// The file is read on a worker while the window already works.
TEST(WindowHistory, WritesNothingBeforeItsFileIsInAndPutsTheFilesRecordsFirst) {
    const test::TempFolder folder;
    const std::string path = folder.File("history.json");
    HistoryStore file;
    file.Append(Record("t1", "1", false));
    ASSERT_TRUE(file.Save(path));

    WindowHistory history(path);
    history.Store().Append(Record("t2", "2", true));
    EXPECT_FALSE(history.TakeLate({Record("t1", "1", true, "869")}, true)) << "a retry's batch is still in the file";
    history.Save();
    EXPECT_EQ(HistoryStore::Read(path).size(), 1u);
    history.TakeFile(HistoryStore::Read(path));
    EXPECT_TRUE(history.Loaded());
    const HistoryStore::Records saved = HistoryStore::Read(path);
    ASSERT_EQ(saved.size(), 2u) << "the retry that waited is written";
    EXPECT_EQ(saved[0].modifyTime, "t1");
    EXPECT_TRUE(saved[0].success);
    EXPECT_EQ(saved[0].imeiNumber, "869");
    EXPECT_EQ(saved[1].modifyTime, "t2");
    EXPECT_TRUE(history.TakeLate({Record("t3", "3", true)}, false));
    EXPECT_EQ(HistoryStore::Read(path).size(), 3u);

    // Closed before its file came, it reads the file itself.
    WindowHistory closed(path);
    closed.Store().Append(Record("t4", "4", true));
    closed.SaveAtClose();
    const HistoryStore::Records all = HistoryStore::Read(path);
    EXPECT_THAT(Ids({all.begin(), all.end()}), ElementsAre("1", "2", "3", "4"));
}

TEST(ChangeLimiter, HoldsTheIntervalAndTheDaysCountAcrossOpeningsAndStartsAgainEachDay) {
    const test::TempFolder folder;
    const std::string ini = folder.File("System.ini");
    int64_t now = 1000;
    int today = 20000;
    const auto limiter = [&] {
        return ChangeLimiter(
            ini, [&] { return now; }, [&] { return today; });
    };

    ChangeLimiter first = limiter();
    EXPECT_EQ(first.Check(), std::nullopt);
    EXPECT_FALSE(base::FileExists(ini)) << "nothing is written before a change";
    first.Count();
    now += 14999;
    EXPECT_EQ(first.Check(), "请勿频繁操作。");
    now += 1;
    EXPECT_EQ(first.Check(), std::nullopt);
    first.SetLimits("1", "nonsense");
    EXPECT_EQ(first.Check(), "今日请求修改次数已达上限。");
    EXPECT_EQ(first.CountToday(), 1);
    EXPECT_EQ(base::IniFile(ini).GetInt("System Settings", "RenewListCnt"), 1);

    EXPECT_EQ(limiter().CountToday(), 1) << "the same day";
    ++today;
    EXPECT_EQ(limiter().CountToday(), 0);
    EXPECT_EQ(base::IniFile(ini).GetInt("System Settings", "CurrentDay"), today) << "rewritten at once";
    // The process lives past midnight.
    today += 2;
    EXPECT_EQ(first.CountToday(), 0);

    today -= 5;
    ChangeLimiter turnedBack = limiter();
    EXPECT_EQ(turnedBack.Check(), "今日请求修改次数已达上限。") << "a clock that went back";
    turnedBack.SetLimits("200", "");
    EXPECT_EQ(turnedBack.Check(), std::nullopt);
}

TEST(RenewBatches, RequestsAreCutByTheirKindsSize) {
    std::vector<std::string> ids;
    for (int i = 1; i <= 168; ++i)
        ids.push_back(std::to_string(i));
    const std::vector<std::string> change = renew::JoinIds(ids, renew::kChangeBatch);
    ASSERT_EQ(change.size(), 2u);
    EXPECT_TRUE(change[0].starts_with("1,2,") && change[0].ends_with(",167"));
    EXPECT_EQ(change[1], "168");

    std::vector<NewDeviceRecord> batch{Record("t", "0", true)};
    for (int i = 1; i <= 101; ++i)
        batch.push_back(Record("t", std::to_string(i), false));
    batch[1].bAndroidId = batch[1].bWiFiMac = false;
    const renew::RetryPlan retry = renew::PlanRetry(batch);
    ASSERT_EQ(retry.idTexts.size(), 2u);
    EXPECT_TRUE(retry.idTexts[0].starts_with("1,2,"));
    EXPECT_EQ(retry.idTexts[1], "101");
    EXPECT_EQ(retry.infoCodes, "imei,serial,phoneModel");

    // A failed record that names no value leaves the codes to the next one.
    NewDeviceRecord unnamed = Record("t", "1", false);
    unnamed.bImei = unnamed.bAndroidId = unnamed.bWiFiMac = unnamed.bSerial = false;
    NewDeviceRecord imeiOnly = unnamed;
    imeiOnly.padId = "2";
    imeiOnly.bImei = true;
    EXPECT_EQ(renew::PlanRetry({unnamed, imeiOnly}).infoCodes, "imei,phoneModel");
    EXPECT_EQ(renew::PlanRetry({unnamed}).infoCodes, "phoneModel");
    EXPECT_TRUE(renew::PlanRetry({Record("t", "3", true)}).idTexts.empty());

    batch[0].imeiNumber.clear();
    std::vector<NewDeviceRecord> succeeded(11, Record("t", "9", true));
    succeeded.push_back(Record("t", "10", false));
    const std::vector<NewDeviceRecord> restorable = renew::Restorable(succeeded);
    ASSERT_EQ(restorable.size(), 11u);
    const std::vector<std::string> data = renew::RestoreData(restorable);
    ASSERT_EQ(data.size(), 2u);
    const Json::Value first = *base::ParseJson(data[0]);
    EXPECT_EQ(first["infoList"].size(), 10u);
    EXPECT_EQ(first["isReboot"], 1);
    EXPECT_EQ(first["infoList"][0]["padId"], 9);
    EXPECT_EQ(base::ParseJson(data[1])->get("infoList", {}).size(), 1u);
    EXPECT_TRUE(renew::Restorable({batch[0], batch[1]}).empty()) << "no identity to give back";
}

TEST(RenewBatches, TheLabelsShowTheNewestRecordsByTheirTime) {
    // Newest first, as a click on the time's header leaves them.
    const std::deque<NewDeviceRecord> records = {
        Record("2024.03.05 09:07:02", "1", true, "861"), Record("2024.03.05 09:07:02", "2", true, "862"),
        Record("2024.03.04 10:00:00", "1", true, "860"), Record("2024.03.04 10:00:00", "3", false, "")};
    EXPECT_EQ(renew::MergeIdentities(records, {"1"}).imei, "861/");
    EXPECT_EQ(renew::MergeIdentities(records, {"1", "2", "3"}).imei, "861/862/");
    // With many devices the newest records stand for all; of equal times, the later in the list goes first.
    EXPECT_EQ(renew::MergeIdentities(records, {"1", "2", "3", "4"}).imei, "862/861/860/");
}

TEST(RenewBatches, ARecordsFlagsFollowWhatItsChangeAskedFor) {
    const struct {
        const char* codes;
        bool imei, androidId, wifiMac, serial;
    } cases[] = {{renew::kAllCodes, true, true, true, true},
                 {"androidId", false, true, false, false},
                 {"serial", false, false, false, true},
                 {"imei", true, false, false, false},
                 {"", true, true, true, true},
                 {"imei,serial", true, true, true, true}};
    const NewDeviceData answer{.padId = 7, .renewStatus = 2, .renewResult = "失败"};
    for (const auto& expected : cases) {
        const NewDeviceRecord record = RecordOf(answer, "t", expected.codes, "PAD7");
        EXPECT_EQ(std::tie(record.bImei, record.bAndroidId, record.bWiFiMac, record.bSerial),
                  std::tie(expected.imei, expected.androidId, expected.wifiMac, expected.serial))
            << expected.codes;
        EXPECT_TRUE(record.bPhoneBrands);
    }
    const NewDeviceRecord bare = RecordOf(answer, "t", "", "PAD7");
    EXPECT_EQ(bare.padId + bare.result + bare.imeiNumber, "7失败");
    EXPECT_FALSE(bare.success);

    NewDeviceRecord asked = Record("t", "1", false);
    asked.bImei = asked.bAndroidId = asked.bWiFiMac = asked.bSerial = asked.bPhoneBrands = false;
    asked.androidId = asked.wifiMac = asked.serialNumber = asked.phoneBrands = "x";
    EXPECT_EQ(renew::RetryCodesOf(asked), "imei");
    asked.wifiMac.clear();
    asked.bPhoneBrands = true;
    EXPECT_EQ(renew::RetryCodesOf(asked), "imei,wifiMac,phoneModel");
}

TEST(BrandModelPicker, ChoosesThePhonesOwnModelAndPicksAtRandomOnlyAmongTheTickedRows) {
    std::vector<size_t> draws;
    BrandModelPicker picker([&](size_t count) {
        const size_t draw = draws.empty() ? 0 : draws.front();
        if (!draws.empty())
            draws.erase(draws.begin());
        return draw % count;
    });
    const std::vector<MobileModeInfo> brands{
        {.brandId = 1, .brandName = "", .models = {{.modelName = "无名"}}},
        {.brandId = 2,
         .brandName = "小米",
         .manufacturerName = "Xiaomi",
         .models = {{.modelName = "Mi 10"}, {.modelName = "K40"}, {.modelName = "Mi 10"}}},
        {.brandId = 3, .brandName = "华为", .models = {{.modelName = "P40"}, {.modelName = "Mate"}}}};
    picker.SetBrands(brands, "小米", "Mi 10");
    EXPECT_THAT(Names(picker.Rows(PickList::Brands)), ElementsAre("小米", "华为")) << "a brand must have a name";
    EXPECT_EQ(picker.Brand()->manufacturerName, "Xiaomi");
    EXPECT_EQ(picker.Current(PickList::Models), 2) << "the last of the same name";

    // An unticked model stays so across a brand switch and back, and chance passes it over.
    picker.Tick(PickList::Models, 1, false);
    picker.Choose(PickList::Brands, 1);
    EXPECT_EQ(picker.Model()->modelName, "P40");
    picker.Choose(PickList::Brands, 0);
    EXPECT_FALSE(picker.Rows(PickList::Models)[1].ticked);
    for (int i = 0; i < 4; ++i) {
        draws = {1};
        ASSERT_TRUE(picker.PickRandom(PickList::Models));
        EXPECT_NE(picker.Model()->modelName, "K40");
    }

    const struct {
        std::vector<bool> ticks;
        int current;
        bool enabled;
        const char* text;
    } looks[] = {{{true, true, true}, 0, true, "随机生成"},
                 {{false, true, false}, 0, true, "立即生成"},
                 {{true, false, false}, 0, false, "立即生成"},
                 {{false, false, false}, 0, false, "立即生成"}};
    for (const auto& expected : looks) {
        for (int i = 0; i < 3; ++i)
            picker.Tick(PickList::Models, i, expected.ticks[static_cast<size_t>(i)]);
        picker.Choose(PickList::Models, expected.current);
        const BrandModelPicker::RandomLook look = picker.RandomLookOf(PickList::Models);
        EXPECT_EQ(look.enabled, expected.enabled) << testing::PrintToString(expected.ticks);
        EXPECT_STREQ(look.text, expected.text);
        EXPECT_EQ(picker.PickRandom(PickList::Models), expected.enabled);
    }
    picker.TickAll(PickList::Brands, false);
    EXPECT_EQ(picker.TickedCount(PickList::Brands), 0);
    EXPECT_FALSE(picker.PickRandom(PickList::Brands));

    // Without the phone's own brand, chance chooses one and one of its models.
    draws = {1, 1};
    picker.SetBrands(brands, "三星", "");
    EXPECT_EQ(picker.Brand()->brandName, "华为");
    EXPECT_EQ(picker.Model()->modelName, "Mate");
    picker.SetBrands({brands[0]}, "", "");
    EXPECT_FALSE(picker.HasBrands());
    EXPECT_EQ(picker.Model(), nullptr);
}
