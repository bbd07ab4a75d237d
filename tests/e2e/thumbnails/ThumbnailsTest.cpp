#include "e2e/ClientTest.h"
#include "e2e/Playing.h"

#include <cstdio>
#include <map>
#include <sstream>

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

    // Screenshot lists, paas tokens and pictures asked of the service so far, by the end of their path.
    std::map<std::string, size_t> FetchesByKind() const {
        const std::string kinds[] = {"/app/screenshot", "/paasScreenshotToken", "/screen/picture", "/screen/paas"};
        std::map<std::string, size_t> fetches;
        for (const Json::Value& request : simulator.Get("/sim/requests")) {
            for (const std::string& kind : kinds) {
                if (request["path"].asString().ends_with(kind))
                    ++fetches[kind];
            }
        }
        return fetches;
    }

    size_t Fetches() const {
        size_t all = 0;
        for (const auto& [kind, count] : FetchesByKind())
            all += count;
        return all;
    }

    // Only streamed frames are numbered, so screenshots all count as one.
    // A tile that shows too few leaves its picture, what was asked for the pictures, and what the client logged of
    // its device.
    bool ShowsFrames(int number, size_t count) const {
        std::set<int> frames;
        const bool shown = test::WaitFor([&] {
            if (const auto seen = test::ReadPhoneOnScreen(ui.Wait(test::OnTile(number, "pad_img")).rect))
                frames.insert(seen->frameNumber);
            return frames.size() >= count;
        });
        if (!shown) {
            ui.SaveShot("thumbnails-tile-" + std::to_string(number));
            std::printf("tile %d showed %zu frames; asked for:", number, frames.size());
            for (const auto& [kind, count] : FetchesByKind())
                std::printf(" %s %zu", kind.c_str(), count);
            const std::string padCode = base::Format("PAD%04d", number);
            std::istringstream log(test::Client::Log());
            for (std::string line; std::getline(log, line);) {
                if (line.find(padCode) != std::string::npos)
                    std::printf("\n%s", line.c_str());
            }
            std::printf("\n");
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
