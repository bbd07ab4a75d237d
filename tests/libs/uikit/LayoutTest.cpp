#include "KitFixture.h"

namespace ui {
namespace {

using testing::ElementsAre;
using KitLayout = KitTest;

TEST(KitDistribute, SharesExactlyWithinLimits) {
    const struct {
        std::vector<Claim> claims;
        int room;
        std::vector<int> lengths;
    } cases[] = {
        {{{.weight = 1}, {.weight = 1}, {.weight = 1}}, 100, {33, 33, 34}},
        {{{.length = 10}, {.weight = 1}, {.weight = 2}}, 100, {10, 30, 60}},
        {{{.weight = 1, .max = 10}, {.weight = 1}}, 100, {10, 90}},
        {{{.weight = 1, .min = 80}, {.weight = 1, .max = 45}}, 100, {80, 20}},
        {{{.weight = 1, .min = 55}, {.weight = 1, .max = 10}}, 100, {90, 10}},
        {{{.length = 120}, {.weight = 1, .min = 5}}, 100, {120, 5}},
        {{{.length = 20, .givesWay = true}, {.length = 200, .givesWay = true}, {.length = 30}}, 100, {20, 50, 30}},
    };
    for (const auto& [claims, room, lengths] : cases)
        EXPECT_EQ(Distribute(claims, room), lengths);
}

TEST_F(KitLayout, RowsColumnsAndFloatsFollowTheDpi) {
    Open(R"(<VerticalLayout inset="10" childpadding="4">
              <HorizontalLayout height="40" childvalign="vcenter">
                <Control name="fixed" width="50" height="20" padding="0,0,6,0"/>
                <Control name="hidden" width="24" visible="false"/>
                <Control name="rest"/>
              </HorizontalLayout>
              <Control name="body"/>
              <Control name="badge" float="true" pos="2,4,12,14" floatalign="right,bottom"/>
            </VerticalLayout>)");
    EXPECT_THAT(PosOf("fixed"), ElementsAre(10, 20, 60, 40));
    EXPECT_THAT(PosOf("rest"), ElementsAre(66, 10, 290, 50));
    EXPECT_THAT(PosOf("body"), ElementsAre(10, 54, 290, 190));
    EXPECT_THAT(PosOf("badge"), ElementsAre(288, 186, 298, 196));

    m_window.Find("hidden")->SetVisible(true);
    EXPECT_THAT(PosOf("rest"), ElementsAre(90, 10, 290, 50));

    const RECT larger{0, 0, 450, 300};
    m_window.Send(WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&larger));
    EXPECT_THAT(PosOf("fixed"), ElementsAre(15, 30, 90, 60));
    EXPECT_THAT(PosOf("body"), ElementsAre(15, 81, 435, 285));
}

TEST_F(KitLayout, AutomaticSizesFollowTheText) {
    Open(R"(<VerticalLayout>
              <VerticalLayout name="card" height="auto" inset="5"><Label name="text" wordbreak="true" text="一"/></VerticalLayout>
              <HorizontalLayout height="20"><Label name="title" width="auto" text="一"/><Control name="tag" width="30"/></HorizontalLayout>
            </VerticalLayout>)");
    const int line = Fonts(CDPI()).LineHeight(kDefaultFont);
    EXPECT_EQ(PosOf("card")[3], line + 10);
    EXPECT_EQ(PosOf("tag")[0], m_window.GetManager().MeasureText("一", kDefaultFont).cx);

    std::string thirty;
    for (int i = 0; i < 30; ++i)
        thirty += "字";
    m_window.Find("text")->SetText(thirty);
    m_window.Find("title")->SetText(thirty);
    EXPECT_EQ(PosOf("card")[3], 2 * line + 10);
    EXPECT_EQ(PosOf("tag")[2], 300);
    EXPECT_TRUE(m_window.Find<CLabelUI>("title")->IsTextCut());
}

struct CountingTile : CControlUI {
    explicit CountingTile(int& touched) : touches(touched) {}
    void SetPos(const RECT& rect) override {
        ++touches;
        CControlUI::SetPos(rect);
    }
    void DoPaint(Canvas&) override { ++touches; }
    int& touches;
};

TEST_F(KitLayout, OnlyTilesInViewArePlacedAndPainted) {
    Open(R"(<TileLayout name="tiles" itemsize="90,90" childpadding="10" vscrollbar="true"/>)");
    auto* tiles = m_window.Find<CTileLayoutUI>("tiles");
    int touches = 0;
    for (int i = 0; i < 1000; ++i)
        tiles->Emplace<CountingTile>(touches);
    EXPECT_EQ(tiles->GetScrollRange().cy, 334 * 100 - 10 - 200);
    EXPECT_EQ(tiles->GetColumns(), 3);

    touches = 0;
    tiles->SetScrollPos({0, 1050});
    m_window.GetManager().PaintNow();
    EXPECT_EQ(touches, 2 * 9);
    EXPECT_THAT(Edges(tiles->GetItemAt(31)->GetVisibleRect()), ElementsAre(100, 0, 190, 40));
    EXPECT_TRUE(IsEmpty(tiles->GetItemAt(0)->GetVisibleRect()));
    EXPECT_EQ(m_window.GetManager().FindControl({5, 5}), tiles->GetItemAt(30));

    m_window.Mouse(WM_LBUTTONDOWN, {296, 12});
    m_window.Mouse(WM_MOUSEMOVE, {100, 900});
    m_window.Mouse(WM_LBUTTONUP, {100, 900});
    EXPECT_TRUE(tiles->IsScrolledToEnd());

    tiles->RemoveAll();
    EXPECT_EQ(tiles->GetScrollPos().cy, 0);
}

TEST_F(KitLayout, AListsHeaderStaysOnTopAndIsNoItem) {
    Open(R"(<List name="list"><ListHeader height="30"><ListHeaderItem name="head"/></ListHeader>
              <ListLabelElement name="first" height="150"/><ListLabelElement name="second" height="150"/></List>)");
    auto* list = m_window.Find<CListUI>("list");
    EXPECT_EQ(list->GetCount(), 2);
    list->SelectItem(1);
    EXPECT_THAT(PosOf("second"), ElementsAre(0, 50, 300, 200));
    EXPECT_THAT(Edges(m_window.Find("first")->GetVisibleRect()), ElementsAre(0, 30, 300, 50));
    EXPECT_EQ(m_window.GetManager().FindControl({5, 5}), m_window.Find("head"));
    list->RemoveAt(0);
    EXPECT_EQ(list->GetCurSel(), 0);
    list->RemoveAt(0);
    EXPECT_EQ(list->GetCurSel(), -1);
}

TEST_F(KitLayout, AChangeRepaintsOnlyItsControl) {
    Open(R"(<VerticalLayout><Label name="label" height="20"/><Control/></VerticalLayout>)");
    m_window.GetManager().PaintNow();
    m_window.Find("label")->SetText("new");
    m_window.Find("label")->NeedParentUpdate();
    m_window.GetManager().UpdateLayout();
    RECT invalid{};
    GetUpdateRect(m_window.GetHWND(), &invalid, FALSE);
    EXPECT_THAT(Edges(invalid), ElementsAre(0, 0, 300, 20));
}

} // namespace
} // namespace ui
