/*
 * Carries the play parameters as JSON text. WritePlayParams makes one object, or splits off its
 * secret members; AddPlayParams collects the members of one or more such texts in a map, and
 * ReadPlayParams builds the struct from that map. Both directions walk the same field list, and
 * the pad name and quality config travel in Base64.
 */
#include "channel/PlayParams.h"

#include "base/BinaryText.h"
#include "base/Encoding.h"
#include "base/Json.h"

namespace channel {
namespace {

// Written in place of an empty name, without encoding. Asterisks are outside the Base64 alphabet,
// so reading decodes them to nothing and then puts this text back.
constexpr const char* kNoName = "******";

// A field left out here is neither written nor read, without any error.
void ForEachField(auto& params, auto field) {
    field("padCode", params.padCode);
    field("padId", params.padId);
    field("userPadId", params.userPadId);
    field("padType", params.padType);
    field("padGrade", params.padGrade);
    field("padName", params.padName);
    field("speedBindStatus", params.speedBindStatus);
    field("rebootStatus", params.rebootStatus);
    field("controlSource", params.controlSource);
    field("sessionId", params.sessionId);
    field("isSupportP2p", params.isSupportP2p);
    field("isFirstWebRtc", params.isFirstWebRtc);
    field("controlList", params.controlList);
    field("p2pControlList", params.p2pControlList);
    field("qualityConfig", params.qualityConfig);
    field("H265", params.H265);
    field("H264", params.H264);
    field("control_max_fps", params.control_max_fps);
    field("control_max_fps_max_speed", params.control_max_fps_max_speed);
    field("uType", params.uType);
    field("bShowRecord", params.bShowRecord);
    field("bMacroMode", params.bMacroMode);
    field("bSyncMode", params.bSyncMode);
    field("bNoDeviceTools", params.bNoDeviceTools);
    field("bNoGps", params.bNoGps);
    field("mainWnd", params.mainWnd);
    field("PlayerWindowVersionConfig", params.PlayerWindowVersionConfig);
    field("verformat", params.verformat);
    field("log", params.log);
    field("startTime", params.startTime);
    field("hotkeyDevFront", params.hotkeyDevFront);
    field("hotKeyDevNext", params.hotKeyDevNext);
    field("externalUserId", params.externalUserId);
    field("userMobilePhone", params.userMobilePhone);
    field("strUserAccount", params.strUserAccount);
    field("strSessionId", params.strSessionId);
    field("nUserId", params.nUserId);
}

void Assign(const std::string& text, std::string& field) {
    field = text;
}

void Assign(const std::string& text, std::integral auto& field) {
    field = 0;
    // The result is ignored: "12ab" gives 12, while "ab" or a number too large leaves the 0.
    std::from_chars(text.data(), text.data() + text.size(), field);
}

template <class T>
void Assign(const std::string& text, std::optional<T>& field) {
    // A member that is present gives a value even when its text is empty; for an absent one this
    // is not called.
    Assign(text, field.emplace());
}

// Up to the first character that is not of the alphabet.
std::string DecodeBase64(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string padded(text.substr(0, text.find_first_not_of(kAlphabet)));
    // Also restores the padding cut off above. 6 or 7 characters grow to 8; of 5 the last is
    // dropped, since a lone character holds only 6 bits.
    padded.resize((padded.size() + 2) / 4 * 4, '=');
    return CommonUtil::Base64Decode(padded).value_or("");
}

} // namespace

std::string WritePlayParams(const PlayParams& params, ParamPart part) {
    Json::Value object = base::JsonObject({{"processId", "qolvimpa"}});
    ForEachField(params, [&object](const char* key, const auto& field) {
        if (Json::Value value = base::ToJson(field); !value.isNull())
            object[key] = std::move(value);
    });
    // Replaces the plain name that the loop stored.
    object["padName"] = params.padName.empty() ? kNoName : CommonUtil::Base64Encode(params.padName);
    if (params.qualityConfig)
        object["qualityConfig"] = CommonUtil::Base64Encode(*params.qualityConfig);
    if (part == ParamPart::All)
        return base::WriteJson(object);

    Json::Value secret(Json::objectValue);
    for (const std::string_view name : kSecretMembers) {
        // Members are moved, not copied, so no name stands in both parts.
        if (Json::Value removed; object.removeMember(std::string(name), &removed))
            secret[std::string(name)] = std::move(removed);
    }
    return base::WriteJson(part == ParamPart::Secret ? secret : object);
}

bool AddPlayParams(std::string_view json, PlayParamMap& map) {
    const auto object = base::ParseJson(json);
    if (!object || !object->isObject())
        return false;
    for (auto member = object->begin(); member != object->end(); ++member) {
        // Members before the nested one stay in the map although the call returns false.
        if (member->isObject() || member->isArray())
            return false;
        // emplace keeps the first value of a name, so a text added earlier wins over a later one.
        map.emplace(member.name(), member->asString());
    }
    return true;
}

PlayParams ReadPlayParams(const PlayParamMap& map) {
    PlayParams params;
    ForEachField(params, [&map](const char* key, auto& field) {
        if (const auto found = map.find(key); found != map.end())
            Assign(found->second, field);
    });
    params.padName = base::DecodeStoredText(DecodeBase64(params.padName));
    // A name that was sent but decodes to nothing shows as asterisks; without the member this
    // replacement is skipped.
    if (params.padName.empty() && map.contains("padName"))
        params.padName = kNoName;
    if (params.qualityConfig)
        params.qualityConfig = DecodeBase64(*params.qualityConfig);
    return params;
}

} // namespace channel
