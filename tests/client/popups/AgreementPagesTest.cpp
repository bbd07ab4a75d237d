#include "popups/agreements/AgreementPages.h"
#include "uikit/text/Markup.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

UserProtocol Entry(int id, std::vector<ProtocolLink> documents = {}, std::string content = "更新内容") {
    return {.messageId = id, .title = "协议更新", .content = std::move(content), .protocolDtos = std::move(documents)};
}

TEST(AgreementPages, TitlesCountThePagesOnlyWhenThereAreSeveral) {
    EXPECT_EQ(MakeAgreementPage({Entry(1)}, 0).title, "协议更新");
    const UserProtocolList three{Entry(11), Entry(12), Entry(13)};
    EXPECT_THAT(MakeAgreementPage(three, 1).title, EndsWith("（2/3）"));
    EXPECT_THAT(AgreementMessageIds(three), ElementsAre(11, 12, 13));
}

TEST(AgreementPages, OnlyWebAddressesBecomeLinks) {
    const UserProtocolList entries{Entry(1, {{"用户协议", "https://example.com/terms"},
                                             {"隐私政策", "HTTP://example.com/privacy"},
                                             {"程序", "file:///c:/windows/calc.exe"},
                                             {"引号", "https://example.com/\" onclick"}})};
    const AgreementPage page = MakeAgreementPage(entries, 0);
    EXPECT_THAT(page.links, ElementsAre("https://example.com/terms", "HTTP://example.com/privacy"));
    const ui::Markup markup = ui::ParseMarkup(page.body);
    EXPECT_EQ(markup.links, page.links);

    std::string text;
    for (const ui::MarkupSpan& span : markup.spans)
        text += span.text;
    EXPECT_THAT(text, HasSubstr("《用户协议》、《隐私政策》、《程序》、《引号》（统称"));
}

TEST(AgreementPages, TheServicesTextStaysText) {
    const AgreementPage page =
        MakeAgreementPage({Entry(1, {{"<a \"x\">名</a>", "https://a.b/"}}, "<c red>1 < 2</c>")}, 0);
    const ui::Markup markup = ui::ParseMarkup(page.body);
    EXPECT_THAT(markup.links, ElementsAre("https://a.b/"));
    std::string text;
    for (const ui::MarkupSpan& span : markup.spans)
        text += span.text;
    EXPECT_THAT(text, HasSubstr("《<a \"x\">名</a>》"));
    EXPECT_THAT(text, EndsWith("<c red>1 < 2</c>"));
}

TEST(AgreementPages, ConsentIsNeededWhenAnyEntrySaysSo) {
    UserProtocol needs = Entry(2);
    needs.isNeedConfirm = 1;
    EXPECT_FALSE(NeedsConsent({Entry(1)}));
    EXPECT_TRUE(NeedsConsent({Entry(1), needs}));
}

} // namespace
