// What the location window and its map page say to each other, and the choices that follow from it. Plain values,
// no window; any thread.
//
// The page calls the client function kPageFunction with one argument, its message as a JSON text, and offers the
// function receiveData, which takes the JSON text of a PositionMessage or a FavouriteList.
#pragma once

#include "service/AccountData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace location {

inline constexpr char kPageFunction[] = "CallBackFunctionPC";

// The "type" of a page's message and the "msgType" of the window's.
namespace kind {
inline constexpr char kFavourites[] = "0"; // to the page: the favourite places
inline constexpr char kMarked[] = "1";     // the user marked a point
inline constexpr char kSave[] = "2";       // save the point as a favourite; the answer has the same kind
inline constexpr char kRename[] = "3";
inline constexpr char kDelete[] = "4";
inline constexpr char kShown[] = "5";    // the page shows a point that the user did not choose
inline constexpr char kPosition[] = "6"; // to the page: the device's last position
} // namespace kind

// Every member is a text, and all are written, empty or not.
struct PositionMessage {
    std::string setPos;
    std::string collectId;
    std::string msgType;
    std::string longitude;
    std::string latitude;
    std::string alias;
    std::string hasSuccess;
    std::string errormsg;
    std::string gdLng;
    std::string gdLat;
};

// What the page said, once read.
struct PageMessage {
    std::string type;
    // The device's coordinates, and their texts with six decimals.
    float longitude = 0;
    float latitude = 0;
    std::string longitudeText;
    std::string latitudeText;
    // The address parts, joined without separators.
    std::string address;
    std::string itemId;
    std::string remarkName;
    // The page's own map coordinates of the point, as it gave them; empty when it gave none.
    std::string mapLongitude;
    std::string mapLatitude;
};

// Six decimals, as the device, the page and the position file keep coordinates.
std::string FormatCoordinate(float value);

std::string ToJson(const PositionMessage& message);
// With `succeeded` false the page says that the list could not be had, and shows the places it was given.
std::string FavouritesJson(const std::vector<LbsCollect>& favourites, bool succeeded = true);
// The script that hands a JSON text to the page's receiveData.
std::string ReceiveDataScript(const std::string& json);

// Nothing for a message that is no JSON, or whose members have the wrong types.
std::optional<PageMessage> ReadPageMessage(std::string_view argument);

// What a favourite request of the page sends, before its answer is known. Nothing for other kinds.
std::optional<PositionMessage> FavouriteRequestOf(const PageMessage& message);

// The confirm button after a page message. The text stays as it is when there is none.
struct ConfirmLook {
    bool enabled = false;
    const char* text = nullptr;
};
// `applied` is the point last given to the device, as its two texts; empty before the first.
// False for a message that tells of no marked point, as a favourite's rename before any point is marked.
bool HasPoint(const PageMessage& message);
ConfirmLook ConfirmLookAfter(const PageMessage& message, const std::pair<std::string, std::string>& applied);

} // namespace location
