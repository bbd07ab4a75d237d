#include "notices/NoticeText.h"

#include "base/Regedit.h"
#include "service/CommonDataHelper.h"
#include "service/DataManager.h"
#include "service/Interface.h"
#include "uikit/text/Markup.h"

#include <algorithm>
#include <regex>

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

} // namespace

std::string LinkifyNoticeText(std::string_view text) {
    // Only addresses that a browser may be given become links.
    static const std::regex kAddress("(http|https)://[a-zA-Z0-9/#~$:&_%?.=-]+");
    std::string markup;
    const std::string whole(text);
    auto rest = whole.cbegin();
    for (std::sregex_iterator match(whole.cbegin(), whole.cend(), kAddress), end; match != end; ++match) {
        const std::string url = match->str();
        const std::string caption = url.size() > kLongestCaption ? url.substr(0, kLongestCaption) + "..." : url;
        markup += Escape(std::string_view(&*rest, match->position() - (rest - whole.cbegin())));
        markup += "<c accent><a \"" + url + "\">" + Escape(caption) + "</a></c>";
        rest = whole.cbegin() + match->position() + match->length();
    }
    return markup + Escape(std::string_view(whole).substr(rest - whole.cbegin()));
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
