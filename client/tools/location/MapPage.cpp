#include "tools/location/MapPage.h"

#include "base/Json.h"
#include "base/Text.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace location {
namespace {

// A member that is there but of another type makes the whole message unreadable.
bool ReadText(const Json::Value& message, const char* name, std::string& into) {
    const Json::Value& value = base::JsonMember(message, name);
    if (value.isNull())
        return true;
    if (!value.isString())
        return false;
    into = value.asString();
    return true;
}

bool ReadNumber(const Json::Value& message, const char* name, double& into) {
    const Json::Value& value = base::JsonMember(message, name);
    if (value.isNull())
        return true;
    if (!value.isNumeric() || !std::isfinite(value.asDouble()))
        return false;
    into = value.asDouble();
    return true;
}

// The fewest significant digits, up to 17, that give the double back exactly.
std::string MapCoordinate(double value) {
    std::string text;
    for (int digits = 15; digits <= 17; ++digits) {
        text = base::Format("%.*g", digits, value);
        if (std::strtod(text.c_str(), nullptr) == value)
            break;
    }
    return text;
}

Json::Value Members(const PositionMessage& message) {
    return base::JsonObject({{"setPos", message.setPos},
                             {"collectId", message.collectId},
                             {"msgType", message.msgType},
                             {"longitude", message.longitude},
                             {"latitude", message.latitude},
                             {"alias", message.alias},
                             {"hasSuccess", message.hasSuccess},
                             {"errormsg", message.errormsg},
                             {"gdLng", message.gdLng},
                             {"gdLat", message.gdLat}});
}

} // namespace

std::string FormatCoordinate(float value) {
    return base::Format("%.6f", static_cast<double>(value));
}

std::string ToJson(const PositionMessage& message) {
    return base::WriteJson(Members(message));
}

std::string FavouritesJson(const std::vector<LbsCollect>& favourites, bool succeeded) {
    Json::Value items(Json::arrayValue);
    for (const LbsCollect& place : favourites) {
        items.append(base::JsonObject({{"collectId", std::to_string(place.collectId)},
                                       {"longitude", FormatCoordinate(place.longitude)},
                                       {"latitude", FormatCoordinate(place.latitude)},
                                       {"alias", place.alias}}));
    }
    return base::WriteJson(base::JsonObject(
        {{"collectItems", items}, {"hasSuccess", succeeded ? "1" : "0"}, {"msgType", kind::kFavourites}}));
}

std::string ReceiveDataScript(const std::string& json) {
    // A JSON string is a script string as well, whatever the text holds.
    return "receiveData(" + base::WriteJson(Json::Value(json)) + ")";
}

std::optional<PageMessage> ReadPageMessage(std::string_view argument) {
    std::optional<Json::Value> message = base::ParseJson(argument);
    // The page sends its message as one JSON string.
    if (message && message->isString())
        message = base::ParseJson(message->asString());
    if (!message || !message->isObject())
        return std::nullopt;

    PageMessage read;
    double longitude = 0;
    double latitude = 0;
    std::string parts[5];
    const char* const partNames[5] = {"province", "city", "district", "street", "streetNumber"};
    bool valid = ReadText(*message, "type", read.type) && ReadNumber(*message, "lng", longitude) &&
                 ReadNumber(*message, "lat", latitude) && ReadText(*message, "itemId", read.itemId) &&
                 ReadText(*message, "remarkName", read.remarkName);
    for (int index = 0; index < 5; ++index)
        valid = valid && ReadText(*message, partNames[index], parts[index]);
    // The device keeps its coordinates as floats, which larger numbers would turn into infinities.
    constexpr double kLargestFloat = std::numeric_limits<float>::max();
    if (!valid || std::abs(longitude) > kLargestFloat || std::abs(latitude) > kLargestFloat)
        return std::nullopt;

    if (const Json::Value& map = base::JsonMember(*message, "gdlnglat"); !map.isNull()) {
        double mapLongitude = 0;
        double mapLatitude = 0;
        if (!map.isObject() || !ReadNumber(map, "R", mapLongitude) || !ReadNumber(map, "P", mapLatitude))
            return std::nullopt;
        read.mapLongitude = MapCoordinate(mapLongitude);
        read.mapLatitude = MapCoordinate(mapLatitude);
    }
    read.longitude = static_cast<float>(longitude);
    read.latitude = static_cast<float>(latitude);
    read.longitudeText = FormatCoordinate(read.longitude);
    read.latitudeText = FormatCoordinate(read.latitude);
    for (const std::string& part : parts)
        read.address += part;
    return read;
}

std::optional<PositionMessage> FavouriteRequestOf(const PageMessage& message) {
    const bool save = message.type == kind::kSave;
    if (!save && message.type != kind::kRename && message.type != kind::kDelete)
        return std::nullopt;
    PositionMessage request{.longitude = message.longitudeText,
                            .latitude = message.latitudeText,
                            .gdLng = message.mapLongitude,
                            .gdLat = message.mapLatitude};
    if (!save)
        request.collectId = message.itemId;
    // A new favourite may come with its name at once.
    if (message.type != kind::kDelete)
        request.alias = message.remarkName;
    return request;
}

bool HasPoint(const PageMessage& message) {
    return !message.mapLongitude.empty() || !message.address.empty();
}

ConfirmLook ConfirmLookAfter(const PageMessage& message, const std::pair<std::string, std::string>& applied) {
    if (message.type == kind::kShown)
        return {};
    // The point, not its address: two points of one street are two places.
    if (std::pair(message.longitudeText, message.latitudeText) == applied)
        return {false, "已定位"};
    return {true, "确认修改"};
}

} // namespace location
