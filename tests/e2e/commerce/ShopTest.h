// What the tests of buying, codes and orders share: the shop's pages as the simulator saw them, and the main window.
#pragma once

#include "e2e/ClientTest.h"
#include "shell/WindowMessages.h"

#include <charconv>

namespace test {

class ShopTest : public ClientTest {
protected:
    // A label such as "57秒" or "299 秒" that counts down from `start` and has not yet gone half way: a loaded machine
    // may look only seconds after the count began.
    static bool CountsDownFrom(const driver::Control& label, int start) {
        int left = 0;
        const auto [end, error] = std::from_chars(label.text.data(), label.text.data() + label.text.size(), left);
        return error == std::errc() && end != label.text.data() && left <= start && left > start / 2;
    }
    // What the shop's pages did, in order: "load", "made" (a call of the client), "received" (a call from it) or
    // "left" (for another page or an empty one).
    std::vector<std::string> PageEvents(const std::string& page) const {
        std::vector<std::string> events;
        for (const Json::Value& entry : simulator.Get("/sim/pages")) {
            if (entry["page"].asString() == page)
                events.push_back(entry["event"].asString() + " " + entry["name"].asString());
        }
        return events;
    }
    size_t CountPageEvent(const std::string& page, const std::string& event) const {
        return static_cast<size_t>(std::ranges::count(PageEvents(page), event));
    }
    void WaitPageEvent(const std::string& page, const std::string& event, size_t count = 1) const {
        ASSERT_TRUE(WaitFor([&] { return CountPageEvent(page, event) >= count; })) << event;
    }
    // The address of the page's last load.
    std::string LoadedAddress(const std::string& page) const {
        std::string address;
        for (const Json::Value& entry : simulator.Get("/sim/pages")) {
            if (entry["page"].asString() == page && entry["event"].asString() == "load")
                address = entry["argument"].asString();
        }
        return address;
    }
    // As if the user had clicked the page's button, or the page called the client so.
    void Click(const std::string& page, const std::string& button) const {
        simulator.Post("/sim/pages/" + page, base::JsonObject({{"click", button}}));
    }
    void Call(const std::string& page, const std::string& name, const Json::Value& argument) const {
        simulator.Post("/sim/pages/" + page, base::JsonObject({{"call", name}, {"argument", argument}}));
    }

    HWND MainWindow() const { return ui.Wait("opt_buy").window; }
    void PostToMain(UINT message, WPARAM wParam = 0) const { PostMessageW(MainWindow(), message, wParam, 0); }
};

} // namespace test
