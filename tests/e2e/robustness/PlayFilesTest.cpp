// Each file that only a play window or its location window reads in turn is cut off half-way or filled with noise.
// The first device must still play with its picture, every window must keep answering, and what the file told must
// be what survived of it or else the default, until the window writes it whole again.

#include "DamagedFileTest.h"

#include "base/CurrentUser.h"
#include "base/Json.h"
#include "base/Path.h"
#include "driver/Sighting.h"
#include "e2e/Playing.h"

#include <functional>

using namespace test;

namespace {

// What of the file shows, which decides where the test looks.
enum class Tells { WindowPlace, KeySwitch, LastPoint, History, ShotTip, ToolOrder };

struct File {
    const char* name;
    std::function<std::string()> path;
    // The played device's entries come first, so that a file cut in half still holds them whole.
    const char* seed;
    Tells tells;
};

constexpr char kPlayed[] = "PAD0001";
// The played device's seeded window place, in unscaled pixels, and its last point as the location window tells it.
constexpr RECT kSeededPlace{40, 30, 340, 550};
constexpr char kSeededPoint[] = "当前标记位置：东经 116.397430°，北纬 39.909230°";

const File kFiles[] = {
    {"WindowPlaces", util::Path::GetWindowsDataIniPath,
     "PAD0001|x|40\nPAD0001|y|30\nPAD0001|w|300\nPAD0001|h|520\nPAD0001|screen|1\nPAD0001|enable|true\nPAD0001|bar|1\n"
     "PAD0002|x|500\nPAD0002|y|60\nPAD0002|w|384\nPAD0002|h|704\nPAD0002|screen|1\nPAD0002|enable|true\n"
     "PLAYER_SIZE|all|0",
     Tells::WindowPlace},
    {"KeyMapping", util::Path::GetKeySettingIniPath,
     "PAD0001|GameKeySetting|1\nPAD0002|GameKeySetting|1\nPAD0003|GameKeySetting|1", Tells::KeySwitch},
    {"LastPoints", [] { return base::ProgramFolder() + "GpsPostion.ini"; },
     "PAD0001|Lng|116.397430\nPAD0001|Lat|39.909230\nPAD0002|Lng|121.473701\nPAD0002|Lat|31.230416\n"
     "PAD0003|Lng|113.264385\nPAD0003|Lat|23.129112",
     Tells::LastPoint},
    {"GivenPoints", util::Path::GetGpsIniPath,
     R"([{"strTime": "2026.1.1 08:00", "strDeviceName": "云手机01", "strAddress": "北京", "strStatus": "定位成功"},)"
     R"( {"strTime": "2026.1.2 09:30", "strDeviceName": "云手机02", "strAddress": "上海", "strStatus": "定位成功"}])",
     Tells::History},
    {"ShotTips", [] { return base::ProgramFolder() + "ShutcutRecord.ini"; },
     "DEVICE_CODE|PAD0001|1\nDEVICE_CODE|PAD0002|1\nDEVICE_CODE|PAD0003|1\nDEVICE_CODE|PAD0004|1\nDEVICE_CODE|PAD0005|"
     "1",
     Tells::ShotTip},
    // The user's order has the clipboard above the rotation, the default the other way round.
    {"ToolOrder", util::Path::GetUserSystemIniPath,
     "System Settings|ToolBar|14,9,3,2\nSystem Settings|ClipboardTip|1\nClipBoard|direct|0\nClipBoard|tip|1",
     Tells::ToolOrder},
};

class DamagedPlayFiles : public DamagedFileTest<File> {
protected:
    DamagedPlayFiles() : DamagedFileTest(2) {}

    // The first half of a cut file holds the played device's entries whole, but a JSON list cut short is none.
    bool Survives() const { return damage == Damage::CutInHalf && file.tells != Tells::History; }

    std::string ShotName() const {
        return std::string("damaged_play_") + file.name + (damage == Damage::Noise ? "_noise" : "_cut");
    }

    // At its seeded place when that survived, else in the middle of the work area; on the screen either way.
    void ExpectWindowPlace(const RECT& window) const {
        RECT area{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        if (Survives()) {
            EXPECT_EQ(window.left, kSeededPlace.left);
            EXPECT_EQ(window.top, kSeededPlace.top);
            EXPECT_EQ(driver::Width(window), driver::Width(kSeededPlace));
            EXPECT_EQ(driver::Height(window), driver::Height(kSeededPlace));
            return;
        }
        EXPECT_GE(window.left, area.left);
        EXPECT_GE(window.top, area.top);
        EXPECT_LE(window.right, area.right);
        EXPECT_LE(window.bottom, area.bottom);
        EXPECT_NEAR(window.left + window.right, area.left + area.right, 2) << "centred across";
        EXPECT_NEAR(window.top + window.bottom, area.top + area.bottom, 2) << "centred down";
        // A play window's least size, in portrait.
        EXPECT_GE(driver::Width(window), 244);
        EXPECT_GE(driver::Height(window), 399);
    }

    // The switch says what survived, and what it is switched to is written whole.
    void ExpectKeySwitch(const driver::Driver& window) const {
        const driver::Driver keySwitch = driver::Driver().InWindow("KeySwitchWnd");
        const int switched = Survives() ? 0 : 1;
        const auto saved = [&] { return base::IniFile(file.path()).GetInt(kPlayed, "GameKeySetting", -1) == switched; };
        // A window that is still being put in its place closes its side windows as it moves, and a click meant for
        // the switch then falls on the picture: the user opens it again.
        const std::string before = Survives() ? "关闭键位" : "开启键位";
        for (int click = 0; click < 3 && !saved(); ++click) {
            window.Click("btn_key_setting");
            if (click > 0 && keySwitch.Wait("btn_close_key").text != before)
                break; // it did switch, and is still being saved
            keySwitch.WaitText("btn_close_key", before);
            if (click == 0)
                driver::Driver().SaveShot(ShotName() + "_switch");
            keySwitch.Click("btn_close_key");
            (void)WaitFor(saved, std::chrono::seconds(10));
        }
        EXPECT_TRUE(WaitFor(saved)) << "the switch was not saved";
    }

    // The first screenshot of a device points to the screenshots' folder, unless the record says that it has before;
    // either way the record says so afterwards.
    void ExpectShotTip(const driver::Driver& window) const {
        // The folder button lights up for half a second as the picture is saved, and the tip comes with it for three:
        // a look on a loaded machine can pass over both, so they are watched for from before the click.
        const driver::Sighting lit(window, "btn_shutcut_image_dir", "selected",
                                   [](const driver::Control& button) { return button.selected; });
        const driver::Driver tip = driver::Driver().InWindow("ToolTipsUI");
        const driver::Sighting tipShown(tip, "text=截图已保存");
        window.Click("btn_shutcut");
        EXPECT_TRUE(WaitFor([&] { return !SavedShots().empty(); })) << "no picture was saved";
        lit.Wait();
        if (Survives()) {
            EXPECT_FALSE(tipShown.Seen()) << "the tip came again";
            EXPECT_TRUE(tip.Windows().empty()) << "the tip came again";
        } else {
            tipShown.Wait();
            driver::Driver().SaveShot(ShotName() + "_tip");
        }
        EXPECT_TRUE(WaitFor([&] { return base::IniFile(file.path()).GetText("DEVICE_CODE", kPlayed) == "1"; }))
            << "the tip was not recorded";
    }

    void ExpectToolOrder(const driver::Driver& window) const {
        const int rotate = window.Wait("btn_rotate").rect.top;
        const int clipboard = window.Wait("btn_clipboard").rect.top;
        if (Survives())
            EXPECT_LT(clipboard, rotate) << "the user's order was lost";
        else
            EXPECT_GT(clipboard, rotate) << "not the default order";
    }

    // The window starts at the last point when it survived, takes a new one and lists only that.
    void ExpectLocation(const driver::Driver& window) const {
        const driver::Driver dialog = OpenLocation(ui, window);
        if (file.tells == Tells::LastPoint && Survives())
            dialog.WaitText("label_gps_address", kSeededPoint);
        const RECT page = dialog.Wait("web_gps").rect;
        const POINT onGrid{page.left + driver::Width(page) * 3 / 4, (page.top + page.bottom) / 2};
        // A click before the page has loaded marks nothing.
        ASSERT_TRUE(WaitFor([&] {
            dialog.Click(onGrid);
            return WaitFor([&] { return dialog.Wait("btn_ok").enabled; }, std::chrono::seconds(2));
        })) << "no point could be marked";
        ui.SaveShot(ShotName());
        dialog.Click("btn_ok");
        dialog.WaitText("btn_ok", "已定位");
        EXPECT_TRUE(WaitFor([&] {
            const Json::Value input = simulator.Get("/sim/devices/PAD0001/input");
            return std::ranges::any_of(input, [](const Json::Value& record) { return record["kind"] == "location"; });
        })) << "the phone was given no point";

        dialog.Click("option_record");
        EXPECT_EQ(dialog.WaitCount("lab_name", 1).front().text, PadName(1));
        ui.SaveShot(ShotName() + "_records");
        ExpectAnswering(driver::Driver());
        dialog.Click("btn_close");
        dialog.WaitNoWindow();

        // The history is written as the window ends, which is a little after it has gone.
        if (file.tells == Tells::History) {
            EXPECT_TRUE(WaitFor([&] {
                const auto history = base::ParseJson(base::ReadFileBytes(file.path()).value_or(""));
                return history && history->isArray() && history->size() == 1;
            })) << "the history was not saved";
        } else {
            EXPECT_FALSE(base::IniFile(file.path()).GetText(kPlayed, "Lat").empty()) << "the point was not saved";
        }
    }
};

TEST_P(DamagedPlayFiles, PlayOnWhatSurvivedOrTheDefaults) {
    base::SetCurrentUser({simulator.Device(kPlayed)["userId"].asInt64(), "demo"});
    // Both screenshot buttons in the bar, where the tip can point to them.
    if (file.tells == Tells::ShotTip) {
        ASSERT_TRUE(base::IniFile(util::Path::GetUserSystemIniPath()).SetText("System Settings", "ToolBar", "4,5"));
    }
    Spoil(file.path());

    LogInAsDemo();
    ui.Click(OnTile(1));
    const driver::Window shown = WaitForVideo(1);
    const driver::Driver window = PlayWindowOf(1);
    driver::Driver().SaveShot(ShotName() + "_play");
    ExpectAnswering(driver::Driver());

    switch (file.tells) {
    case Tells::WindowPlace:
        ExpectWindowPlace(shown.rect);
        // Its place on closing is written whole.
        window.Click("close_btn");
        ui.WaitGone(OnTile(1, "lab_play_ico"));
        EXPECT_TRUE(WaitFor([&] {
            const base::IniFile places(file.path());
            return places.GetText(kPlayed, "enable") == "true" &&
                   places.GetInt(kPlayed, "h") == driver::Height(shown.rect);
        })) << "the place was not saved";
        break;
    case Tells::KeySwitch:
        ExpectKeySwitch(window);
        break;
    case Tells::LastPoint:
    case Tells::History:
        ExpectLocation(window);
        break;
    case Tells::ShotTip:
        ExpectShotTip(window);
        break;
    case Tells::ToolOrder:
        ExpectToolOrder(window);
        break;
    }
    ExpectAnswering(driver::Driver());
}

INSTANTIATE_TEST_SUITE_P(All, DamagedPlayFiles,
                         testing::Combine(testing::ValuesIn(kFiles), testing::Values(Damage::CutInHalf, Damage::Noise)),
                         DamagedPlayFiles::CaseName);

} // namespace
