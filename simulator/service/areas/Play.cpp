/*
 * Gives the client what it needs to play on a device: stream addresses, session ids, picture
 * qualities and key mappings. Session ids are written onto the device itself, while key mappings
 * live in the world's state under the userPadId, where SaveKeyMapping puts them and ListKeyMapping
 * finds them. Handlers look devices up among the user's own before they read or change anything
 * for them.
 */
#include "simulator/service/areas/Areas.h"

#include <algorithm>

namespace sim {
namespace {

using base::JsonField;
using base::JsonObject;

// By userPadId.
struct KeyMappings : std::map<std::string, Json::Value> {};

Answer FindP2pInfo(Call& call) {
    return Answer::Ok(ListOf(call.OwnDevices("padId", "padIds"), [&](const Device& device) {
        // The ports differ by pad code while the address is the loopback one for all three
        // protocols. The remote list has a single element.
        const StreamPorts ports = call.phones.Ports(JsonField<std::string>(device, "padCode"));
        const Json::Value remote = JsonObject({{"remoteTcpIp", "127.0.0.1"},
                                               {"remoteTcpPort", ports.tcp},
                                               {"remoteUdpIp", "127.0.0.1"},
                                               {"remoteUdpPort", ports.udp},
                                               {"remoteWsIp", "127.0.0.1"},
                                               {"remoteWsPort", ports.ws}});
        return JsonObject({{"padId", device["padId"]}, {"remoteList", base::ToJson(std::vector{remote})}});
    }));
}

Answer RefreshPaasSession(Call& call) {
    std::vector<Device*> devices;
    // "pads" is JSON inside a text parameter. Text that does not parse becomes a null value, which
    // has no elements, so the answer is an empty list and not an error.
    for (const Json::Value& pad : base::ParseJson(call.Param("pads")).value_or(Json::Value())) {
        // A pad that is not found among the user's is passed over, and the others still get a new
        // session.
        if (Device* device = call.OwnDevice("padId", JsonField<std::string>(pad, "padId"))) {
            (*device)["sessionId"] = call.world.NewSecret();
            devices.push_back(device);
        }
    }
    // Rows are read from the devices after the loop. A pad named twice therefore gives two rows,
    // both with the second, valid secret.
    return Answer::Ok(ListOf(devices, [](const Device& device) { return Pick(device, {"padId", "sessionId"}); }));
}

// Four integers stand side by side here, so swapped arguments would compile without a word: frame
// rate, bit rate, width, height.
Json::Value Quality(const char* code, const char* name, int frameRate, int bitRate, int width, int height) {
    return JsonObject({{"pictureQualityCode", code},
                       {"pictureQualityName", name},
                       {"frameRate", frameRate},
                       {"bitRate", bitRate},
                       {"resolutionWidth", width},
                       {"resolutionHeight", height}});
}

Answer QualityStrategy(Call& call) {
    // The device only decides whether there is an answer; the qualities below are the same for
    // every device.
    if (!call.OwnDevice("padCode", call.Param("padCode")))
        return NoSuchDevice();
    // Best first, in portrait sizes, with the bit rate halved at each step from 4096 down to 512.
    return Answer::Ok(base::ToJson(std::vector{
        Quality("HD", "高清", 30, 4096, 720, 1280),
        Quality("SD", "标清", 30, 2048, 576, 1024),
        Quality("FAST", "流畅", 30, 1024, 432, 768),
        Quality("SPEED", "极速", 15, 512, 288, 512),
    }));
}

Answer ListKeyMapping(Call& call) {
    // Checked before the map is touched, because the lookup below adds an entry for an id it does
    // not know.
    if (!call.OwnDevice("userPadId", call.Param("userPadId")))
        return NoSuchDevice();
    const Json::Value& keys = call.world.State<KeyMappings>()[call.Param("userPadId")];
    // A device without saved keys has a null entry, which the client gets as an empty array.
    return Answer::Ok(keys.isNull() ? Json::arrayValue : keys);
}

Answer SaveKeyMapping(Call& call) {
    const auto ids = JsonField<std::vector<std::string>>(call.params, "userPadIds");
    // Every id is checked before the first write, so one wrong id leaves all mappings as they
    // were. The empty list needs its own test, since all_of is true for it.
    if (ids.empty() || !std::ranges::all_of(ids, [&](const auto& id) { return call.OwnDevice("userPadId", id); }))
        return NoSuchDevice();
    // Each device gets its own copy, which replaces the whole earlier mapping and does not merge
    // with it.
    for (const std::string& id : ids)
        call.world.State<KeyMappings>()[id] = call.params["keys"];
    return Answer::Ok();
}

} // namespace

Routes PlayRoutes() {
    return {
        {Route::Post, "/tsr/pad/post/findP2pInfo", Route::SignedSession, FindP2pInfo},
        {Route::Post, "/tsr/pad/post/refreshPaasSessionId", Route::SignedSession, RefreshPaasSession},
        {Route::Post, "/tsr/pad/post/getPictureQualityStrategy", Route::SignedSession, QualityStrategy},
        {Route::Post, "/tsr/pad/post/listKeyMapping", Route::SignedSession, ListKeyMapping},
        {Route::Post, "/tsr/pad/post/saveKeyMapping", Route::SignedSession, SaveKeyMapping},
    };
}

} // namespace sim
