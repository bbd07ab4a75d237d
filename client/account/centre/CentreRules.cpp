#include "account/centre/CentreRules.h"

#include "account/form/InputRules.h"
#include "base/Text.h"
#include "base/TextRules.h"

#include <regex>
#include <string>

bool IsValidMailAddress(std::string_view text) {
    static const std::regex mail(R"((\w+)(\.|_)?(\w*)@(\w+)(\.(\w+))+)");
    return std::regex_match(std::string(text), mail);
}

const char* RefuseNickname(std::string_view nickname) {
    if (nickname.empty())
        return "修改昵称为空";
    if (base::TextUnits(nickname) > kNicknameUnits)
        return "昵称最长不能超过16个英文字符, 或8个中文字符";
    return nullptr;
}

std::optional<PasswordRefusal> CheckPasswordForm(const PasswordForm& form) {
    using enum PasswordField;
    const bool changing = form.old.has_value();
    if (changing && form.old->empty())
        return PasswordRefusal{Old, "请输入原密码"};
    if (form.password.empty())
        return PasswordRefusal{New, changing ? "请输入新密码!" : "请输入密码"};
    if (!IsValidPassword(form.password))
        return PasswordRefusal{New, kPasswordRuleTip};
    if (form.confirm.empty())
        return PasswordRefusal{Confirm, changing ? "请输入确认密码!" : "请输入确认密码"};
    if (form.confirm != form.password)
        return PasswordRefusal{Confirm, "两次密码输入不一致"};
    return std::nullopt;
}
