// What the notice windows make of the service's texts and lists, without windows.

#include "notices/NoticeBoard.h"
#include "notices/NoticeText.h"
#include "notices/PopAdUI.h"
#include "notices/VerInfoUI.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Field;

TEST(NoticeText, WebAddressesBecomeLinksAndTheRestStaysText) {
    // The address is 15 + 335 = 350 characters long, which is 50 more than a caption shows.
    const std::string longAddress = "https://a.test/" + std::string(335, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"没有链接 <b>&", "没有链接 &lt;b&gt;&amp;"},
        {"请看 http://a.test/p?x=1&y=2 了解",
         "请看 <c accent><a \"http://a.test/p?x=1&y=2\">http://a.test/p?x=1&amp;y=2</a></c> 了解"},
        {longAddress, "<c accent><a \"" + longAddress + "\">" + longAddress.substr(0, 300) + "...</a></c>"},
        // A browser is given web addresses only.
        {"ftp://a.test/f", "ftp://a.test/f"},
        {"http:// 与 xhttps://b.test/", "http:// 与 x<c accent><a \"https://b.test/\">https://b.test/</a></c>"},
    };
    for (const auto& [text, markup] : cases)
        EXPECT_EQ(LinkifyNoticeText(text), markup) << text;
}

TEST(NoticeText, AnAddressOfAnyLengthBecomesALink) {
    // A tracking link with a long query, far longer than any caption.
    const std::string address = "https://a.test/r?u=" + std::string(20000, '%');
    // The address has 19 + 20000 characters, so the caption shows the first 19 and 281 percent
    // signs. The Chinese full stop ends the address and stays outside the link.
    EXPECT_EQ(LinkifyNoticeText("见" + address + "。"),
              "见<c accent><a \"" + address + "\">" + address.substr(0, 300) + "...</a></c>。");
}

// Characters are counted, not bytes: each of these nine takes three bytes in UTF-8, so the break
// falls after byte 27. A title of exactly nine gets no break, which would leave an empty second
// line.
TEST(NoticeText, LongTitlesBreakAfterTheNinthCharacter) {
    EXPECT_EQ(SplitPopupTitle("一二三四五六七八九十ab"), "一二三四五六七八九\n十ab");
    EXPECT_EQ(SplitPopupTitle("一二三四五六七八九"), "一二三四五六七八九");
    EXPECT_EQ(SplitPopupTitle(""), "");
}

TEST(NoticeText, TheCountOfAMessageStandsOut) {
    // In the marked cases the highlight starts two characters after 收到 and ends before 条. That
    // gives 12 in the first and a lone > in the last, so the place decides and not whether a digit
    // stands there. If either word or the count is absent, the text stays as it is. Escaping is
    // applied around and inside the highlight.
    const std::pair<const char*, const char*> cases[] = {
        {"您收到新的12条消息", "您收到新的<f 12><c accent>12</c></f>条消息"},
        {"没有数目的消息", "没有数目的消息"},
        {"您收到新的消息", "您收到新的消息"},
        {"收到", "收到"},
        {"收到<1>条", "收到&lt;1<f 12><c accent>&gt;</c></f>条"},
    };
    for (const auto& [content, markup] : cases)
        EXPECT_EQ(HighlightMessageCount(content), markup) << content;
}

TEST(NoticeBoard, KeepsOneEntryForEachIdAndCountsTheUnread) {
    NoticeBoard board;
    // The entry with id 0 is left out, so index 1 belongs to id 2. That one is already read, which
    // leaves ids 1 and 3 unread.
    board.Fill(std::vector<SystemMessageInfo>{
        {.id = 1, .title = "一"}, {.id = 0, .title = "无"}, {.id = 2, .isRead = 1}, {.id = 3, .title = "三"}});
    ASSERT_EQ(board.Entries().size(), 3u);
    EXPECT_EQ(IdOf(board.Entries()[1]), 2);
    EXPECT_EQ(board.UnreadCount(), 2);

    // Open returns a value when it turns an unread entry into a read one. The second call for
    // index 0, the read entry at index 1 and an index past the end all return nothing, so a caller
    // can use the result to report each entry once.
    EXPECT_TRUE(board.Open(0).has_value());
    EXPECT_FALSE(board.Open(0).has_value());
    EXPECT_FALSE(board.Open(1).has_value());
    EXPECT_FALSE(board.Open(7).has_value());
    EXPECT_EQ(board.UnreadCount(), 1);
    EXPECT_EQ(board.BadgeCount([](int) { return false; }), 1);
}

TEST(NoticeBoard, ANoticeThatHasPoppedUpHereLeavesTheBadgeButNotTheDot) {
    NoticeBoard board;
    // Notices 57, 58 and 59 are unread, which gives 3. The badge leaves out 57 because it has
    // popped up, which gives 2. To pop up, a notice must also have popStatus "1" and be unread, so
    // 59 and 60 drop out and 58 remains.
    board.Fill(std::vector<SystemNoticeInfo>{{.noticeId = 57, .popStatus = "1"},
                                             {.noticeId = 58, .popStatus = "1"},
                                             {.noticeId = 59, .popStatus = "0"},
                                             {.noticeId = 60, .popStatus = "1", .userNoticeStatus = 1}});
    const auto poppedUp = [](int id) { return id == 57; };
    EXPECT_EQ(board.UnreadCount(), 3);
    EXPECT_EQ(board.BadgeCount(poppedUp), 2);
    EXPECT_THAT(board.PopupCandidates(poppedUp), ElementsAre(Field(&SystemNoticeInfo::noticeId, 58)));
}

TEST(NoticeRecord, EachKindShowsItsOwnFields) {
    const NoticeDetailData message = DetailOf(SystemMessageInfo{.id = 4,
                                                                .content = "c",
                                                                .title = "t",
                                                                .notifyType = 20,
                                                                .createTime = 1767225600000,
                                                                .userPadId = 9,
                                                                .padCode = "P"});
    // The time is in milliseconds and stands for midnight UTC at the start of 2026; the text is
    // eight hours ahead, in UTC+8.
    EXPECT_EQ(message.timeText, "2026-01-01 08:00:00");
    EXPECT_EQ(message.padCode, "P");
    EXPECT_EQ(message.notifyType, 20);
    // An entry without a time shows none.
    EXPECT_EQ(DetailOf(SystemNoticeInfo{.noticeId = 6, .noticeTitle = "n"}).timeText, "");

    const NoticeDetailData activity = DetailOf(SystemActivityInfo{.informationId = 5,
                                                                  .informationTitle = "a",
                                                                  .informationBigPicture = "https://p.test/a.png",
                                                                  .informationDetailUrl = "https://p.test/",
                                                                  .isRead = 1,
                                                                  .informationDate = "昨天"});
    EXPECT_TRUE(activity.read);
    // An activity brings its date as finished text, which is passed on unchanged, and as it has no
    // notify type it gets -1.
    EXPECT_EQ(activity.timeText, "昨天");
    EXPECT_EQ(activity.notifyType, -1);
    EXPECT_EQ(activity.detailLink, "https://p.test/");
}

TEST(PopAd, ThePictureKeepsItsShapeAtTheLayoutsHeight) {
    // The width follows from the height: 600 * 264 / 400 = 396.
    EXPECT_EQ(FitAdvertPicture({600, 400}, 264).cx, 396);
    EXPECT_EQ(FitAdvertPicture({600, 400}, 264).cy, 264);
    // A picture without width or height, as when loading failed, gives zero instead of a division
    // by zero.
    EXPECT_EQ(FitAdvertPicture({0, 400}, 264).cx, 0);
    EXPECT_EQ(FitAdvertPicture({600, 0}, 264).cy, 0);
}

TEST(PayGuide, IsDueOnlyWhenWantedAndSomeGoodsCanBePaidInParts) {
    // One item with a combined payment in any of the lists is enough; here it sits in the second.
    // With 0 as the first argument the guide is not wanted, whatever the goods are.
    const std::map<int, std::vector<GoodsInfo>> mixed{{1, {{.goodsId = 1}}}, {2, {{.combinedPayments = {"wallet"}}}}};
    const std::map<int, std::vector<GoodsInfo>> plain{{1, {{.goodsId = 1}}}};
    EXPECT_TRUE(IsPayGuideDue(1, mixed));
    EXPECT_TRUE(IsPayGuideDue(2, mixed));
    EXPECT_FALSE(IsPayGuideDue(0, mixed));
    EXPECT_FALSE(IsPayGuideDue(1, plain));
    EXPECT_FALSE(IsPayGuideDue(1, {}));
}

} // namespace
