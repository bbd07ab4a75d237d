/*
 * Opens real windows and checks their behaviour against the system: hit testing, modal loops,
 * lifetime, stacking, painting, tooltips and fitting to the work area. A test writes a layout,
 * creates a window from it, drives it by messages or calls, and then asks the system or the
 * control tree for the outcome. Some effects come with posted messages or timers, so tests pump
 * messages or wait before they look; where they do neither, the effect is expected at once.
 * Stacking and cursor tests use the real desktop.
 */
#include "KitFixture.h"

namespace ui {
namespace {

using KitWindow = KitTest;

// Runs the action inside the window's modal loop.
void WhenShown(TestWindow& window, std::function<void()> action) {
    // The handler hangs on the root control, so the window must have been created before, and each
    // new creation needs a new call.
    window.GetManager().GetRoot()->On(NotifyType::WindowInit, std::move(action));
}

// Writes down the end of its life in order. The list is held by reference and must outlive the
// window, whose destructor still writes to it.
struct Counted : TestWindow {
    explicit Counted(std::vector<std::string>& steps) : log(steps) {}
    ~Counted() override { log.emplace_back("deleted"); }
    void OnFinalMessage(HWND) override { log.emplace_back("final"); }
    std::vector<std::string>& log;
};

TEST_F(KitWindow, HasNoSystemFrameButItsOwnCaptionAndEdges) {
    Open(R"(<HorizontalLayout><Label text="title"/><Button width="40"/></HorizontalLayout>)",
         "caption='0,0,0,40' sizebox='4'");
    RECT client{};
    // The client area begins at the window's corner and takes its full size, so no system frame is
    // left around it.
    GetClientRect(m_window.GetHWND(), &client);
    EXPECT_THAT(Edges(client), testing::ElementsAre(0, 0, 300, 200));
    // The button takes the last 40 of 300, so at 280 it wins over the caption it lies in. The last
    // point is 8 above the bottom, beyond the sizebox of 4, and still counts as the corner:
    // corners reach further along an edge than the edge is thick.
    const std::pair<POINT, LRESULT> cases[] = {{{100, 20}, HTCAPTION},
                                               {{280, 20}, HTCLIENT},
                                               {{100, 60}, HTCLIENT},
                                               {{1, 100}, HTLEFT},
                                               {{298, 192}, HTBOTTOMRIGHT}};
    for (const auto& [point, area] : cases) {
        // WM_NCHITTEST carries screen coordinates, not those of the client area.
        const POINT screen = m_window.OnScreen(point);
        EXPECT_EQ(m_window.Send(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)), area) << point.x << "," << point.y;
    }
}

// An owned pop-up has a system menu only so that the window manager keeps it stacked with its owner: nothing opens it.
TEST_F(KitWindow, AnOwnedPopUpOpensNoSystemMenu) {
    Open("<Control/>", "caption='0,0,0,40'");
    TestWindow popUp;
    ASSERT_TRUE(popUp.Create(m_window.GetHWND(), "pop-up"));
    popUp.ShowWindow(true, false);
    // Without this style there would be no system menu to open, and the checks below would prove
    // nothing.
    EXPECT_TRUE(GetWindowLongW(popUp.GetHWND(), GWL_STYLE) & WS_SYSMENU);
    bool opened = false;
    // An open menu runs a loop of its own, and Send would not return from it. EndMenu closes it,
    // so that a failure is reported instead of hanging the test.
    popUp.onMessage = [&](UINT message) {
        if (message == WM_ENTERMENULOOP || message == WM_INITMENUPOPUP) {
            opened = true;
            EndMenu();
        }
    };
    const POINT caption = popUp.OnScreen({100, 20});
    const LPARAM onCaption = MAKELPARAM(caption.x, caption.y);
    const std::pair<UINT, WPARAM> requests[] = {
        {WM_SYSCOMMAND, SC_KEYMENU}, {WM_SYSCOMMAND, SC_MOUSEMENU}, {WM_CONTEXTMENU, 0}};
    for (const auto& [message, command] : requests) {
        // Each message has its own arguments: WM_CONTEXTMENU names the window, the keyboard
        // command carries the key, where a space stands for the system menu, and the others carry
        // a screen position.
        popUp.Send(message, message == WM_CONTEXTMENU ? reinterpret_cast<WPARAM>(popUp.GetHWND()) : command,
                   message == WM_SYSCOMMAND && command == SC_KEYMENU ? ' ' : onCaption);
        test::PumpMessages();
        EXPECT_FALSE(opened) << message << " " << command;
    }
    // Alt pressed and released by itself is one more way to a menu. Bit 29 says that Alt is down,
    // bit 30 that the key was down before, and bit 31 that it is being released.
    popUp.Send(WM_SYSKEYDOWN, VK_MENU, 1 << 29);
    popUp.Send(WM_SYSKEYUP, VK_MENU, (1 << 29) | (1u << 30) | (1u << 31));
    test::PumpMessages();
    EXPECT_FALSE(opened) << "Alt alone";
}

TEST_F(KitWindow, NestedModalsReturnTheirCodesAndFreeTheOwnerLast) {
    Open("<Label name='kept'/>");
    TestWindow outer;
    outer.Create(m_window.GetHWND(), "outer");
    // The inner loop runs inside a handler of the outer one and both have the same owner. When the
    // inner one ends, the owner must stay disabled, because the outer is still modal.
    WhenShown(outer, [&] {
        TestWindow inner;
        inner.Create(m_window.GetHWND(), "inner");
        WhenShown(inner, [&] { inner.Close(0); });
        EXPECT_EQ(inner.ShowModal(), 0u);
        EXPECT_FALSE(IsWindowEnabled(m_window.GetHWND()));
        outer.Close(8);
        // The first code counts; a second Close changes nothing.
        outer.Close(9);
    });
    EXPECT_EQ(outer.ShowModal(), 8u);
    EXPECT_TRUE(IsWindowEnabled(m_window.GetHWND()));
    EXPECT_FALSE(outer.Token().Alive());
    // The window has ended, but its controls can still be read from the object, as a caller does
    // with a dialog's input.
    EXPECT_NE(outer.TryFind("kept"), nullptr);
}

TEST_F(KitWindow, AModalLoopEndsHoweverItsWindowDoes) {
    Open("<Control/>");
    TestWindow box;
    // The same object is created anew for every round, so each ending also has to leave it fit for
    // another creation.
    const auto run = [&](std::function<void()> action) {
        box.Create(m_window.GetHWND(), "box");
        WhenShown(box, std::move(action));
        return box.ShowModal();
    };
    box.Create(m_window.GetHWND(), "box");
    // Closed before its loop begins: ShowModal must return the code at once rather than wait for a
    // window that is gone.
    box.Close(3);
    EXPECT_EQ(box.ShowModal(), 3u);
    EXPECT_EQ(box.GetHWND(), nullptr);

    EXPECT_EQ(run([&] { box.ForceCloseWindow(); }), 0u);
    EXPECT_EQ(run([&] { box.Send(WM_SYSCOMMAND, SC_CLOSE); }), kDismissed);
    // A quit message ends the modal loop but is not used up by it: the message loop run next still
    // receives it and returns its code, 5.
    EXPECT_EQ(run([] { PostQuitMessage(5); }), kDismissed);
    EXPECT_EQ(CPaintManagerUI::MessageLoop(), 5);
    // Destroying an owner destroys its owned windows with it. This comes last, as no owner is left
    // for another round.
    EXPECT_EQ(run([&] { DestroyWindow(m_window.GetHWND()); }), kDismissed);
}

TEST_F(KitWindow, OneThatKeepsItselfIsDeletedAfterItsLastHandler) {
    WriteWindow("<Button name='button'/>");
    std::vector<std::string> steps;
    auto created = std::make_unique<Counted>(steps);
    created->Create(nullptr, "modeless");
    // Ownership passes on here. The plain pointer is good until the window deletes itself.
    Counted* window = CWindowWnd::KeepUntilClosed(std::move(created));
    window->Find("button")->OnClick([&] {
        window->Close();
        // Whatever Close posted gets its chance to run while the handler is still on the stack.
        // The window object must survive that, since the next line uses it.
        test::PumpMessages();
        steps.emplace_back(window->Token().Alive() ? "open" : "ended");
    });
    window->Click("button");
    // The handler finishes first, then comes the final message, and the object is deleted after
    // that.
    EXPECT_THAT(steps, testing::ElementsAre("ended", "final", "deleted"));
}

TEST_F(KitWindow, MayBeDestroyedByItsOwnButton) {
    WriteWindow("<CheckBox name='check'/>", "shadow='true' roundcorner='8'");
    auto window = std::make_unique<TestWindow>();
    const HWND handle = window->Create(nullptr, "popup", WS_VISIBLE);
    window->GetManager().PaintNow();
    // Destroys the window object while a call from its own control is still under way. Everything
    // on the way back out of the handler has to do without the window and the control.
    window->Find("check")->OnClick([&] { window.reset(); });
    // Sent by handle, because the object is gone once the button comes up.
    SendMessageW(handle, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    SendMessageW(handle, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(IsWindow(handle));
    // The shadow is a separate top-level window and has to go as well.
    EXPECT_EQ(FindWindowW(L"WindowShadow", nullptr), nullptr);
}

bool IsTopMost(HWND window) {
    return GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST;
}

// Walks upwards from the lower window to the top of the stack. A window is not above itself.
bool IsAbove(HWND upper, HWND lower) {
    for (HWND window = GetWindow(lower, GW_HWNDPREV); window; window = GetWindow(window, GW_HWNDPREV)) {
        if (window == upper)
            return true;
    }
    return false;
}

// Whatever the moves, a window's shadow and pop-ups end in its band, above it and shown; one that is on top by its own
// rule stays there.
TEST_F(KitWindow, ItsShadowAndPopUpsGoBackWithItFromTheTopmostBand) {
    Open("<Control/>", "shadow='true' roundcorner='8'");
    const HWND window = m_window.GetHWND();
    m_window.GetManager().PaintNow();
    test::PumpMessages();
    // The shadow is looked up by its window class, as the test has no other hold on it.
    const HWND shadow = FindWindowW(L"WindowShadow", nullptr);
    ASSERT_TRUE(shadow && IsWindowVisible(shadow));
    TestWindow popUp;
    ASSERT_TRUE(popUp.Create(window, "pop-up"));
    popUp.ShowWindow(true, false);
    TestWindow onTop;
    // Topmost by its own style and not through its owner, so it must keep that through all the
    // moves below.
    ASSERT_TRUE(onTop.Create(window, "on top", 0, WS_EX_TOPMOST));
    onTop.ShowWindow(true, false);
    test::PumpMessages();

    constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    const auto bring = [&](HWND band) { SetWindowPos(window, band, 0, 0, 0, 0, kInPlace); };
    struct Moves {
        const char* name;
        std::function<void()> there, back;
    };
    // Each case takes the window somewhere and back so that it ends outside the topmost band. The
    // pinned case pumps messages between the two, so its shadow and pop-ups have followed it up
    // before it is let go; the others go both ways without a pause. The last two start from where
    // the window already is.
    const Moves cases[] = {
        {"on top for a moment, and moved",
         [&] { SetWindowPos(window, HWND_TOPMOST, 40, 50, 300, 200, SWP_NOACTIVATE | SWP_SHOWWINDOW); },
         [&] { bring(HWND_NOTOPMOST); }},
        {"pinned, then let go", [&] { SetTopMost(window, true); },
         [&] {
             test::PumpMessages();
             EXPECT_TRUE(IsTopMost(window));
             EXPECT_TRUE(IsTopMost(shadow) && IsTopMost(popUp.GetHWND()));
             SetTopMost(window, false);
         }},
        {"raised", [&] { bring(HWND_BOTTOM); }, [&] { bring(HWND_TOP); }},
        {"let go while not pinned", [] {}, [&] { bring(HWND_NOTOPMOST); }},
        {"put where it is", [] {}, [&] { bring(GetWindow(window, GW_HWNDPREV)); }},
    };
    for (const Moves& moves : cases) {
        moves.there();
        moves.back();
        test::PumpMessages();
        EXPECT_FALSE(IsTopMost(window)) << moves.name;
        EXPECT_FALSE(IsTopMost(shadow)) << moves.name;
        EXPECT_FALSE(IsTopMost(popUp.GetHWND())) << moves.name;
        EXPECT_TRUE(IsTopMost(onTop.GetHWND())) << moves.name;
        // A window's band says nothing about the order inside it, so that is checked separately.
        EXPECT_TRUE(IsAbove(shadow, window) && IsAbove(popUp.GetHWND(), window)) << moves.name;
        EXPECT_TRUE(IsWindowVisible(shadow) && IsWindowVisible(popUp.GetHWND())) << moves.name;
    }
}

// A restack that changes nothing brings no WM_WINDOWPOSCHANGED, and the pop-ups come back with the window's next round
// of work; one that its own code hid meanwhile stays hidden.
TEST_F(KitWindow, APopUpHiddenWhileItStandsAsideStaysHidden) {
    Open("<Control/>");
    const HWND window = m_window.GetHWND();
    TestWindow kept;
    TestWindow ended;
    for (TestWindow* popUp : {&kept, &ended}) {
        // Both pop-ups share the owner and differ only in what happens to them below.
        ASSERT_TRUE(popUp->Create(window, "pop-up", 0, WS_EX_NOACTIVATE));
        popUp->ShowWindow(true, false);
    }
    test::PumpMessages();
    WINDOWPOS raised{.hwnd = window, .hwndInsertAfter = HWND_TOP, .flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE};
    // The message is sent by hand and alone, so no WM_WINDOWPOSCHANGED follows it, just as when
    // the order turns out unchanged.
    m_window.Send(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&raised));
    ASSERT_FALSE(IsWindowVisible(kept.GetHWND()) || IsWindowVisible(ended.GetHWND()));
    // Hidden by its own code while it is already out of sight. This has to be told apart from the
    // hiding done by the owner.
    ended.ShowWindow(false);
    EXPECT_TRUE(test::WaitFor([&] { return IsWindowVisible(kept.GetHWND()); }));
    // Checked after the other one is back, when the round that shows pop-ups again has reached
    // them.
    EXPECT_FALSE(IsWindowVisible(ended.GetHWND()));
}

// A paint covers each invalid area where it lies in the window, wherever the window stands, and what lies between
// them stays as it was.
TEST_F(KitWindow, APaintCoversTheInvalidAreasAndNothingBetweenThem) {
    constexpr Color kRed = 0xFFFF0000;
    constexpr Color kGreen = 0xFF00FF00;
    Open("<Control name='fill' bkcolor='#FFFF0000'/>");
    const HWND window = m_window.GetHWND();
    // Away from the screen's corner, window and screen coordinates differ, so mixing them up would
    // show.
    SetWindowPos(window, nullptr, 130, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_window.GetManager().PaintNow();
    const auto colorAt = [&](int x, int y) { return GetPixel(base::WindowDc(window).get(), x, y); };
    ASSERT_EQ(colorAt(100, 100), ToColorRef(kRed));

    m_window.Find("fill")->SetBkColor(kGreen);
    // The change of colour may have marked the control for painting. That is cleared, so that
    // exactly the two areas below are invalid.
    ValidateRect(window, nullptr);
    for (const RECT& area : {RECT{10, 10, 30, 30}, RECT{200, 150, 220, 170}})
        InvalidateRect(window, &area, FALSE);
    // Paints before it returns, so the pixels can be read right away.
    UpdateWindow(window);
    EXPECT_EQ(colorAt(10, 10), ToColorRef(kGreen));
    // The last pixel inside the second area, whose right and bottom edges are excluded.
    EXPECT_EQ(colorAt(219, 169), ToColorRef(kGreen));
    // Lies in neither area but inside the rectangle around both, so painting that whole rectangle
    // would turn it green.
    EXPECT_EQ(colorAt(100, 100), ToColorRef(kRed));
    // The first pixel past the first area's corner.
    EXPECT_EQ(colorAt(30, 30), ToColorRef(kRed));
}

TEST_F(KitWindow, ATooltipComesAfterAPauseAndGoesWithThePointer) {
    Open(R"(<VerticalLayout><Label name="sized" tooltip="提示" tooltipwidth="90" tooltipheight="50"/>
            <Control name="blank"/></VerticalLayout>)");
    const POINT pointer = m_window.OnScreen(m_window.CenterOf("sized"));
    // The real cursor is moved as well as the message sent, so both give the same position.
    SetCursorPos(pointer.x, pointer.y);
    m_window.Mouse(WM_MOUSEMOVE, m_window.CenterOf("sized"));
    HWND tip = nullptr;
    // The handle is stored by the condition itself. Until the tooltip exists it is null, which
    // counts as not visible.
    ASSERT_TRUE(test::WaitFor([&] { return IsWindowVisible(tip = FindWindowW(L"ToolTip", nullptr)); }));
    RECT rect{};
    GetWindowRect(tip, &rect);
    EXPECT_EQ(std::pair(Width(rect), Height(rect)), std::pair(90, 50));
    m_window.Mouse(WM_MOUSEMOVE, m_window.CenterOf("blank"));
    // No messages are pumped in between: the tooltip must be gone when the mouse message returns.
    EXPECT_FALSE(IsWindow(tip));
}

// A window whose layout is taller than the work area, with a spring and a last button. Its client rect and
// the work area's height.
class KitTallWindow : public KitTest {
protected:
    std::pair<RECT, LONG> OpenTall(const std::string& attributes = "") {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &m_area, 0);
        // 200 more than fits, whatever the screen's size.
        m_tall = Height(m_area) + 200;
        Write("Test.xml", "<Window size='300," + std::to_string(m_tall) + "' " + attributes +
                              "><VerticalLayout name='body'><Control/><Button name='last' height='40'/>"
                              "</VerticalLayout></Window>");
        EXPECT_TRUE(m_window.Create(nullptr, "tall", 0x81, 0x100)) << testing::PrintToString(m_reports);
        m_window.ShowWindow();
        test::PumpMessages();
        RECT client{};
        GetClientRect(m_window.GetHWND(), &client);
        // Positions are worked out here, so that callers can read them straight away.
        m_window.GetManager().UpdateLayout();
        return {client, Height(m_area)};
    }

    RECT m_area{};
    LONG m_tall = 0;
};

TEST_F(KitTallWindow, IsCutToTheWorkAreaAndItsLayoutScrollsAtItsOwnSize) {
    const auto [client, height] = OpenTall();
    EXPECT_EQ(Height(client), height);
    // The window has put a root of its own around the layout, which scrolls it.
    EXPECT_NE(m_window.GetManager().GetRoot(), m_window.Find("body"));
    EXPECT_EQ(Height(m_window.Find("body")->GetPos()), m_tall);
    const POINT middle = m_window.OnScreen({150, height / 2});
    // The count bounds the loop if the wheel does nothing. It stops as soon as the last button has
    // come into view.
    for (int notch = 0; notch < 40 && m_window.Find("last")->GetPos().bottom > client.bottom; ++notch) {
        m_window.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(middle.x, middle.y));
        m_window.GetManager().UpdateLayout();
    }
    // Scrolling ends flush with the layout's end and does not run past it.
    EXPECT_EQ(m_window.Find("last")->GetPos().bottom, client.bottom);
}

TEST_F(KitTallWindow, WithASizeBoxYieldsByItsLayout) {
    const auto [client, height] = OpenTall("sizebox='4'");
    EXPECT_EQ(Height(client), height);
    // With a size box no scrolling root is added. The layout itself gets the smaller height, its
    // spring gives way, and the last button stays at the bottom edge.
    EXPECT_EQ(m_window.GetManager().GetRoot(), m_window.Find("body"));
    EXPECT_EQ(m_window.Find("last")->GetPos().bottom, client.bottom);
}

// One that fitted at its creation and later asks for more keeps to the work area all the same, its layout yielding.
TEST_F(KitWindow, AskingLaterForMoreThanTheScreenKeepsItOnTheScreen) {
    Open("<VerticalLayout><Control name='block' height='100'/></VerticalLayout>");
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    m_window.Find("block")->SetFixedHeight(Height(area) + 100);
    // Returns the height the content asks for, even though the window gets less.
    EXPECT_EQ(m_window.FitHeightToContent(), Height(area) + 100);
    EXPECT_EQ(Height(m_window.GetWindowRect()), Height(area));
    // Setting a size directly is held to the same limit as fitting to the content.
    m_window.ResizeClient({300, Height(area) + 50});
    EXPECT_EQ(Height(m_window.GetWindowRect()), Height(area));
}

// What cut the window ended with it: made again, the window fits and measures its own layout.
TEST_F(KitTallWindow, MadeAgainWhereItFitsIsNoLongerCut) {
    // The first window is cut and gets a scrolling root; both must be forgotten once it is
    // destroyed.
    OpenTall();
    DestroyWindow(m_window.GetHWND());
    // Another folder, since a layout file is read once.
    const test::TempFolder skin;
    ASSERT_TRUE(base::WriteFileSafe(skin.File("Test.xml"), "<Window size='300,200'><VerticalLayout name='body'>"
                                                           "<Control height='120'/></VerticalLayout></Window>"));
    CPaintManagerUI::SetResourcePath(skin.Path());
    ASSERT_TRUE(m_window.Create(nullptr, "fits", 0x81, 0x100));
    // The layout is the root again, with nothing around it.
    EXPECT_EQ(m_window.GetManager().GetRoot(), m_window.Find("body"));
    m_window.FitHeightToContent();
    // Shrinks from the 200 of the file to the content's 120, which shows that the new layout is
    // measured and not the old one.
    EXPECT_EQ(Height(m_window.GetWindowRect()), 120);
}

} // namespace
} // namespace ui
