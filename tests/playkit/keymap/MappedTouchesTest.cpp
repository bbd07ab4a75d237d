#include "keymap/MappedTouches.h"
#include "keymap/KeyGeometry.h"

#include <gtest/gtest.h>

#include <random>

using namespace playkit;
using wire::TouchAction;

namespace {

// Writes what reaches the device as "v(10,20)(30,40) m(1,2) ^", and knows whether a finger is left on it.
class Device : public TouchOut {
public:
    void SendTouches(TouchAction action, std::span<const player::Point> points) override {
        log += action == TouchAction::Down ? "v" : action == TouchAction::Move ? "m" : "^";
        if (action != TouchAction::Up) {
            for (const player::Point point : points)
                log += "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")";
        }
        log += ' ';
        touching = action != TouchAction::Up;
    }

    std::string Take() { return std::exchange(log, {}); }

    std::string log;
    bool touching = false;
};

// A landscape picture of 1000 x 500 at 100 percent: a thousandth across is a pixel.
constexpr TouchPicture kLandscape{{1000, 500}, true, 100};

class MappedTouchesTest : public testing::Test {
protected:
    MappedTouchesTest() {
        keys.AddSingleKey('Q', {100, 200});
        keys.AddSingleKey('E', {300, 400});
        for (const auto& [code, direction] : {std::pair{'W', PadDirection::Up},
                                              {'A', PadDirection::Left},
                                              {'S', PadDirection::Down},
                                              {'D', PadDirection::Right}})
            keys.AddCrossKey(
                code,
                {.type = KeyType::Pad, .centre = {500, 500}, .radius = 100, .direction = direction, .letter = code});
    }

    KeyDataManager keys;
    Device device;
    MappedTouches touches{keys, device};
};

} // namespace

TEST_F(MappedTouchesTest, EveryChangeRestatesTheHeldKeys) {
    touches.Press('Q', kLandscape);
    EXPECT_EQ(device.Take(), "^ v(100,100) ");
    touches.Press('Q', kLandscape);
    EXPECT_EQ(device.Take(), "") << "a repeated press is no new touch";
    touches.Press('E', kLandscape);
    EXPECT_EQ(device.Take(), "^ ^ v(300,200)(100,100) ") << "in the order of the codes";
    touches.Release('Q', kLandscape);
    EXPECT_EQ(device.Take(), "^ ^ v(300,200) ") << "up at the released key, up at the held one, down with it";
    touches.Release('E', kLandscape);
    EXPECT_EQ(device.Take(), "^ ");
    touches.Release('E', kLandscape);
    EXPECT_EQ(device.Take(), "") << "a key that is not held lifts nothing";
}

TEST_F(MappedTouchesTest, ThePadIsOneFingerThatHeldDirectionsPush) {
    touches.Press('W', kLandscape);
    EXPECT_EQ(device.Take(), "v(500,250) m(500,150) v(500,150) ");
    touches.Press('D', kLandscape);
    EXPECT_EQ(device.Take(), "v(500,250) m(600,150) v(600,150) ") << "one diagonal, one centre";
    touches.Release('D', kLandscape);
    device.Take();
    touches.Press('S', kLandscape);
    EXPECT_EQ(device.Take(), "^ ") << "opposites cancel, and leave no finger";
    touches.Press('A', kLandscape);
    EXPECT_EQ(device.Take(), "v(500,250) m(400,250) v(400,250) ") << "W, A and S push left";
}

TEST_F(MappedTouchesTest, APadTouchTurnsWithTheWindowAndStaysOnThePicture) {
    // Saved in landscape, shown in portrait: landscape's up is the portrait picture's right.
    keys.Clear();
    keys.AddCrossKey(
        'W', {.type = KeyType::Pad, .centre = {500, 980}, .radius = 150, .direction = PadDirection::Up, .letter = 'W'});
    touches.Press('W', {{500, 1000}, false, 150});
    EXPECT_EQ(device.Take(), "v(10,500) m(110,500) v(110,500) ");
    touches.Release('W', kLandscape);
    EXPECT_EQ(device.Take(), "^ ");

    EXPECT_EQ(PadTouchPoint({990, 5}, 50, PadPush::UpRight, true, true, {1000, 500}), (player::Point{1000, 0}));
    EXPECT_EQ(PadTouchPoint({10, 10}, 50, PadPush::Left, false, true, {1000, 500}), (player::Point{10, 60}));
}

TEST_F(MappedTouchesTest, TheMouseJoinsTheHeldKeys) {
    EXPECT_FALSE(touches.TakeMouse(TouchAction::Move, {1, 1}, kLandscape)) << "with nothing held the mouse is its own";
    touches.Press('Q', kLandscape);
    device.Take();
    EXPECT_TRUE(touches.TakeMouse(TouchAction::Move, {1, 1}, kLandscape));
    EXPECT_EQ(device.Take(), "") << "a move while a key is held and the button is up sends nothing";

    EXPECT_TRUE(touches.TakeMouse(TouchAction::Down, {7, 8}, kLandscape));
    EXPECT_EQ(device.Take(), "^ v(100,100)(7,8) m(7,8) v(7,8) ");
    EXPECT_TRUE(touches.TakeMouse(TouchAction::Up, {7, 8}, kLandscape));
    EXPECT_EQ(device.Take(), "^ v(100,100) ") << "the key stays, the mouse's finger goes";
    touches.Release('Q', kLandscape);
    device.Take();

    EXPECT_TRUE(touches.TakeMouse(TouchAction::Down, {7, 8}, kLandscape));
    EXPECT_FALSE(touches.TakeMouse(TouchAction::Up, {7, 8}, kLandscape)) << "alone, the mouse lifts itself";
}

// Whatever the user does, once nothing is held no finger stays on the device, and letting go of everything lifts
// every touch.
TEST_F(MappedTouchesTest, RandomUseNeverLeavesATouchBehind) {
    const unsigned seed = std::random_device()();
    std::printf("seed %u\n", seed);
    std::mt19937 random(seed);
    const int codes[] = {'Q', 'E', 'W', 'A', 'S', 'D', 'Z'};
    const TouchPicture pictures[] = {kLandscape, {{360, 640}, false, 150}};
    bool mappingOn = true;

    for (int step = 0; step < 20000; ++step) {
        const TouchPicture& picture = pictures[random() % 2];
        const int code = codes[random() % std::size(codes)];
        const player::Point point{static_cast<int>(random() % 400), static_cast<int>(random() % 400)};
        switch (random() % 10) {
        case 0:
        case 1:
        case 2:
            if (mappingOn)
                touches.Press(code, picture);
            break;
        case 3:
        case 4:
        case 5:
            // A key-up also arrives after the mapping was switched off.
            touches.Release(code, picture);
            break;
        case 6:
            if (mappingOn) {
                const auto action = static_cast<TouchAction>(random() % 3);
                // The mouse's own finger, which only an up of the button can still end when not taken.
                if (!touches.TakeMouse(action, point, picture) && action == TouchAction::Up)
                    device.SendTouches(action, {});
            }
            break;
        case 7:
            touches.ReleaseAll(); // the focus is lost, the device switched or the window closed
            EXPECT_FALSE(device.touching) << "seed " << seed << ", step " << step;
            break;
        case 8:
            if (random() % 4 == 0) {
                mappingOn = !mappingOn;
                touches.ReleaseAll();
            }
            break;
        default:
            if (random() % 8 == 0)
                keys.Clear(); // a new list arrives while keys are held
            else if (keys.IsEmpty())
                keys.AddSingleKey('Q', {100, 200});
            break;
        }
        if (!touches.IsHolding()) {
            ASSERT_FALSE(device.touching) << "seed " << seed << ", step " << step;
        }
        ASSERT_EQ(device.touching, touches.IsTouching()) << "seed " << seed << ", step " << step;
    }
    touches.ReleaseAll();
    EXPECT_FALSE(device.touching);
}
