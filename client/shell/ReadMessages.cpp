#include "shell/ReadMessages.h"

#include "base/CurrentUser.h"
#include "base/Files.h"
#include "base/IniFile.h"
#include "base/OutsideInput.h"
#include "base/Path.h"

namespace {

constexpr char kMarksSection[] = "MESSAGEIDAPP";
constexpr char kCountSection[] = "MESSAGECOUNT";
constexpr char kCountKey[] = "number";
constexpr int kMostMarks = 500;

// Empty while nobody is logged in.
std::string GetMessageIdIniPath() {
    const base::UserIdentity user = base::GetCurrentUser();
    const std::string& account = user.account.empty() ? user.mobilePhone : user.account;
    const std::string folder = util::Path::GetAppCachePath();
    if (account.empty() || folder.empty())
        return {};
    return folder + base::SafeFileName("pc-msgid-" + account + ".ini");
}

} // namespace

bool IsMessageRead(int messageId) {
    return base::IniFile(GetMessageIdIniPath()).GetText(kMarksSection, std::to_string(messageId)) == "1";
}

void MarkMessageRead(int messageId) {
    if (IsMessageRead(messageId))
        return;

    const std::string path = GetMessageIdIniPath();
    const base::IniFile file(path);
    int64_t count = file.GetInt(kCountSection, kCountKey);
    if (count > kMostMarks && base::RemoveFile(path))
        count = 0;
    file.SetInt(kCountSection, kCountKey, count + 1);
    file.SetInt(kMarksSection, std::to_string(messageId), 1);
}
