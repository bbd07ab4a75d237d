// The location window with the real browser on its map page.

#include "base/Files.h"
#include "cefbridge/engine/DevToolsLink.h"
#include "e2e/ClientTest.h"
#include "e2e/Playing.h"

namespace {

using driver::Target;

// Reads the map page in the client's browser, beside the client's own connection. Only to see where things are and
// what they show: the test acts through real input.
class MapPage {
public:
    // Returns only with a session on a map page that is ready for use, and throws otherwise. Each
    // poll starts again from the connection, since the browser, the page and its script come up
    // one after another.
    MapPage() {
        const bool attached = test::WaitFor([&] {
            // Chromium writes this file into its data folder when its debugging port is open.
            // Until a connection can be made from it, the poll simply tries again.
            m_link =
                engine::DevToolsLink::Connect(base::ProgramFolder() + "tempCef\\CefLocalStorage\\DevToolsActivePort");
            if (!m_link)
                return false;
            // An empty session addresses the browser itself, which is where the Target commands
            // belong; commands to the page carry the session id found below.
            const Json::Value targets = Call({}, "Target.getTargets")["targetInfos"];
            for (const Json::Value& target : targets) {
                if (target["url"].asString().ends_with("gpsindex.html")) {
                    // With flatten set, the page's commands travel over this same connection and
                    // are told apart by the session id alone.
                    m_session =
                        Call({}, "Target.attachToTarget",
                             base::JsonObject({{"targetId", target["targetId"]}, {"flatten", true}}))["sessionId"]
                            .asString();
                    break;
                }
            }
            // The order matters: without a session the script must not be evaluated, as it would
            // go to the browser and not to the page. A complete document is not enough either; the
            // page's own receiveData must be defined too.
            return !m_session.empty() && Evaluate("!!window.receiveData && document.readyState === 'complete'") == true;
        });
        if (!attached)
            throw std::runtime_error("the map page did not load");
    }

    Json::Value Evaluate(const std::string& expression) {
        // returnByValue brings the result back as plain JSON. Without it an array, as Centre and
        // Favourites need, would come back as a reference to an object in the page.
        const Json::Value result = Call(m_session, "Runtime.evaluate",
                                        base::JsonObject({{"expression", expression}, {"returnByValue", true}}));
        return result["result"]["value"];
    }

    // Where the element is on the screen, given where the page is.
    POINT Centre(const RECT& page, const std::string& selector) {
        // The page gives the centre relative to its own top left corner, and the page's place on
        // the screen is added. With the page at 100 and an element at 40 that is 20 wide, the
        // result is 100 + 50 = 150. Fractions are cut off. The selector is set between single
        // quotes, so it must not contain one.
        const Json::Value box =
            Evaluate("(() => { const r = document.querySelector('" + selector +
                     "').getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()");
        return {page.left + box[0].asInt(), page.top + box[1].asInt()};
    }

    std::vector<std::string> Favourites() {
        std::vector<std::string> names;
        for (const Json::Value& name :
             Evaluate("[...document.querySelectorAll('#favourites .name')].map(e => e.textContent)"))
            names.push_back(name.asString());
        return names;
    }

    bool WaitFavourites(const std::vector<std::string>& names) {
        // Compares the whole list, so the order counts and a surplus entry keeps the wait going
        // until it runs out.
        return test::WaitFor([&] { return Favourites() == names; });
    }

private:
    // Turns the link's callback into a plain call that returns the answer, or throws if none
    // comes.
    Json::Value Call(const std::string& session, const char* method, Json::Value params = Json::objectValue) {
        std::optional<Json::Value> reply;
        m_link->Send(session, method, std::move(params), [&](const Json::Value& result) { reply = result; });
        // Pump runs first, so an answer that it delivers is seen in the same step. A lost link
        // also ends the wait, hence the separate look at the reply: a link that is gone must not
        // pass for an answer.
        if (!test::WaitFor([&] { return !m_link->Pump({}) || reply.has_value(); }) || !reply)
            throw std::runtime_error(std::string("no answer to ") + method);
        return *reply;
    }

    std::unique_ptr<engine::DevToolsLink> m_link;
    std::string m_session;
};

class Location : public test::ClientTest {
protected:
    // The second device is there to show that a point given to the first one goes no further.
    explicit Location(int devices = 2) : ClientTest(devices) {}

    driver::Driver PlayFirst() {
        LogInAsDemo();
        ui.Click(test::OnTile(1));
        test::WaitForVideo(1);
        return test::PlayWindowOf(1);
    }

    driver::Driver OpenLocation(const driver::Driver& window) const { return test::OpenLocation(ui, window); }

    // The places that the phone was given, once it has been given `count`: longitude and latitude.
    std::vector<std::pair<float, float>> Places(int number, size_t count) const {
        std::vector<std::pair<float, float>> places;
        const bool arrived = test::WaitFor([&] {
            places.clear();
            for (const Json::Value& record : simulator.Get(base::Format("/sim/devices/PAD%04d/input", number))) {
                if (record["kind"] == "location")
                    places.emplace_back(record["values"][0].asFloat(), record["values"][1].asFloat());
            }
            return places.size() >= count;
        });
        if (!arrived)
            throw std::runtime_error(base::Format("PAD%04d was given too few places", number));
        return places;
    }

    // The click gives the field the focus that the keys need, and ctrl+a selects what it held, so
    // the new text replaces the old instead of being added to it.
    static void TypeInPage(const driver::Driver& dialog, POINT field, const std::string& text) {
        dialog.Click(field);
        dialog.Press("ctrl+a");
        dialog.TypeText(text);
    }
};

} // namespace

TEST_F(Location, APointMarkedOnTheMapReachesThePhoneAndIsOfferedAgainNextTime) {
    const driver::Driver window = PlayFirst();
    driver::Driver dialog = OpenLocation(window);
    const RECT page = dialog.Wait("web_gps").rect;
    MapPage map;

    // A click on the grid marks a point; typed coordinates mark an exact one.
    dialog.Click(POINT{page.left + (page.right - page.left) * 3 / 4, (page.top + page.bottom) / 2});
    dialog.WaitEnabled("btn_ok");
    // Only the beginning is compared, as the coordinates under a click depend on what the map
    // shows at that spot.
    EXPECT_THAT(dialog.Wait("label_gps_address").text, testing::StartsWith("当前标记位置：东经"));
    TypeInPage(dialog, map.Centre(page, "#coords"), "116.39743, 39.90923");
    dialog.Press("enter");
    dialog.WaitText("label_gps_address", "当前标记位置：东经 116.397430°，北纬 39.909230°");
    ui.SaveShot("location");
    dialog.Click("btn_ok");
    dialog.WaitText("btn_ok", "已定位");
    EXPECT_FALSE(dialog.Wait("btn_ok").enabled);
    EXPECT_EQ(Places(1, 1).back(), std::pair(116.39743f, 39.90923f));
    // A count of 0 is met at once, so this reads the record as it is. Phone 1 already has its
    // point by now, so a point meant for phone 2 as well would be looked for too early only if the
    // two were far apart.
    EXPECT_TRUE(Places(2, 0).empty());

    dialog.Click("option_record");
    dialog.Wait(Target("lab_name").Having("text=云手机01"));
    EXPECT_EQ(dialog.Wait("lab_status").text, "定位成功");
    ui.SaveShot("location-history");
    dialog.Click("btn_close");
    dialog.WaitNoWindow();

    // The next window starts at that point, with nothing new to confirm.
    dialog = OpenLocation(window);
    // The latitude ends in 29 and not in 30 as typed. The float nearest to 39.90923 is about
    // 39.9092293, which six decimals show as 39.909229; the longitude's float, about 116.3974304,
    // still shows as 116.397430.
    dialog.WaitText("label_gps_address", "当前标记位置：东经 116.397430°，北纬 39.909229°");
    EXPECT_FALSE(dialog.Wait("btn_ok").enabled);
    dialog.Click("option_record");
    // One entry only: opening the window again at the old point adds nothing to the history.
    EXPECT_EQ(dialog.WaitCount("lab_name", 1).front().text, "云手机01");
}

// The main window stays usable under the location window, and a switch of accounts from there ends the window only
// once the next account is in: what it gave stays in its own account's history.
TEST_F(Location, TheHistoryOfAWindowOpenDuringASwitchOfAccountsStaysWithItsAccount) {
    const driver::Driver window = PlayFirst();
    const driver::Driver dialog = OpenLocation(window);
    const RECT page = dialog.Wait("web_gps").rect;
    // The object is not used further; constructing it waits until the map page is ready to take
    // the click.
    const MapPage loaded;
    // Three quarters across and halfway down: in a page from 100 to 900 that is 100 + 800 * 3 / 4
    // = 700.
    dialog.Click(POINT{page.left + (page.right - page.left) * 3 / 4, (page.top + page.bottom) / 2});
    dialog.WaitEnabled("btn_ok");
    dialog.Click("btn_ok");
    dialog.WaitText("btn_ok", "已定位");

    SwitchToFurtherAccount("other", "other1234", "另一位用户", [&] { ui.Click("close_all_btn"); });
    dialog.WaitNoWindow();

    const std::string demo = test::Client::DataFolder() + "demo\\gps.ini";
    const auto holds = [](const std::string& path) {
        // A file that does not exist yet reads as empty, so the wait below goes on until it is
        // written.
        return base::ReadFileBytes(path).value_or("").find("云手机01") != std::string::npos;
    };
    // The wait for the right file comes first. Looking into the other account's file before that
    // would prove little, as the history might not have been written anywhere yet.
    EXPECT_TRUE(test::WaitFor([&] { return holds(demo); }));
    EXPECT_FALSE(holds(test::Client::DataFolder() + "other\\gps.ini"));
}

TEST_F(Location, FavouritesAreSavedRenamedAndDeletedOnTheService) {
    const driver::Driver window = PlayFirst();
    driver::Driver dialog = OpenLocation(window);
    RECT page = dialog.Wait("web_gps").rect;
    // Held by pointer so that it can be replaced: its session belongs to one page, and the window
    // opened at the end of the test has a new one.
    auto map = std::make_unique<MapPage>();

    TypeInPage(dialog, map->Centre(page, "#coords"), "121.473701, 31.230416");
    dialog.Press("enter");
    dialog.WaitEnabled("btn_ok");
    TypeInPage(dialog, map->Centre(page, "#alias"), "公司");
    dialog.Click(map->Centre(page, "#save"));
    ASSERT_TRUE(map->WaitFavourites({"公司"}));
    TypeInPage(dialog, map->Centre(page, "#coords"), "116.397430, 39.909229");
    dialog.Press("enter");
    TypeInPage(dialog, map->Centre(page, "#alias"), "家");
    dialog.Press("enter");
    ASSERT_TRUE(map->WaitFavourites({"公司", "家"}));
    // The service gets the coordinate as text with its six decimals, so the closing zero must
    // survive.
    EXPECT_EQ(simulator.Requests("/saveLbsCollect").back()["longitude"], "116.397430");

    // The first button of a row turns its name into a field for renaming, and the second one, used
    // below, deletes the row.
    dialog.Click(map->Centre(page, "#favourites li:first-child button:nth-of-type(1)"));
    dialog.Press("ctrl+a");
    dialog.TypeText("新公司");
    dialog.Press("enter");
    ASSERT_TRUE(map->WaitFavourites({"新公司", "家"}));
    dialog.Click(map->Centre(page, "#favourites li:last-child button:nth-of-type(2)"));
    ASSERT_TRUE(map->WaitFavourites({"新公司"}));
    ui.SaveShot("location-favourites");

    // A refusal leaves the list as it was and says why.
    simulator.FailNext("/tsr/resource/post/delLbsCollect", 1100002, "收藏地址不存在");
    dialog.Click(map->Centre(page, "#favourites li:first-child button:nth-of-type(2)"));
    ASSERT_TRUE(test::WaitFor(
        [&] { return map->Evaluate("document.querySelector('#notice').textContent") == "删除失败：收藏地址不存在"; }));
    // Read after the notice has appeared, so the refusal has been handled and an unchanged list
    // means that the entry was kept.
    EXPECT_EQ(map->Favourites(), std::vector<std::string>{"新公司"});
    dialog.Click("btn_cancel");
    dialog.WaitNoWindow();

    // A new window lists what the service keeps.
    dialog = OpenLocation(window);
    // Both the place on the screen and the page session belong to the closed window, so they are
    // taken anew before the list is read.
    page = dialog.Wait("web_gps").rect;
    map = std::make_unique<MapPage>();
    EXPECT_TRUE(map->WaitFavourites({"新公司"}));
}

struct GroupLocation : Location {
    GroupLocation() : Location(3) {}
};

TEST_F(GroupLocation, ThePointGoesToEveryPhoneOfTheGroup) {
    LogInAsDemo();
    const driver::Driver dialog = OpenLocation(test::PlayAllInGroup(ui));
    const RECT page = dialog.Wait("web_gps").rect;
    MapPage map;
    TypeInPage(dialog, map.Centre(page, "#coords"), "113.264385, 23.129112");
    dialog.Press("enter");
    dialog.Click("btn_ok");
    // Waits for each phone in turn, so the order in which they receive the point does not matter.
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(Places(number, 1).back(), std::pair(113.264385f, 23.129112f)) << number;
    dialog.Click("option_record");
    EXPECT_EQ(dialog.WaitCount("lab_status", 3).size(), 3u);
}
