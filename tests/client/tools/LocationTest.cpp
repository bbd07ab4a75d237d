/*
 * Checks the data behind choosing a location, without a window or a real page. A message from the
 * map page is read into a PageMessage, from which the favourite request and the look of the
 * confirm button are derived, and the answers go back to the page as JSON inside a script call.
 * The rest covers what is kept between runs, the last point of each device and the history of
 * applied locations, and which devices an applied location is noted for. Coordinates are mostly
 * compared as text, so their exact digits matter.
 */
#include "base/Files.h"
#include "base/Json.h"
#include "support/TempFolder.h"
#include "tools/location/ApplyTargets.h"
#include "tools/location/LocationRecords.h"
#include "tools/location/MapPage.h"

#include <gmock/gmock.h>

using namespace location;
using testing::ElementsAre;
using namespace std::string_literals;

namespace {

// As the page sends a message: its JSON text, as one JSON string.
std::string Wrapped(const std::string& json) {
    // A Json::Value made from a string is written as a quoted and escaped string, so the reader
    // has to parse twice: once for the string, once for the object in it.
    return base::WriteJson(Json::Value(json));
}

std::vector<std::string> Times(const LocationHistory& history) {
    std::vector<std::string> times;
    for (const HistoryRecord& record : history.Records())
        times.push_back(record.time);
    return times;
}

// The records are numbered from 1, oldest first, and the number stands in for the time, so a test
// can tell which ones were kept.
std::string HistoryOf(int count) {
    Json::Value records(Json::arrayValue);
    for (int number = 1; number <= count; ++number)
        records.append(base::JsonObject({{"strTime", std::to_string(number)},
                                         {"strDeviceName", "PAD0001"},
                                         {"strAddress", "北京"},
                                         {"strStatus", "定位成功"}}));
    return base::WriteJson(records);
}

} // namespace

TEST(MapPage, AMarkedPointIsReadWithItsAddressAndItsCoordinatesAsTheDeviceKeepsThem) {
    // The empty city adds nothing to the address, and the two pairs of coordinates differ, so
    // mixing them up would be noticed.
    const auto message = ReadPageMessage(Wrapped(
        R"({"type": "1", "lng": 116.39743, "lat": 39.90923, "province": "北京市", "city": "", "district": "东城区",
            "street": "东长安街", "streetNumber": "1号", "gdlnglat": {"R": 116.40387397, "P": 39.91488908}})"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->type, "1");
    // The value passes through a float, whose steps near 39.9 are about 0.000004, so 39.90923
    // comes out with six decimals as 39.909229.
    EXPECT_EQ(message->latitudeText, "39.909229");
    EXPECT_EQ(message->longitudeText, "116.397430");
    EXPECT_EQ(message->latitude, 39.90923f);
    EXPECT_EQ(message->address, "北京市东城区东长安街1号");
    // The map's own pair arrives as text and keeps all its digits, which a float could not hold.
    EXPECT_EQ(message->mapLongitude, "116.40387397");
    EXPECT_EQ(message->mapLatitude, "39.91488908");

    // Quotes and backslashes in a name arrive as the user typed them.
    EXPECT_EQ(ReadPageMessage(Wrapped(R"({"type": "3", "remarkName": "\"家\" \\ 门"})"))->remarkName, R"("家" \ 门)");
    // Missing coordinates read as zero and a null gdlnglat as empty texts, and neither makes the
    // message unreadable.
    const auto bare = ReadPageMessage(Wrapped(R"({"type": "9", "gdlnglat": null})"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->longitudeText, "0.000000");
    EXPECT_EQ(bare->mapLongitude, "");
    // A rename before any point is marked tells of none, and so offers nothing to confirm.
    EXPECT_FALSE(HasPoint(*ReadPageMessage(Wrapped(R"({"type": "3", "lng": 0, "lat": 0, "gdlnglat": null})"))));
    EXPECT_TRUE(HasPoint(*message));
}

TEST(MapPage, AMessageThatCannotBeReadIsNone) {
    // The first two fail as the outer string and the next two as the object inside it. The others
    // hold a field of the wrong type or, in the last two, a number beyond the range of a float,
    // which ends near 3.4e38.
    for (const std::string& argument :
         {std::string(), std::string("\""), Wrapped("{"), Wrapped("[1]"), Wrapped(R"({"type": 1})"),
          Wrapped(R"({"lng": "116"})"), Wrapped(R"({"city": 3})"), Wrapped(R"({"gdlnglat": 5})"),
          Wrapped(R"({"gdlnglat": {"R": "1", "P": 2}})"), Wrapped(R"({"lng": 1e300})"), Wrapped(R"({"lat": -4e38})")})
        EXPECT_FALSE(ReadPageMessage(argument)) << argument;
}

TEST(MapPage, FavouriteRequestsTakeThePointAndWhatTheirKindNeeds) {
    PageMessage message{.type = kind::kSave,
                        .longitudeText = "116.397430",
                        .latitudeText = "39.909229",
                        .itemId = "7",
                        .remarkName = "家",
                        .mapLongitude = "116.4",
                        .mapLatitude = "39.9"};
    // Saving leaves out the item id although the message has one, and deleting leaves out the
    // name. The coordinates go along with all three.
    const struct {
        const char* type;
        const char* collectId;
        const char* alias;
    } cases[] = {{kind::kSave, "", "家"}, {kind::kRename, "7", "家"}, {kind::kDelete, "7", ""}};
    for (const auto& expected : cases) {
        message.type = expected.type;
        const auto request = FavouriteRequestOf(message);
        ASSERT_TRUE(request) << expected.type;
        EXPECT_EQ(request->collectId, expected.collectId) << expected.type;
        EXPECT_EQ(request->alias, expected.alias) << expected.type;
        EXPECT_EQ(request->longitude + "," + request->latitude, "116.397430,39.909229");
        EXPECT_EQ(request->gdLng + "," + request->gdLat, "116.4,39.9");
    }
    // Kinds that ask for no change to the favourites give no request, and neither does an unknown
    // or empty one.
    for (const char* other : {kind::kMarked, kind::kShown, "", "8"}) {
        message.type = other;
        EXPECT_FALSE(FavouriteRequestOf(message)) << other;
    }
}

TEST(MapPage, TheConfirmButtonOffersOnlyAPointThatTheDeviceHasNotGot) {
    // The point is compared as text, so a change in the last decimal, 116.397430 to 116.397431,
    // already counts as a new one.
    const std::pair<std::string, std::string> applied{"116.397430", "39.909229"};
    const struct {
        const char* type;
        const char* longitude;
        bool enabled;
        const char* text;
    } cases[] = {{kind::kMarked, "116.397430", false, "已定位"},
                 {kind::kMarked, "116.397431", true, "确认修改"},
                 {"", "116.397431", true, "确认修改"},
                 {kind::kSave, "116.397430", false, "已定位"},
                 {kind::kShown, "116.397431", false, nullptr}};
    // For kShown the text is null, not empty, and EXPECT_STREQ tells the two apart.
    for (const auto& expected : cases) {
        const PageMessage message{
            .type = expected.type, .longitudeText = expected.longitude, .latitudeText = "39.909229"};
        const ConfirmLook look = ConfirmLookAfter(message, applied);
        EXPECT_EQ(look.enabled, expected.enabled) << expected.type << expected.longitude;
        EXPECT_STREQ(look.text, expected.text) << expected.type << expected.longitude;
    }
}

TEST(MapPage, ThePageReceivesExactlyTheJsonTextOfEachMessage) {
    const PositionMessage position{.setPos = "1",
                                   .msgType = kind::kPosition,
                                   .longitude = "116.397430",
                                   .alias = "it's \"1\"\\\n",
                                   .hasSuccess = "1"};
    const std::string json = ToJson(position);
    const auto sent = base::ParseJson(json);
    ASSERT_TRUE(sent);
    // All ten fields are written, those left unset as empty strings, so the page finds each key.
    EXPECT_EQ(sent->size(), 10u);
    EXPECT_EQ((*sent)["alias"], position.alias);
    EXPECT_EQ((*sent)["collectId"], "");

    // The script's argument is a string literal that gives the text back unchanged.
    const std::string script = ReceiveDataScript(json);
    ASSERT_TRUE(script.starts_with("receiveData(") && script.ends_with(")"));
    // "receiveData(" has 12 characters and the closing bracket is one more, hence the 13 taken off
    // the length.
    EXPECT_EQ(base::ParseJson(script.substr(12, script.size() - 13))->asString(), json);

    const auto list = base::ParseJson(
        FavouritesJson({{.collectId = 42, .longitude = 116.39743f, .latitude = 39.90923f, .alias = "家"}}));
    // The number 42 and both floats reach the page as strings, the floats with six decimals. The
    // keys come out in alphabetical order, which this comparison relies on.
    EXPECT_EQ(base::WriteJson(*list), R"({"collectItems":[{"alias":"家","collectId":"42","latitude":"39.909229",)"
                                      R"("longitude":"116.397430"}],"hasSuccess":"1","msgType":"0"})");
    // A list that could not be had still reaches the page, which says so.
    EXPECT_EQ(FavouritesJson({}, false), R"({"collectItems":[],"hasSuccess":"0","msgType":"0"})");
}

TEST(PositionFile, KeepsTheLastPointOfEachDeviceAndNeedsBothCoordinates) {
    const test::TempFolder folder;
    const PositionFile positions(folder.File("GpsPostion.ini"));
    EXPECT_FALSE(positions.Read("PAD0001"));
    positions.Save("PAD0001", "116.397430", "39.909229");
    positions.Save("PAD0002", "1.000000", "2.000000");
    positions.Save("PAD0001", "121.473701", "31.230416");
    // The second save for PAD0001 replaces its first, and the one for PAD0002 between them does
    // not disturb it.
    EXPECT_EQ(positions.Read("PAD0001"), std::pair("121.473701"s, "31.230416"s));

    // A file edited by hand may have blanks around a value, which are dropped, or only one
    // coordinate, which counts as no point at all.
    ASSERT_TRUE(base::WriteFileSafe(folder.File("edited.ini"), "[PAD0001]\r\nLng= 116.397430 \r\nLat=39.909229\r\n"
                                                               "[PAD0002]\r\nLng=116.397430\r\n"));
    const PositionFile edited(folder.File("edited.ini"));
    EXPECT_EQ(edited.Read("PAD0001"), std::pair("116.397430"s, "39.909229"s));
    EXPECT_FALSE(edited.Read("PAD0002"));
}

TEST(LocationHistory, KeepsTheNewestTenInTheOrderOfTheirApplying) {
    LocationHistory history;
    // Of twelve records the first two are dropped, since new ones stand at the end.
    history.Load(HistoryOf(12));
    EXPECT_THAT(Times(history), ElementsAre("3", "4", "5", "6", "7", "8", "9", "10", "11", "12"));

    // Character order does not decide: a later day with a shorter month stays the newest.
    history.Add({"2024.10.1 08:00", "PAD0001", "北京", "定位成功"});
    history.Add({"2024.9.1 08:00", "PAD0001", "北京", "定位成功"});
    ASSERT_EQ(history.Records().size(), 10u);
    // Loading left 3 to 12, and the two added records pushed out 3 and 4.
    EXPECT_EQ(history.Records().front().time, "5");
    EXPECT_EQ(history.Records().back().time, "2024.9.1 08:00");

    // What is written must load again as the same records in the same order.
    LocationHistory reread;
    reread.Load(history.Format());
    EXPECT_EQ(Times(reread), Times(history));
    EXPECT_EQ(reread.Records().back().address, "北京");
    // The indent of three spaces is part of the file's format, so another JSON writer setting
    // would fail here.
    EXPECT_THAT(history.Format(), testing::HasSubstr("\n   {\n      \"strAddress\""));
}

TEST(LocationHistory, ADamagedOrEmptyFileGivesNoRecordsAndNoneAreWrittenAsNull) {
    // The third text is valid JSON but an object instead of a list, and it too counts as holding
    // no records.
    for (const char* text : {"", "[{", "{\"strTime\": \"1\"}", "null"}) {
        LocationHistory history;
        history.Load(text);
        EXPECT_TRUE(history.Records().empty()) << text;
        EXPECT_EQ(history.Format(), "null");
    }
    // Month and day have no leading zero while hour and minute do, which is why these times cannot
    // be sorted as text.
    EXPECT_EQ(HistoryTime(2024, 9, 1, 8, 5), "2024.9.1 08:05");
}

TEST(ApplyTargets, TheLeadingWindowNotesTheWholeGroupButTheSecondWindowOnlyItsOwnDevice) {
    const std::vector<PadInfo> group{
        {.padCode = "PAD0001", .padId = 1}, {.padCode = "PAD0002", .padId = 2}, {.padCode = "PAD0003", .padId = 3}};
    const auto codes = [](const std::vector<PadInfo>& pads) {
        std::string joined;
        for (const PadInfo& pad : pads)
            joined += pad.padCode + " ";
        return joined;
    };
    // Without a group only the window's own device is noted.
    EXPECT_EQ(codes(ApplyTargets({}, -1, group[1])), "PAD0002 ");
    // The -1 matches no device in the group, so nobody is left out.
    EXPECT_EQ(codes(ApplyTargets(group, -1, group[0])), "PAD0001 PAD0002 PAD0003 ");
    // Device 3 has the second window, so the leading window leaves it out, and that window notes
    // it alone.
    EXPECT_EQ(codes(ApplyTargets(group, 3, group[0])), "PAD0001 PAD0002 ");
    EXPECT_EQ(codes(ApplyTargets(group, 3, group[2])), "PAD0003 ");
}
