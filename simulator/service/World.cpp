#include "simulator/service/World.h"

#include "base/BinaryText.h"
#include "base/Crypto.h"
#include "base/Text.h"
#include "base/Time.h"

#include <algorithm>

namespace sim {
namespace {

using base::JsonField;

// Far apart, so that a client which mixes two kinds of id finds nothing.
constexpr int64_t kFirstUserId = 10001;
constexpr int64_t kFirstExternalUserId = 88010001;
constexpr int kPadIdBase = 500000;
constexpr int kUserPadIdBase = 700000;

constexpr int64_t kExpiringWithinMs = 3 * kDayMs;

// The phone identity that a device starts with; a change draws another.
void AddIdentity(Device& device, int number) {
    constexpr std::array<std::array<const char*, 3>, 3> kModels{
        {{"小米", "Mi 10", "Xiaomi"}, {"华为", "P40", "HUAWEI"}, {"OPPO", "Reno5", "OPPO"}}};
    const auto& [brand, model, manufacturer] = kModels[static_cast<size_t>(number - 1) % kModels.size()];
    device["imei"] = base::Format("8612345%08d", number);
    device["androidId"] = base::Format("a1b2c3d4%08x", number);
    device["wifiMac"] = base::Format("02:00:00:00:%02x:%02x", number / 256, number % 256);
    device["serial"] = base::Format("SN%08d", number);
    device["brandName"] = brand;
    device["modelName"] = model;
    device["manufacturerName"] = manufacturer;
}

Device MakeDevice(int number, int64_t userId) {
    constexpr std::array kGrades{"1", "5", "6"};
    constexpr std::array kRoms{"10.0", "12.0"};
    const std::string code = base::Format("PAD%04d", number);
    const auto index = static_cast<size_t>(number - 1);
    const int days = 30 + (number - 1) * 7 % 90;
    // Half a day more, so that the days left read the same throughout a run.
    const int64_t expireTime = CommonUtil::GetTimeStampMs() + days * kDayMs + kDayMs / 2;
    return base::JsonObject({{"userId", userId},
                             {"padCode", code},
                             {"padId", kPadIdBase + number},
                             {"userPadId", kUserPadIdBase + number},
                             {"groupId", 1},
                             {"padName", base::Format("云手机%02d", number)},
                             {"padGrade", kGrades[index % kGrades.size()]},
                             {"padType", "ANDROID"},
                             {"romVersion", kRoms[index % kRoms.size()]},
                             {"bindingCode", base::Format("B%07d", number)},
                             {"expand", "1,2,3"},
                             {"isFree", 0},
                             {"padStatus", 1},
                             {"showStatus", 0},
                             {"enableStatus", "1"},
                             {"recoveryStatus", "1"},
                             {"maintStatus", 0},
                             {"remindSwitch", 0},
                             {"rebootStatus", 0},
                             {"depthRestartStatus", 0},
                             {"isShowPadRenewalBtn", "0"},
                             {"padGrantStatus", "0"},
                             {"expireTime", expireTime},
                             {"grantEndTime", 0},
                             {"autoRenewal", false},
                             {"speedBindStatus", 0},
                             {"bindStatus", 0},
                             {"bindStatusText", ""},
                             {"controlCode", "CTL-" + code},
                             {"userCaptureControlCode", "CAP-" + code},
                             {"isSupportP2p", 1},
                             {"controlSource", "own"},
                             {"screenSource", "own"},
                             {"sessionId", NewToken()}});
}

} // namespace

std::string Account::Opid() const {
    return util::algorithm::CalcStringSHA1(base::Format("%lld/%s", static_cast<long long>(userId), password.c_str()));
}

DeviceState StateOf(const Device& device) {
    if (const int given = JsonField<int>(device, "showStatus"); given > 0)
        return static_cast<DeviceState>(given);
    if (JsonField<int>(device, "depthRestartStatus") == 1)
        return DeviceState::DeepRestart;
    if (JsonField<std::string>(device, "enableStatus") == "0")
        return DeviceState::Disabled;
    if (JsonField<int>(device, "maintStatus") == 1)
        return DeviceState::Maintenance;
    if (JsonField<int>(device, "padStatus") == 0)
        return DeviceState::Faulty;
    const int64_t left = JsonField<int64_t>(device, "expireTime") - CommonUtil::GetTimeStampMs();
    return left < kExpiringWithinMs ? DeviceState::Expiring : DeviceState::Normal;
}

std::string NewToken() {
    constexpr size_t kTokenBytes = 16;
    return base::ToHex(base::RandomBytes(kTokenBytes));
}

World::World(int deviceCount)
    : config{{"config_bitrate_levels_h264", "4096,2048,1024,512"},
             {"config_pad_p2p_stream_mode_list", "0,1"},
             {"config_remote_control_quality_setting_enable", "1"},
             {"config_pc_concept_auto_login_validity", "30"},
             {"config_zqv_accelerator_switch", "0"},
             {"config_renewal_pad_rule_description",
              "1、更换操作需当前云手机剩余时间需要大于1小时。\n2、更换后，云手机数据将被清空，请提前备份重要数据。\n"
              "3、无损更换会把当前云手机的数据迁移到新云手机，迁移期间云手机不可使用。"},
             {"config_renewal_pad_renewal_reason", "卡顿,闪退,黑屏,频繁掉线,画面模糊,其他"}} {
    Account& demo = AddAccount("demo", "demo1234", "13800000000");
    demo.nickName = "演示用户";
    AddAccount("other", "other1234", "13800000001").nickName = "另一位用户";
    Account& promo = AddAccount("promo", "promo1234", "13800000002");
    promo.nickName = "活动用户";
    promo.adverts = true;
    for (int number = 1; number <= deviceCount; ++number) {
        devices.push_back(MakeDevice(number, demo.userId));
        AddIdentity(devices.back(), number);
        secrets.push_back(devices.back()["sessionId"].asString());
    }
}

Account* World::FindAccount(const std::string& name) {
    const auto found = std::ranges::find_if(accounts, [&](const Account& account) {
        return name == account.userName || name == account.mobilePhone || name == std::to_string(account.userId);
    });
    return name.empty() || found == accounts.end() ? nullptr : &*found;
}

Account& World::AddAccount(const std::string& userName, const std::string& password, const std::string& mobilePhone) {
    const int64_t number = std::ssize(accounts);
    return accounts.emplace_back(
        Account{kFirstUserId + number, kFirstExternalUserId + number, userName, password, mobilePhone});
}

std::string World::OpenSession(const Account& account) {
    return sessions.emplace(NewSecret(), account.userId).first->first;
}

std::string World::NewSecret() {
    return secrets.emplace_back(NewToken());
}

Account* World::AccountOfSession(const std::string& sessionId) {
    const auto session = sessions.find(sessionId);
    return session == sessions.end() ? nullptr : FindAccount(std::to_string(session->second));
}

Device& World::AddDevice(int64_t userId) {
    int number = 0;
    for (const Device& device : devices)
        number = std::max(number, JsonField<int>(device, "padId") - kPadIdBase);
    devices.push_back(MakeDevice(number + 1, userId));
    AddIdentity(devices.back(), number + 1);
    secrets.push_back(devices.back()["sessionId"].asString());
    return devices.back();
}

Device* World::FindDevice(const char* key, const std::string& value) {
    const std::optional<int64_t> number = base::ParseNumber<int64_t>(value);
    const auto found = std::ranges::find_if(devices, [&](const Device& device) {
        const Json::Value& member = base::JsonMember(device, key);
        return member.isInt64() ? member.asInt64() == number : member.isString() && member.asString() == value;
    });
    return found == devices.end() ? nullptr : &*found;
}

void World::Settle() {
    const int64_t now = CommonUtil::GetTimeStampMs();
    for (Device& device : devices) {
        if (JsonField(device, "restartEndTime", now + 1) > now)
            continue;
        device.removeMember("restartEndTime");
        device["rebootStatus"] = 0;
        device["depthRestartStatus"] = 0;
    }
}

} // namespace sim
