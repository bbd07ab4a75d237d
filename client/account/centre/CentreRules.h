// What the personal centre accepts before it sends anything. Plain functions; any thread.
#pragma once

#include <optional>
#include <string_view>

// A name part of word characters with at most one "." or "_" inside, and a domain with at least one dot.
bool IsValidMailAddress(std::string_view text);

// The longest nickname, in units of base::TextUnits: 16 letters or 8 Chinese characters.
inline constexpr size_t kNicknameUnits = 16;
// Null when the nickname may be sent.
const char* RefuseNickname(std::string_view nickname);

enum class PasswordField { Old, New, Confirm };

struct PasswordRefusal {
    PasswordField field;
    const char* tip;

    bool operator==(const PasswordRefusal& other) const {
        return field == other.field && std::string_view(tip) == other.tip;
    }
};

struct PasswordForm {
    // Absent for an account that has no password yet.
    std::optional<std::string_view> old;
    std::string_view password;
    std::string_view confirm;
};

// The first thing wrong with the form, in the order in which the user reads it.
std::optional<PasswordRefusal> CheckPasswordForm(const PasswordForm& form);
