/*
 * Checks how virtual keys become device keys, typed text, mapped keys or a paste. A small player
 * feeds strokes to a KeyTranslator, tracks which keys are down and writes each outcome as text.
 * Fixed sequences show the exact output; random ones check that no device key is left down. The
 * translator keeps state between strokes, so each sequence starts with a new one.
 */
#include "input/KeyTranslator.h"

#include <gtest/gtest.h>

#include <random>

#include <windows.h>

using namespace playkit;

namespace {

// Plays a user: a positive number presses that virtual key, and a negative one releases it.
class Typist {
public:
    std::string Play(const std::vector<int>& strokes, KeyModes modes = {}, bool capsLock = false) {
        std::string sent;
        for (const int stroke : strokes) {
            const int key = std::abs(stroke);
            // The state is updated before the call, so a press of Shift or Ctrl already counts
            // itself as held, and its release doesn't.
            m_down[key] = stroke > 0;
            const KeyOutcome outcome =
                keys.Translate({key, stroke > 0, m_down[VK_SHIFT], m_down[VK_CONTROL], capsLock}, modes);
            sent += Describe(outcome.keys);
            if (!outcome.text.empty())
                sent += "'" + outcome.text + "' ";
            if (outcome.mappedKey)
                sent += (stroke > 0 ? "map" : "unmap") + std::to_string(*outcome.mappedKey) + ' ';
            if (outcome.paste)
                sent += "paste ";
        }
        return sent;
    }

    static std::string Describe(const std::vector<DeviceKey>& keys) {
        // "v" is down and "^" is up, followed by the device's code: pressing and releasing A reads
        // "v30 ^30 ".
        std::string text;
        for (const DeviceKey& key : keys)
            text += (key.action == KeyAction::Down ? "v" : "^") + std::to_string(key.code) + ' ';
        return text;
    }

    KeyTranslator keys;

private:
    std::map<int, bool> m_down;
};

} // namespace

TEST(PlayKeys, BecomeTheDevicesKeys) {
    // Shift alone sends nothing; its 42 goes out with the next key. Numpad plus is three device
    // keys, pressed and released together. A paste comes when V is released, even if Ctrl went up
    // first. With deviceIme a letter is sent as text, and this wins over mapping.
    const struct {
        std::vector<int> strokes;
        std::string sent;
        KeyModes modes{};
    } cases[] = {
        {{'A', -'A'}, "v30 ^30 "},
        {{VK_SHIFT, -VK_SHIFT}, ""},
        {{VK_SHIFT, 'A', -'A', -VK_SHIFT}, "v42 v30 ^30 ^42 "},
        {{VK_SHIFT, 'A', -VK_SHIFT, -'A'}, "v42 v30 ^42 ^30 "},
        {{VK_NUMPAD7, VK_SUBTRACT, VK_MULTIPLY, VK_F5}, "v8 v12 v55 v-1 "},
        {{VK_ADD, -VK_ADD}, "v42 v13 v78 ^42 ^13 ^78 "},
        {{VK_CONTROL, 'C', -'C', 'V', -'V'}, "v-1 ^47 paste "},
        {{VK_CONTROL, 'V', -VK_CONTROL, -'V', 'V'}, "v-1 ^-1 ^47 paste v47 "},
        {{'A', -'A', VK_NUMPAD1, VK_BACK}, "'a' ^30 '1' v14 ", {.deviceIme = true}},
        {{'W', -'W', VK_SHIFT, 'A'}, "map87 unmap87 v42 v30 ", {.mapping = true}},
        {{'W', VK_SHIFT, -'W'}, "map87 unmap87 ", {.mapping = true}},
        {{'W'}, "'w' ", {.mapping = true, .deviceIme = true}},
    };
    for (const auto& [strokes, sent, modes] : cases)
        EXPECT_EQ(Typist().Play(strokes, modes), sent);
    EXPECT_EQ(Typist().Play({'A'}, {.deviceIme = true}, true), "'A' ");
}

TEST(PlayKeys, HeldOnesAreReleasedOnce) {
    Typist typist;
    typist.Play({'Q', 'W', 'W', -'Q', VK_SHIFT, 'A'});
    // W was pressed twice but is released once, and Q is already up. The order is the reverse of
    // pressing: A 30, Shift 42, W 17.
    EXPECT_EQ(Typist::Describe(typist.keys.ReleaseAll()), "^30 ^42 ^17 ");
    EXPECT_TRUE(typist.keys.ReleaseAll().empty());
}

TEST(PlayKeys, NoneStaysDownOnceTheUserHasLetGo) {
    const std::vector<int> keyboard{'A', 'C', 'V', VK_SHIFT, VK_CONTROL, VK_ADD, VK_NUMPAD1, '1', VK_SUBTRACT};
    // The fixed seed gives the same strokes on each run, so a failing story can be replayed.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        Typist typist;
        std::set<int> down;
        std::string story;
        const auto stroke = [&](int key) {
            // Toggles the key: one that was down is erased and released, any other is inserted and
            // pressed. Modes are drawn anew for each stroke, so they may change between a key's
            // press and its release.
            const int signedKey = down.erase(key) ? -key : *down.insert(key).first;
            story +=
                std::to_string(signedKey) + ": " + typist.Play({signedKey}, {random() % 3 == 0, random() % 3 == 0});
        };
        for (int step = 0; step < 6; ++step)
            stroke(keyboard[random() % keyboard.size()]);
        while (!down.empty())
            stroke(*std::next(down.begin(), random() % down.size()));
        // The user holds nothing by now, so anything ReleaseAll still returns is a device key
        // whose release was lost on the way.
        ASSERT_EQ(Typist::Describe(typist.keys.ReleaseAll()), "") << story;
    }
}
