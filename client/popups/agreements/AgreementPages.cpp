#include "popups/agreements/AgreementPages.h"

#include "uikit/text/Markup.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr char kOpening[] = "感谢您信任并使用Tessarune的产品和服务。\n\n我们依据最新的法律要求，更新了 ";
constexpr char kMiddle[] =
    "（统称“条款”），特向您推送通知。请您仔细阅读并充分理解相关条款。您点击“同意并继续使用”，"
    "即表示您已阅读并同意更新后的条款，Tessarune将尽全力保障您的合法权益并为您提供更优质的产品和服务。\n\n"
    "主要更新内容如下：\n\n";

// The service's text steers no more than the browser it opens: only a whole web address becomes a link.
bool IsWebAddress(std::string_view url) {
    const auto starts = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(), [](char lower, char given) {
                   return std::tolower(static_cast<unsigned char>(given)) == lower;
               });
    };
    return (starts("http://") || starts("https://")) && url.find_first_of("\"<> \t\r\n") == std::string_view::npos;
}

} // namespace

AgreementPage MakeAgreementPage(const UserProtocolList& entries, size_t index) {
    const UserProtocol& entry = entries.at(index);
    AgreementPage page;
    page.title = entry.title;
    if (entries.size() > 1)
        page.title += "（" + std::to_string(index + 1) + "/" + std::to_string(entries.size()) + "）";

    page.body = ui::EscapeMarkup(kOpening);
    for (size_t i = 0; i < entry.protocolDtos.size(); ++i) {
        const ProtocolLink& document = entry.protocolDtos[i];
        const std::string name = "<c #FF616A>《" + ui::EscapeMarkup(document.protocolName) + "》</c>";
        if (IsWebAddress(document.protocolUrl)) {
            page.body += "<a \"" + document.protocolUrl + "\">" + name + "</a>";
            page.links.push_back(document.protocolUrl);
        } else {
            page.body += name;
        }
        if (i + 1 < entry.protocolDtos.size())
            page.body += "、";
    }
    page.body += ui::EscapeMarkup(kMiddle) + ui::EscapeMarkup(entry.content);
    return page;
}

std::vector<int> AgreementMessageIds(const UserProtocolList& entries) {
    std::vector<int> ids;
    for (const UserProtocol& entry : entries)
        ids.push_back(entry.messageId);
    return ids;
}

bool NeedsConsent(const UserProtocolList& entries) {
    return std::ranges::any_of(entries, [](const UserProtocol& entry) { return entry.isNeedConfirm != 0; });
}
