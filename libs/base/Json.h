// Reads and writes JSON without exceptions, and maps it to plain records through their field lists. Any thread.
//
//     struct Group {
//         int64_t groupId = 0;
//         std::string groupName;
//
//         void Fields(auto& field) {
//             field("groupId", groupId);
//             field("groupName", groupName);
//         }
//     };
//
// A member that is missing or cannot be converted leaves its field as it was. Numbers and texts convert into
// each other, because the service sends both for the same member.
#pragma once

#include "base/Text.h"

#include <json/value.h>

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace base {

// What a text may hold besides JSON: comments are for files that people write, never for what peers send.
enum class JsonSyntax { Strict, WithComments };

// Nothing for malformed, too deeply nested or trailing text, and for text with a zero byte.
std::optional<Json::Value> ParseJson(std::string_view text, JsonSyntax syntax = JsonSyntax::Strict);

// Compact, in raw UTF-8.
std::string WriteJson(const Json::Value& value);

// The null value when the member is missing or `object` is no object, where jsoncpp would throw.
const Json::Value& JsonMember(const Json::Value& object, std::string_view name);

namespace detail {

std::optional<std::string> JsonText(const Json::Value& value);
std::optional<int64_t> JsonInteger(const Json::Value& value);
std::optional<double> JsonReal(const Json::Value& value);

template <class T, template <class...> class Template>
constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Arguments>
constexpr bool kIsInstanceOf<Template<Arguments...>, Template> = true;

template <class T, class Converted>
bool AssignIfPresent(T& field, std::optional<Converted> converted) {
    if (converted)
        field = static_cast<T>(std::move(*converted));
    return converted.has_value();
}

} // namespace detail

// False when the value has no meaning as a T. Unreadable elements of an array or map are skipped.
template <class T>
bool ReadJson(const Json::Value& value, T& field) {
    if constexpr (std::same_as<T, Json::Value>) {
        field = value;
        return true;
    } else if constexpr (std::same_as<T, std::string>) {
        return detail::AssignIfPresent(field, detail::JsonText(value));
    } else if constexpr (std::same_as<T, bool>) {
        return detail::AssignIfPresent(field, detail::JsonInteger(value));
    } else if constexpr (std::is_enum_v<T>) {
        const auto number = detail::JsonInteger(value);
        return number && std::in_range<std::underlying_type_t<T>>(*number) && detail::AssignIfPresent(field, number);
    } else if constexpr (std::integral<T>) {
        const auto number = detail::JsonInteger(value);
        return number && std::in_range<T>(*number) && detail::AssignIfPresent(field, number);
    } else if constexpr (std::floating_point<T>) {
        return detail::AssignIfPresent(field, detail::JsonReal(value));
    } else if constexpr (detail::kIsInstanceOf<T, std::optional>) {
        typename T::value_type inner{};
        if (!ReadJson(value, inner))
            return false;
        field = std::move(inner);
        return true;
    } else if constexpr (detail::kIsInstanceOf<T, std::vector>) {
        if (!value.isArray())
            return false;
        field.clear();
        for (const Json::Value& element : value) {
            if (typename T::value_type inner{}; ReadJson(element, inner))
                field.push_back(std::move(inner));
        }
        return true;
    } else if constexpr (detail::kIsInstanceOf<T, std::map>) {
        if (!value.isObject())
            return false;
        field.clear();
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (typename T::mapped_type inner{}; ReadJson(*member, inner))
                field.emplace(member.name(), std::move(inner));
        }
        return true;
    } else {
        if (!value.isObject())
            return false;
        auto read = [&value](std::string_view name, auto& member) { ReadJson(JsonMember(value, name), member); };
        field.Fields(read);
        return true;
    }
}

// An empty optional field is left out of its record.
template <class T>
Json::Value ToJson(const T& field) {
    if constexpr (std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>)) {
        return static_cast<Json::Int64>(field);
    } else if constexpr (std::constructible_from<Json::Value, T>) {
        return Json::Value(field);
    } else if constexpr (detail::kIsInstanceOf<T, std::optional>) {
        return field ? ToJson(*field) : Json::Value();
    } else if constexpr (detail::kIsInstanceOf<T, std::vector>) {
        Json::Value array(Json::arrayValue);
        for (const auto& element : field)
            array.append(ToJson(element));
        return array;
    } else if constexpr (detail::kIsInstanceOf<T, std::map>) {
        Json::Value object(Json::objectValue);
        for (const auto& [name, member] : field)
            object[name] = ToJson(member);
        return object;
    } else {
        Json::Value object(Json::objectValue);
        auto write = [&object](std::string_view name, const auto& member) {
            if (Json::Value json = ToJson(member); !json.isNull())
                object[std::string(name)] = std::move(json);
        };
        // One field list serves both directions; this visitor only reads.
        const_cast<T&>(field).Fields(write);
        return object;
    }
}

// One member of an object, or the fallback.
template <class T>
T JsonField(const Json::Value& object, std::string_view name, T fallback = {}) {
    ReadJson(JsonMember(object, name), fallback);
    return fallback;
}

template <class T>
std::optional<T> ParseJsonAs(std::string_view text, JsonSyntax syntax = JsonSyntax::Strict) {
    const auto json = ParseJson(text, syntax);
    T record{};
    return json && ReadJson(*json, record) ? std::optional(std::move(record)) : std::nullopt;
}

// JsonObject({{"state", 1}, {"padCode", code}})
Json::Value JsonObject(std::initializer_list<std::pair<const char*, Json::Value>> members);

} // namespace base
