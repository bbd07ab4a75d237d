/*
 * Turns JSON text into mapped keys and back. Reading parses the text, finds the entries and puts
 * each through EntryOf, which gives nothing when a part it needs is missing or out of range, so a
 * bad entry costs only itself. Writing goes through EntryJson, which packs a pad's fields into the
 * same three points that EntryOf unpacks, so the two must change together.
 */
#include "keymap/KeyList.h"

#include "base/Json.h"
#include "base/Log.h"

#include <algorithm>

namespace playkit {
namespace {

constexpr int kPermille = 1000;
constexpr int kMaxPadWidth = 4096;

std::optional<int> IntOf(const Json::Value& value) {
    int number = 0;
    if (!base::ReadJson(value, number))
        return std::nullopt;
    return number;
}

std::optional<player::Point> PointOf(const Json::Value& point) {
    if (!point.isObject())
        return std::nullopt;
    const auto x = IntOf(point["x"]);
    const auto y = IntOf(point["y"]);
    if (!x || !y)
        return std::nullopt;
    return player::Point{*x, *y};
}

// Pulls each coordinate into 0 to 1000 instead of refusing the entry: {1200, -5} becomes {1000,
// 0}.
player::Point Permille(player::Point point) {
    return {std::clamp(point.x, 0, kPermille), std::clamp(point.y, 0, kPermille)};
}

bool IsPadLetter(int letter) {
    return letter == 'W' || letter == 'A' || letter == 'S' || letter == 'D';
}

std::optional<MappedKey> EntryOf(const Json::Value& item) {
    if (!item.isObject() || !item["coordinates"].isArray() || item["coordinates"].empty())
        return std::nullopt;
    const auto code = IntOf(item["key"]);
    if (!code || *code <= 0 || *code > 0xFF)
        return std::nullopt;
    const Json::Value& points = item["coordinates"];
    const auto type = IntOf(item["type"]);
    MappedKey key{*code, {}};
    if (type == static_cast<int>(KeyType::Single)) {
        const auto point = PointOf(points[0]);
        if (!point)
            return std::nullopt;
        key.entry = {.type = KeyType::Single, .point = Permille(*point)};
        return key;
    }
    // A pad's three points hold more than places: the first is width and letter, the second the
    // centre, the third the orientation flag and the direction. {300, 87}, {500, 500}, {1, 3} is a
    // pad 300 wide in the middle of the picture, saved in landscape, whose 'W' pushes Up.
    if (type != static_cast<int>(KeyType::Pad) || points.size() != 3)
        return std::nullopt;
    const auto shape = PointOf(points[0]);
    const auto centre = PointOf(points[1]);
    const auto place = PointOf(points[2]);
    // The range 1 to 4 keeps the cast below within PadDirection and shuts out None.
    if (!shape || !centre || !place || shape->x <= 0 || shape->x > kMaxPadWidth || !IsPadLetter(shape->y) ||
        place->y < 1 || place->y > 4)
        return std::nullopt;
    key.entry = {.type = KeyType::Pad,
                 .centre = Permille(*centre),
                 .radius = shape->x,
                 .savedLandscape = place->x != 0,
                 .direction = static_cast<PadDirection>(place->y),
                 .letter = shape->y};
    return key;
}

Json::Value PointJson(player::Point point) {
    return base::JsonObject({{"x", point.x}, {"y", point.y}});
}

Json::Value EntryJson(const MappedKey& key) {
    const KeyMapEntry& entry = key.entry;
    Json::Value points(Json::arrayValue);
    if (entry.type == KeyType::Pad) {
        points.append(PointJson({entry.radius, entry.letter}));
        points.append(PointJson(entry.centre));
        points.append(PointJson({entry.savedLandscape ? 1 : 0, static_cast<int>(entry.direction)}));
    } else {
        points.append(PointJson(entry.point));
    }
    return base::JsonObject({{"coordinates", points}, {"key", key.code}, {"type", static_cast<int>(entry.type)}});
}

} // namespace

std::vector<MappedKey> ParseKeyList(std::string_view text) {
    const auto json = base::ParseJson(text);
    if (!json) {
        TS_LOG_ERROR("the key list is no JSON");
        return {};
    }
    // An object under "keys" passes too: its values are read and their names ignored. A missing
    // "keys" gives an empty list.
    const Json::Value& items = json->isObject() ? (*json)["keys"] : *json;
    if (!items.isArray() && !items.isObject())
        return {};
    std::vector<MappedKey> keys;
    for (const Json::Value& item : items) {
        if (auto key = EntryOf(item))
            keys.push_back(*key);
        else
            TS_LOG_WARNING("a key that cannot be read is left out");
    }
    return keys;
}

std::string WriteKeyList(const std::vector<MappedKey>& keys) {
    Json::Value list(Json::arrayValue);
    for (const MappedKey& key : keys)
        list.append(EntryJson(key));
    return base::WriteJson(list) + "\n";
}

} // namespace playkit
