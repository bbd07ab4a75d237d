/*
 * Hands out picture addresses with their tokens, then serves the pictures to requests that bring
 * the right token. Two schemes run side by side, each with its own token map in the world's state,
 * and PictureFor does the check for both. A client has to ask for an address first, since a pad
 * code without an issued token is refused.
 */
#include "simulator/service/areas/Areas.h"

namespace sim {
namespace {

using base::JsonField;
using base::JsonObject;

// By pad code. A picture is served only with the token that came with its address.
struct PictureTokens : std::map<std::string, std::string> {};
// A type of its own, so that State keeps these tokens in a separate map.
struct PaasTokens : std::map<std::string, std::string> {};

Answer Screenshots(Call& call) {
    return Answer::Ok(ListOf(call.OwnDevices("padCode", "padCodes"), [&](const Device& device) {
        const auto padCode = JsonField<std::string>(device, "padCode");
        // An existing token is kept, so asking again does not break addresses given out earlier.
        const std::string& token = call.world.State<PictureTokens>().try_emplace(padCode, NewToken()).first->second;
        return JsonObject(
            {{"padCode", padCode},
             {"screenFrequency", call.world.Knob("screenFrequency", 3000)},
             {"screenshotImgUrl", call.addresses.service + "/screen/picture?padCode=" + padCode + "&token=" + token}});
    }));
}

Answer PaasScreenshotTokens(Call& call) {
    return Answer::Ok(ListOf(call.OwnDevices("padId", "padIds"), [&](const Device& device) {
        const auto padCode = JsonField<std::string>(device, "padCode");
        std::string& token = call.world.State<PaasTokens>()[padCode];
        // A token is made on the first request and replaced when the client asks for it; after
        // that the earlier one is refused.
        if (token.empty() || call.Param("refreshToken") == "1")
            token = NewToken();
        return JsonObject({{"padId", device["padId"]},
                           {"screenshotToken", token},
                           {"screenshotUrl", call.addresses.service + "/screen/paas?padCode=" + padCode}});
    }));
}

Answer PictureFor(Call& call, const std::map<std::string, std::string>& tokens, const std::string& token) {
    const std::string padCode = call.Param("padCode");
    // An unknown pad code and a wrong token get the same answer.
    if (const auto issued = tokens.find(padCode); issued == tokens.end() || issued->second != token)
        return {.code = kBadParameter, .message = "令牌无效", .status = 401};
    // The pad code is captured by value because the function may run after this one has returned.
    // The phones are captured by reference and have to live until then. The screenshot is taken
    // when the function runs.
    return Answer::File("image/jpeg", [&phones = call.phones, padCode] { return phones.Screenshot(padCode); });
}

Answer Picture(Call& call) {
    return PictureFor(call, call.world.State<PictureTokens>(), call.Param("token"));
}

Answer PaasPicture(Call& call) {
    // Here the token comes in a header, which is why the address from PaasScreenshotTokens does
    // not contain it.
    return PictureFor(call, call.world.State<PaasTokens>(), call.http.get_header_value("screenshotToken"));
}

} // namespace

Routes ScreenshotRoutes() {
    return {
        {Route::Post, "/tsr/pad/post/app/screenshot", Route::SignedSession, Screenshots},
        {Route::Post, "/tsr/pad/post/paasScreenshotToken", Route::SignedSession, PaasScreenshotTokens},
        {Route::Get, "/screen/picture", Route::Nothing, Picture},
        {Route::Get, "/screen/paas", Route::Nothing, PaasPicture},
    };
}

} // namespace sim
