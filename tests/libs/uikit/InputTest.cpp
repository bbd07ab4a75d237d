#include "KitFixture.h"

namespace ui {
namespace {

using testing::ElementsAre;
using KitInput = KitTest;

void Type(std::wstring_view text) {
    for (const wchar_t character : text)
        SendMessageW(GetFocus(), WM_CHAR, character, 0);
}

void PressKey(UINT key) {
    SendMessageW(GetFocus(), WM_KEYDOWN, key, 0);
}

TEST_F(KitInput, AnOptionsClickComesBeforeItTogglesAndItsTabSwitches) {
    Open(R"(<VerticalLayout>
              <Option name="a" group="g" selected="true" bindtablayoutname="tab" bindtabindex="0"/>
              <Option name="b" group="g" bindtablayoutname="tab" bindtabindex="1"/>
              <CheckBox name="check"/>
              <TabLayout name="tab"><Control/><Control/></TabLayout></VerticalLayout>)");
    std::vector<std::string> seen;
    m_window.onNotify = [&](const TNotifyUI& notification) {
        const std::string state = notification.sender->GetName() + (notification.sender->IsSelected() ? "+" : "-") +
                                  std::to_string(m_window.Find<CTabLayoutUI>("tab")->GetCurSel());
        if (notification.type == NotifyType::Click)
            seen.push_back("click " + state);
        if (notification.type == NotifyType::SelectChanged || notification.type == NotifyType::TabSelect)
            seen.push_back(state);
    };
    m_window.Click("b");
    m_window.Click("b");
    EXPECT_THAT(seen, ElementsAre("click b-0", "a-0", "b+0", "tab-1", "click b+1"));

    // Ticking it in the click makes the toggle leave it unticked.
    auto* check = m_window.Find("check");
    check->OnClick([check] { check->SetSelected(true); });
    m_window.Click("check");
    EXPECT_FALSE(check->IsSelected());
}

TEST_F(KitInput, AClickNeedsPressAndReleaseOnAnEnabledButton) {
    Open(R"(<VerticalLayout><Button name="button"/><Control name="blank"/></VerticalLayout>)");
    int clicks = 0;
    m_window.Find("button")->OnClick([&] { ++clicks; });
    for (const auto& [down, up] : {std::pair{"button", "blank"}, {"blank", "button"}}) {
        m_window.Mouse(WM_LBUTTONDOWN, m_window.CenterOf(down));
        m_window.Mouse(WM_LBUTTONUP, m_window.CenterOf(up));
    }
    EXPECT_EQ(clicks, 0);
    m_window.Click("button");
    PressKey(VK_SPACE);
    m_window.Find("button")->SetEnabled(false);
    m_window.Click("button");
    EXPECT_EQ(clicks, 2);
}

TEST_F(KitInput, ARowSeesThePointerOverItsChildrenAndEveryPressEnds) {
    Open(R"(<VerticalLayout><HorizontalLayout name="row"><Label name="a"/><Label name="b"/></HorizontalLayout>
            <Control name="blank"/></VerticalLayout>)");
    std::vector<int> events;
    m_window.Find("row")->OnEvent([&](const TEventUI& event) {
        events.push_back(static_cast<int>(event.type));
        return false;
    });
    m_window.Mouse(WM_MOUSEMOVE, m_window.CenterOf("a"));
    m_window.Click("b");
    m_window.Mouse(WM_RBUTTONDOWN, m_window.CenterOf("b"));
    m_window.Mouse(WM_LBUTTONDBLCLK, m_window.CenterOf("b"));
    m_window.Mouse(WM_MOUSEMOVE, m_window.CenterOf("blank"));
    ReleaseCapture();
    const auto number = [](EventType type) { return static_cast<int>(type); };
    EXPECT_THAT(events, ElementsAre(number(EventType::MouseEnter), 9, 13, 14, 15, 19, number(EventType::MouseLeave), 9,
                                    number(EventType::CaptureLost)));
}

// Moving a control elsewhere in its window, as full screen moves the picture, ends a press that it holds.
TEST_F(KitInput, APressEndsWhenItsControlIsTakenOutEvenToComeBack) {
    Open(R"(<VerticalLayout name="page"><Slider name="slider" step="10"/></VerticalLayout>)");
    auto* page = m_window.Find<CContainerUI>("page");
    auto* slider = m_window.Find<CSliderUI>("slider");
    std::vector<EventType> ends;
    slider->OnEvent([&](const TEventUI& event) {
        if (event.type == EventType::ButtonUp || event.type == EventType::CaptureLost)
            ends.push_back(event.type);
        return false;
    });
    const POINT middle = m_window.CenterOf("slider");
    m_window.Mouse(WM_LBUTTONDOWN, middle);
    ASSERT_EQ(GetCapture(), m_window.GetHWND());
    page->Add(page->Take(slider));
    EXPECT_NE(GetCapture(), m_window.GetHWND());
    m_window.Mouse(WM_LBUTTONUP, middle);
    EXPECT_THAT(ends, ElementsAre(EventType::CaptureLost));
    slider->SetValue(30);
    EXPECT_EQ(slider->GetValue(), 30);
}

TEST_F(KitInput, TheWindowSeesTheWheelBeforeTheListScrolls) {
    Open(R"(<List name="list" scrollstep="40"><Label height="900"/></List>)");
    auto* list = m_window.Find<CListUI>("list");
    std::vector<int> positions;
    m_window.onMessage = [&](UINT message) {
        if (message == WM_MOUSEWHEEL)
            positions.push_back(list->GetScrollPos().cy);
    };
    list->On(NotifyType::Scroll, [&] { positions.push_back(list->GetScrollPos().cy); });
    const POINT point = m_window.OnScreen({50, 50});
    m_window.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(point.x, point.y));
    m_window.onMessage = [](UINT) {};
    EXPECT_THAT(positions, ElementsAre(0, 40));
}

struct Mortal : CButtonUI {
    explicit Mortal(bool& destroyed) : gone(destroyed) {}
    ~Mortal() override { gone = true; }
    bool& gone;
};

TEST_F(KitInput, AControlRemovedInItsHandlerOutlivesEvenANestedLoop) {
    Open(R"(<VerticalLayout name="host"/>)");
    auto* host = m_window.Find<CContainerUI>("host");
    bool destroyed = false;
    auto* button = host->Emplace<Mortal>(destroyed);
    button->SetTimer(1, 10);
    button->OnClick([&] {
        host->RemoveAll();
        test::PumpMessages();
        EXPECT_FALSE(destroyed);
        EXPECT_FALSE(button->Token().Alive());
    });
    m_window.Click("host");
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(m_window.GetManager().GetFocus(), nullptr);
}

TEST_F(KitInput, TimersRunPerControlOnceItIsInAWindow) {
    Open(R"(<VerticalLayout name="host"/>)");
    std::array<int, 2> ticks{};
    for (int& count : ticks) {
        auto control = Make<CControlUI>();
        control->SetTimer(7, 10);
        control->On(NotifyType::Timer, [&count, first = &count == ticks.data()](const TNotifyUI& notification) {
            ++count;
            if (first)
                notification.sender->KillTimer(static_cast<UINT>(notification.wParam));
        });
        m_window.Find<CContainerUI>("host")->Add(std::move(control));
    }
    ASSERT_TRUE(test::WaitFor([&] { return ticks[1] > 3; }));
    EXPECT_EQ(ticks[0], 1);
}

TEST_F(KitInput, EditsReportTypingButNotTextsSetByCode) {
    m_window.onInit = [this] { m_window.Find("digits")->SetFocus(); };
    Open(R"(<VerticalLayout><Edit name="digits" numberonly="true" maxchar="3"/><Edit enabled="false"/>
            <Edit name="secret" password="true"/><RichEdit name="lines"/></VerticalLayout>)");
    auto* digits = m_window.Find<CEditUI>("digits");
    ASSERT_TRUE(test::WaitFor([&] { return digits->IsFocused(); }));
    std::vector<std::string> seen;
    digits->On(NotifyType::TextChanged, [&] { seen.push_back(digits->GetText()); });
    digits->On(NotifyType::Return, [&] { seen.emplace_back("return"); });
    digits->On(NotifyType::KillFocus, [&] { seen.emplace_back("left"); });
    digits->SetText("1");
    Type(L"2x34");
    PressKey(VK_RETURN);
    PressKey(VK_TAB);
    EXPECT_THAT(seen, ElementsAre("12", "123", "return", "left"));

    Type(L"密码");
    PressKey(VK_TAB);
    Type(L"a\rb");
    EXPECT_EQ(m_window.Find("secret")->GetText(), "密码");
    EXPECT_EQ(m_window.Find("lines")->GetText(), "a\nb");
    EXPECT_EQ(m_window.Find("secret")->GetShownText(), "");
}

TEST_F(KitInput, AnEditsHandlersMayRewriteItOrRemoveIt) {
    Open(R"(<VerticalLayout name="host"><Edit name="edit"/></VerticalLayout>)");
    auto* edit = m_window.Find<CEditUI>("edit");
    edit->On(NotifyType::TextChanged, [edit] {
        std::string text = edit->GetText();
        std::erase(text, '!');
        edit->SetText(text);
    });
    edit->On(NotifyType::Return, [this] { m_window.Find<CContainerUI>("host")->RemoveAll(); });
    edit->SetFocus();
    Type(L"a!b");
    EXPECT_EQ(edit->GetText(), "ab");
    PressKey(VK_RETURN);
    EXPECT_TRUE(test::WaitFor([this] { return !GetWindow(m_window.GetHWND(), GW_CHILD); }));
}

TEST_F(KitInput, AComboTakesTheRowClickedInItsList) {
    Open(R"(<VerticalLayout><Combo name="combo" height="30" selectedid="0">
            <ListLabelElement text="自动"/><ListLabelElement text="高清" tag="5"/></Combo></VerticalLayout>)");
    auto* combo = m_window.Find<CComboUI>("combo");
    std::vector<WPARAM> picked;
    combo->On(NotifyType::ItemSelect, [&](const TNotifyUI& notification) { picked.push_back(notification.wParam); });
    m_window.Click("combo");
    const HWND list = FindWindowW(L"DropList", nullptr);
    SendMessageW(list, WM_LBUTTONDOWN, 0, MAKELPARAM(20, 50));
    SendMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(20, 50));
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(combo->GetText(), "高清");
    EXPECT_EQ(combo->GetSelectedItem()->GetTag(), 5);
    PressKey(VK_DOWN);
    PressKey(VK_UP);
    EXPECT_THAT(picked, ElementsAre(1, 0));

    m_window.Click("combo");
    m_window.Click(POINT{5, 190});
    EXPECT_FALSE(combo->IsOpen());
}

TEST_F(KitInput, ALinkReportsItsTargetAndASliderItsValueOnRelease) {
    Open(R"(<VerticalLayout><Text name="text" height="20" text="读&lt;a 'http://x/'>协议&lt;/a>"/>
            <Slider name="slider" thumbsize="0" step="10"/></VerticalLayout>)");
    auto* text = m_window.Find<CTextUI>("text");
    auto* slider = m_window.Find<CSliderUI>("slider");
    std::vector<std::string> seen;
    text->On(NotifyType::Link, [&](const TNotifyUI& link) { seen.push_back(text->GetLinkContentAt(link.point)); });
    slider->On(NotifyType::ValueChanged, [&] { seen.push_back(std::to_string(slider->GetValue())); });
    m_window.Click(POINT{5, 10});
    m_window.Click(POINT{25, 10});
    m_window.Mouse(WM_LBUTTONDOWN, {10, 100});
    m_window.Mouse(WM_MOUSEMOVE, {155, 500});
    slider->SetValue(3);
    m_window.Mouse(WM_LBUTTONUP, {155, 500});
    EXPECT_THAT(seen, ElementsAre("http://x/", "50"));
}

} // namespace
} // namespace ui
