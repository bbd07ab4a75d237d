#include "e2e/ClientTest.h"
#include "e2e/Playing.h"

#include <cstdio>

namespace {

using namespace std::chrono_literals;

class Thumbnails : public test::ClientTest {
protected:
    Thumbnails() : ClientTest(40) { simulator.SetKnobs(R"({"previews": true})"); }

    bool WasPaused(const std::string& padCode) const {
        return std::ranges::any_of(simulator.Get("/sim/devices/" + padCode + "/input"), [](const Json::Value& record) {
            return record["kind"] == "screenCast" && record["value"] == 0;
        });
    }

    // Screenshot lists, paas tokens and pictures asked of the service so far.
    size_t Fetches() const {
        const std::set<std::string> fetches{"/app/screenshot", "/paasScreenshotToken", "/screen/picture",
                                            "/screen/paas"};
        return static_cast<size_t>(
            std::ranges::count_if(simulator.Get("/sim/requests"), [&](const Json::Value& request) {
                return std::ranges::any_of(
                    fetches, [&](const std::string& path) { return request["path"].asString().ends_with(path); });
            }));
    }

    // Only streamed frames are numbered, so screenshots all count as one.
    // A tile that shows too few leaves its picture and what was asked for the pictures.
    bool ShowsFrames(int number, size_t count) const {
        std::set<int> frames;
        const bool shown = test::WaitFor([&] {
            if (const auto seen = test::ReadPhoneOnScreen(ui.Wait(test::OnTile(number, "pad_img")).rect))
                frames.insert(seen->frameNumber);
            return frames.size() >= count;
        });
        if (!shown) {
            ui.SaveShot("thumbnails-tile-" + std::to_string(number));
            std::printf("tile %d showed %zu frames; %zu screenshot lists, tokens and pictures were asked for\n", number,
                        frames.size(), Fetches());
        }
        return shown;
    }
};

TEST_F(Thumbnails, TilesInViewShowTheirPhonesFromEverySource) {
    simulator.ChangeDevice("PAD0002", R"({"userCaptureControlCode": ""})");
    simulator.ChangeDevice("PAD0003", R"({"userCaptureControlCode": "", "screenSource": "paas"})");
    LogInAsDemo();
    ui.Hover("opt_sel_all"); // A tile under the pointer is dimmed.
    EXPECT_TRUE(ShowsFrames(1, 2));
    EXPECT_TRUE(ShowsFrames(2, 1));
    EXPECT_TRUE(ShowsFrames(3, 1));
    ui.SaveShot("thumbnails");

    EXPECT_EQ(simulator.WaitForRequest("/app/screenshot")["padCodes"], "PAD0002");
    EXPECT_EQ(simulator.Requests("/paasScreenshotToken").size(), 1u);
    EXPECT_TRUE(simulator.Get("/sim/devices/PAD0040/input").empty());
    // A preview is asked for at the size of a tile's picture, not at the full size of a play window.
    for (const Json::Value& record : simulator.Get("/sim/devices/PAD0001/input")) {
        if (record["kind"] == "level") {
            EXPECT_EQ(std::pair(record["width"].asInt(), record["height"].asInt()), std::pair(288, 512));
        }
    }

    ShowWindow(ui.Wait("btn_sync").window, SW_MINIMIZE);
    EXPECT_TRUE(test::WaitFor([&] { return WasPaused("PAD0001"); }));
    // Over two periods of either kind of screenshot, nothing is asked for nor downloaded.
    const size_t fetchedBefore = Fetches();
    EXPECT_FALSE(test::WaitFor([&] { return Fetches() > fetchedBefore; }, 5s));
}

} // namespace
