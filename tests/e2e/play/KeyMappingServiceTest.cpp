// Key mapping through the real client, which keeps the keys with the simulated service.
#include "driver/Sighting.h"
#include "e2e/ClientTest.h"
#include "e2e/Keyboard.h"
#include "e2e/Playing.h"

using driver::Target;

namespace {

class KeyMappingWithService : public test::ClientTest {
protected:
    KeyMappingWithService() : ClientTest(2) {}

    driver::Driver Viewer() const { return driver::Driver().InProcess(test::PlayWindowOf(1).WaitWindow().pid); }

    void Play() const {
        ui.Click(test::OnTile(1));
        test::WaitForVideo(1);
    }

    std::vector<Json::Value> Touches() const {
        std::vector<Json::Value> touches;
        for (const Json::Value& record : simulator.Get("/sim/devices/PAD0001/input")) {
            if (record["kind"] == "touch")
                touches.push_back(record);
        }
        return touches;
    }
};

} // namespace

TEST_F(KeyMappingWithService, SavedKeysComeBackFromTheService) {
    LogInAsDemo();
    Play();
    driver::Driver viewer = Viewer();
    viewer.Click("btn_key_setting");
    viewer.InWindow("KeySwitchWnd").Click("btn_close_key");
    viewer.Click("btn_key_setting");
    viewer.InWindow("KeySwitchWnd").Click("btn_edit_key");
    viewer.RightClick(Target("video").At(0.5, 0.25));
    test::PressInto(viewer.InWindow("SingleKeyWnd"), "q");
    // A toast of two seconds, which the click's own wait may outlast.
    const driver::Sighting saved(viewer, "text=保存成功");
    viewer.InWindow("KeySettingWnd").Click("btn_save");
    saved.Wait();
    EXPECT_EQ(simulator.WaitForRequest("saveKeyMapping")["keys"][0]["key"], 'Q');

    viewer.Click("close_btn");
    ui.WaitGone(test::OnTile(1, "lab_play_ico"));
    Play();
    viewer = Viewer();
    viewer.Activate();
    // The window asks for its keys once it has settled.
    ASSERT_TRUE(test::WaitFor([&] {
        viewer.KeyDown("q");
        viewer.KeyUp("q");
        const std::vector<Json::Value> touches = Touches();
        return !touches.empty() && touches.back()["action"] == 1 && touches.size() >= 2 &&
               touches[touches.size() - 2]["points"].size() == 1;
    }));
    const std::vector<Json::Value> touches = Touches();
    const Json::Value& held = touches[touches.size() - 2]["points"][0];
    // The client plays at its fast level, in frames of 432 x 768.
    EXPECT_NEAR(held[0].asInt(), 432 / 2.0, 6);
    EXPECT_NEAR(held[1].asInt(), 768 / 4.0, 6);
}
