// What the shop's pages pass in their calls to the client: text from a web page, read here and nowhere else. No Win32.
// Any thread.
#pragma once

#include <optional>
#include <string>

namespace shop {

// An argument that may go into a page's script: empty, or JSON.
bool IsScriptArgument(const std::string& text);

// The payment form of the cashier's call that hands a payment to the user's browser: its "payInfo" text. Empty for
// an argument without one.
std::string ReadPayInfo(const std::string& argument);

// Where an advert of the speed-up page leads. The link is opened only when it is a web address.
struct AdvertTarget {
    // A main-window message, or 0.
    unsigned message = 0;
    std::string webLink;
};
// Nothing for an argument that is no advert; a target without message or link for one that leads nowhere.
std::optional<AdvertTarget> ReadAdvert(const std::string& argument);

} // namespace shop
