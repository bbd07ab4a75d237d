#include "notices/NoticeText.h"

#include "base/Regedit.h"
#include "service/CommonDataHelper.h"
#include "service/DataManager.h"
#include "service/Interface.h"
#include "uikit/text/Markup.h"

#include <algorithm>
#include <optional>

namespace {

constexpr size_t kLongestCaption = 300;
constexpr size_t kTitleLineLength = 9;

// The byte offset of each character, and the length of the text at the end.
std::vector<size_t> CharacterStarts(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

std::string Escape(std::string_view text) {
    return ui::EscapeMarkup(text);
}

// The first web address at or after `from`: a scheme that a browser may be given, and at least one character after it.
// A plain scan, since the service's links can be many thousand characters long.
std::optional<std::string_view> FindAddress(std::string_view text, size_t from) {
    constexpr std::string_view kAddressCharacters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/#~$:&_%?.=-";
    for (size_t start = text.find("http", from); start != text.npos; start = text.find("http", start + 1)) {
        for (const std::string_view scheme : {"http://", "https://"}) {
            if (!text.substr(start).starts_with(scheme))
                continue;
            const size_t end = std::min(text.find_first_not_of(kAddressCharacters, start + scheme.size()), text.size());
            if (end > start + scheme.size())
                return text.substr(start, end - start);
        }
    }
    return std::nullopt;
}

} // namespace

std::string LinkifyNoticeText(std::string_view text) {
    std::string markup;
    size_t rest = 0;
    while (const std::optional<std::string_view> url = FindAddress(text, rest)) {
        const auto start = static_cast<size_t>(url->data() - text.data());
        std::string caption(url->substr(0, kLongestCaption));
        if (url->size() > kLongestCaption)
            caption += "...";
        markup += Escape(text.substr(rest, start - rest));
        markup += "<c accent><a \"" + std::string(*url) + "\">" + Escape(caption) + "</a></c>";
        rest = start + url->size();
    }
    return markup + Escape(text.substr(rest));
}

std::string SplitPopupTitle(std::string_view title) {
    const std::vector<size_t> starts = CharacterStarts(title);
    if (starts.size() - 1 <= kTitleLineLength)
        return std::string(title);
    const size_t cut = starts[kTitleLineLength];
    return std::string(title.substr(0, cut)) + "\n" + std::string(title.substr(cut));
}

std::string HighlightMessageCount(std::string_view content) {
    constexpr std::string_view kReceived = "收到";
    constexpr std::string_view kUnit = "条";
    // "收到" and the two characters after it stay as they are.
    constexpr size_t kLeadCharacters = 4;

    const size_t received = content.find(kReceived);
    if (received == content.npos)
        return Escape(content);
    const std::vector<size_t> starts = CharacterStarts(content);
    const auto first = std::ranges::lower_bound(starts, received);
    if (starts.end() - first <= static_cast<ptrdiff_t>(kLeadCharacters))
        return Escape(content);
    const size_t number = first[kLeadCharacters];
    const size_t unit = content.find(kUnit, number);
    if (unit == content.npos)
        return Escape(content);
    return Escape(content.substr(0, number)) + "<f 12><c accent>" + Escape(content.substr(number, unit - number)) +
           "</c></f>" + Escape(content.substr(unit));
}

std::string InfoCenterLink(const std::string& link) {
    if (!util::Interface::IsServiceLink(link))
        return link;
    const UserInfo user = CDataManager::instance().GetUserInfo();
    const std::string about = "userId=" + std::to_string(user.userId) + "&userName=" + user.account +
                              "&version=" + util::Interface::GetVersionCode() + "&client=win&poc=InfoCenter" +
                              "&channelCode=" + util::regedit::GetInstallChannel().id;
    return CommonDataHelper::AppendQuery(link, {{"msg", about}});
}
