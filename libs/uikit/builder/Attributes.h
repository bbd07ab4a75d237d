// Tables from attribute names to members, and the parsing of attribute values. UI thread.
//
//     static constexpr Attribute<CMyUI> kAttributes[] = {{"gap", Set<&CMyUI::SetGap>}, {"ink", Set<&CMyUI::m_ink>}};
//     return Apply(kAttributes, *this, name, value) || CLabelUI::SetAttribute(name, value);
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "uikit/Color.h"
#include "uikit/Export.h"
#include "uikit/Geometry.h"

namespace ui {

// Each is false for a text that is no such value. A colour or font may be a name from the style sheet.
UIKIT_API bool ParseValue(std::string_view text, int& value);
UIKIT_API bool ParseValue(std::string_view text, long long& value);
UIKIT_API bool ParseValue(std::string_view text, bool& value);
UIKIT_API bool ParseValue(std::string_view text, Color& value);
UIKIT_API bool ParseValue(std::string_view text, std::string& value);
UIKIT_API bool ParseValue(std::string_view text, SIZE& value);
UIKIT_API bool ParseValue(std::string_view text, RECT& value);
UIKIT_API bool ParseValue(std::string_view text, CornerRadii& value);
UIKIT_API bool ParseValue(std::string_view text, Align& value);
UIKIT_API bool ParseFont(std::string_view text, int& font);

template <class T>
bool ParseValue(std::string_view text, std::optional<T>& value) {
    return ParseValue(text, value.emplace());
}

template <class T>
struct Keyword {
    std::string_view name;
    T value;
};

template <class T, size_t N>
bool ParseValue(std::string_view text, T& value, const Keyword<T> (&keywords)[N]) {
    const auto* found = std::ranges::find(keywords, text, &Keyword<T>::name);
    if (found != std::end(keywords))
        value = found->value;
    return found != std::end(keywords);
}

namespace detail {

template <class Member>
struct MemberTraits;

template <class C, class V>
struct MemberTraits<V C::*> {
    using Class = C;
    using Value = V;
    static void Store(C& target, V C::*field, V value) { target.*field = std::move(value); }
};

template <class C, class V>
struct MemberTraits<void (C::*)(V)> {
    using Class = C;
    using Value = std::conditional_t<std::is_same_v<V, std::string_view>, std::string, std::remove_cvref_t<V>>;
    static void Store(C& target, void (C::*setter)(V), Value value) { (target.*setter)(std::move(value)); }
};

template <auto Member>
using Traits = MemberTraits<decltype(Member)>;

} // namespace detail

// Parses by the type of a field or of a setter's argument, or by a table of keywords.
template <auto Member, const auto&... Keywords>
bool Set(typename detail::Traits<Member>::Class& target, std::string_view text) {
    typename detail::Traits<Member>::Value value{};
    if (!ParseValue(text, value, Keywords...))
        return false;
    detail::Traits<Member>::Store(target, Member, std::move(value));
    return true;
}

template <auto Member>
bool SetFontId(typename detail::Traits<Member>::Class& target, std::string_view text) {
    int font = 0;
    if (!ParseFont(text, font))
        return false;
    detail::Traits<Member>::Store(target, Member, font);
    return true;
}

template <class T>
struct Attribute {
    std::string_view name;
    bool (*apply)(T& target, std::string_view value);
};

template <class T, size_t N>
bool Apply(const Attribute<T> (&table)[N], T& target, std::string_view name, std::string_view value) {
    const auto* found = std::ranges::find(table, name, &Attribute<T>::name);
    return found != std::end(table) && found->apply(target, value);
}

} // namespace ui
