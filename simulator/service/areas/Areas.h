// The simulated service by area. Each has a file that holds its handlers and ends with their routes.
#pragma once

#include <optional>

#include "simulator/service/Call.h"

namespace sim {

Routes AccountRoutes();
Routes AdvertRoutes();
Routes CloudDiskRoutes();
Routes HomeRoutes();
Routes GrantRoutes();
Routes KefuRoutes();
Routes LocationRoutes();
Routes LoginRoutes();
Routes NewDeviceRoutes();
Routes NoticeRoutes();
Routes PadCommandRoutes();
Routes PadRoutes();
Routes PlayRoutes();
Routes ScreenshotRoutes();
Routes ShopRoutes();
Routes StartupRoutes();
Routes SupportRoutes();
Routes UserCentreRoutes();
Routes UploadServerRoutes();
// Gifts, red beans and the daily sign-in.
Routes GiftRoutes();
Routes RewardRoutes();
// Exchanging devices, and the app market whose apps they keep.
Routes ExchangeRoutes();
Routes MarketRoutes();
// The wallet and auto-renewal.
Routes WalletRoutes();
Routes ContractRoutes();

// clang-format off
inline constexpr std::array kAreas{
    AccountRoutes,
    AdvertRoutes,
    CloudDiskRoutes,
    HomeRoutes,
    GrantRoutes,
    KefuRoutes,
    LocationRoutes,
    LoginRoutes,
    NewDeviceRoutes,
    NoticeRoutes,
    PadCommandRoutes,
    PadRoutes,
    PlayRoutes,
    ScreenshotRoutes,
    ShopRoutes,
    StartupRoutes,
    SupportRoutes,
    UserCentreRoutes,
    UploadServerRoutes,
    // Gifts, red beans and the daily sign-in.
    GiftRoutes,
    RewardRoutes,
    // Exchanging devices.
    ExchangeRoutes,
    MarketRoutes,
    // The wallet and auto-renewal.
    WalletRoutes,
    ContractRoutes,
};
// clang-format on

bool IsPhoneNumber(const std::string& text);
// The object store: the status that a PUT gets, and what it holds ([{"key", "size"}]).
int PutObject(World& world, const httplib::Request& request);
Json::Value ListObjects(World& world);
// Puts the calling computer on the account's list.
void NoteLoginMachine(Call& call, const Account& account);

// The base address of the upload server that serves the device: the devices alternate between two.
std::string UploadServerOf(const Call& call, const Device& device);
// The upload servers forget what they hold of that file, whose next upload sends its parts again and so reaches the
// disk of whoever uploads it.
void ForgetStoredFile(World& world, const std::string& md5);
// Puts a file whose upload is complete on the account's cloud disk, unless it is there. The file keeps its upload's id,
// which is what the client deletes a synced upload by.
void AddDiskFile(Account& account, const Json::Value& file);
bool HoldsDiskFile(const Account& account, const std::string& md5);
// The disk file of that md5 (from the listed and the made-up ones), or null.
std::optional<Json::Value> FindDiskFile(const Account& account, const std::string& md5);
// The bytes of a disk file: its "content", else "fileSize" bytes of a fixed series.
std::string DiskFileContent(const Json::Value& file);
// Gives every listed file with "content" or "generated" its size and MD5, as steering sets them.
void CompleteDiskFiles(Account& account);

// For a request that only has to be noted.
inline Answer Accept(Call&) {
    return Answer::Ok();
}

inline Answer NoSuchDevice() {
    return Answer::Error(1106001, "云手机不存在");
}

// An array with one element for each device.
Json::Value ListOf(const std::vector<Device*>& devices, auto describe) {
    Json::Value list(Json::arrayValue);
    for (Device* device : devices)
        list.append(describe(*device));
    return list;
}

// An object with just these members of the record.
inline Json::Value Pick(const Device& device, std::initializer_list<const char*> names) {
    Json::Value picked(Json::objectValue);
    for (const char* name : names)
        picked[name] = device[name];
    return picked;
}

} // namespace sim
