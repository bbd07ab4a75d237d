#include "base/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cmath>
#include <memory>

namespace base {
namespace {

constexpr int kMaxNesting = 64;

} // namespace

std::optional<Json::Value> ParseJson(std::string_view text, JsonSyntax syntax) {
    // jsoncpp takes a zero byte for the end of the text and ignores what follows it. JSON has no raw zero byte, and
    // our writer escapes one.
    if (text.find('\0') != text.npos)
        return std::nullopt;
    Json::CharReaderBuilder builder;
    builder["allowComments"] = syntax == JsonSyntax::WithComments;
    builder["collectComments"] = false;
    builder["failIfExtra"] = true;
    builder["stackLimit"] = kMaxNesting;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());

    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr))
            return value;
    } catch (const Json::Exception&) {
        // The nesting limit is the one fault that jsoncpp throws for.
    }
    return std::nullopt;
}

std::string WriteJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    builder["precision"] = 15;
    return Json::writeString(builder, value);
}

const Json::Value& JsonMember(const Json::Value& object, std::string_view name) {
    const Json::Value* member = object.isObject() ? object.find(name.data(), name.data() + name.size()) : nullptr;
    return member ? *member : Json::Value::nullSingleton();
}

Json::Value JsonObject(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value object(Json::objectValue);
    for (const auto& [name, value] : members)
        object[name] = value;
    return object;
}

std::optional<std::string> detail::JsonText(const Json::Value& value) {
    if (value.isString())
        return value.asString();
    return value.isNumeric() || value.isBool() ? std::optional(WriteJson(value)) : std::nullopt;
}

std::optional<int64_t> detail::JsonInteger(const Json::Value& value) {
    if (value.isBool())
        return value.asBool();
    if (value.isInt64())
        return value.asInt64();
    if (!value.isString())
        return std::nullopt;
    const std::string text = value.asString();
    return text == "true" ? 1 : text == "false" ? 0 : ParseNumber<int64_t>(text);
}

std::optional<double> detail::JsonReal(const Json::Value& value) {
    if (value.isNumeric())
        return value.asDouble();
    const auto number = value.isString() ? ParseNumber<double>(value.asString()) : std::nullopt;
    return number && std::isfinite(*number) ? number : std::nullopt;
}

} // namespace base
