#include "KitFixture.h"

#include "base/Json.h"

namespace ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using KitBuilder = KitTest;

struct CBadgeUI : CButtonUI {};

TEST_F(KitBuilder, DefaultsStylesAndOwnAttributesApplyInThatOrder) {
    Write("Style/Style.xml", R"(<Styles>
        <Color name="accent" value="#FF616A"/><Font name="title" id="12" size="16"/>
        <Style name="plain" height="2" width="2" bkcolor="accent"/><Style name="wide" base="plain" width="3" font="title"/>
        <Default element="Button" height="1" tag="1"/></Styles>)");
    Write("Part.xml", R"(<Container name="part"><Label name="caption" text="old"/></Container>)");
    Write("Page.xml", R"(<Container><Badge name="Badge" height="4" style="WIDE" data-FileId="7"/>
        <Include source="PART.xml" name="bar" caption.text="新"/></Container>)");
    CControlFactory::GetInstance().RegistControl<CBadgeUI>("CBadgeUI");

    const auto page = CDialogBuilder::Create("page.xml");
    const auto* badge = page->Find<CBadgeUI>("BADGE");
    EXPECT_EQ(std::tuple(badge->GetTag(), badge->GetFixedWidth(), badge->GetFixedHeight()), std::tuple(1, 3, 4));
    EXPECT_EQ(badge->GetBkColor(), 0xFFFF616A);
    EXPECT_EQ(badge->GetFont(), 12);
    EXPECT_EQ(badge->GetCustomAttribute("FILEID"), "7");
    EXPECT_EQ(page->Find("bar")->Find("caption")->GetText(), "新");
    EXPECT_EQ(Make<CBadgeUI>()->GetFixedHeight(), 1);
}

TEST_F(KitBuilder, FaultsAreNamedWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Buton/>", "unknown element <Buton>"},
        {"<Label widht='3'/>", "does not take widht"},
        {"<Label width='3px'/>", "does not take width"},
        {"<Label inset='1'/>", "does not take inset"},
        {"<Label hotbkcolor='acent'/>", "hotbkcolor=\"acent\""},
        {"<Label font='99'/>", "font=\"99\""},
        {"<Label style='nope'/>", "unknown style \"nope\""},
        {"<Label bkimage='gone.png'/>", "no such image"},
        {"<Label bkimage=\"file='a.png' dets='1'\"/>", "does not take bkimage"},
        {"<Label><Label/></Label>", "cannot hold"},
        {"<TabLayout selectedid='1'><Label/></TabLayout>", "selectedid"},
        {"<Label a=b/>", "attribute"},
    };
    int number = 0;
    for (const auto& [element, message] : cases) {
        const std::string file = std::to_string(++number) + ".xml";
        Write(file, "<Container text='中文'>\r\n\r\n" + element + "\r\n</Container>");
        const std::vector<LayoutProblem> problems = CDialogBuilder::Check(file);
        ASSERT_EQ(problems.size(), 1u) << element;
        EXPECT_THAT(problems[0].Text(), testing::AllOf(testing::StartsWith(file + ":3: "), HasSubstr(message)));
    }
    EXPECT_THAT(m_reports, testing::IsEmpty());

    Write("Loop.xml", "<Container><Include source='loop.xml'/></Container>");
    EXPECT_THROW(CDialogBuilder::Create("Loop.xml"), LayoutError);
    EXPECT_THROW(CDialogBuilder::Create("None.xml"), LayoutError);
    EXPECT_THAT(m_reports, ElementsAre("Loop.xml:1: includes itself", "None.xml: cannot be read"));
}

TEST_F(KitBuilder, APageLooksWithinItselfAndNamesItsLayoutOnAMiss) {
    Write("Page.xml", "<Container><Label name='title'/></Container>");
    Open("<VerticalLayout name='host'><Label name='title'/><Label name='outside'/></VerticalLayout>");
    auto* page = m_window.Find<CContainerUI>("host")->Emplace<CContainerUI>();
    page->AddLayout("Page.xml");

    EXPECT_NE(page->Find("title"), m_window.Find("title"));
    EXPECT_THROW(page->Find("outside"), LayoutError);
    EXPECT_THROW(page->Find<CButtonUI>("title"), LayoutError);
    EXPECT_THAT(m_reports, ElementsAre("Page.xml: has no control \"outside\"", HasSubstr("\"title\" is a LabelUI")));
}

TEST_F(KitBuilder, AMissInInitWindowFailsTheCreationAndTheViewRecord) {
    WriteWindow("<Control/>");
    m_window.showEvent = "page_init";
    m_window.onInit = [this] { m_window.Find("gone"); };
    EXPECT_EQ(m_window.Create(nullptr, "test"), nullptr);
    EXPECT_FALSE(m_window.Token().Alive());
    EXPECT_THAT(m_reports,
                ElementsAre("Test.xml: has no control \"gone\"", "page_init", HasSubstr("Test.xml, load error")));
}

TEST_F(KitBuilder, TheViewRecordIsValidJsonWhateverTheMessage) {
    m_window.MarkTaskEndTime(true);
    EXPECT_THAT(m_reports, testing::IsEmpty());

    const std::string message = "\"C:\\路径\"" + std::string(2000, 'x');
    m_window.showEvent = "page_init";
    m_window.UpdateStartTime("2024-03-05 9:7:2.45");
    m_window.UpdateStartTime("");
    m_window.MarkTaskEndTime(false, message);
    ASSERT_EQ(m_reports.size(), 2u);
    const Json::Value record = base::ParseJson(m_reports[1]).value();
    EXPECT_THAT(record.getMemberNames(), ElementsAre("endTime", "errMsg", "result", "startTime"));
    EXPECT_EQ(record["errMsg"].asString(), message);
    EXPECT_EQ(record["result"].asInt(), 0);
    EXPECT_EQ(record["startTime"].asString(), "2024-03-05 9:7:2.45");
}

} // namespace
} // namespace ui
