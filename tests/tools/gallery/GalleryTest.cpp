// The window kit, the probe and the driver together: Gallery.exe, worked with real input.
#include "base/Files.h"
#include "base/Json.h"
#include "base/Process.h"
#include "driver/Driver.h"
#include "driver/Report.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using driver::Control;
using driver::Failure;
using driver::Target;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr driver::Rgb kAccent = 0xFF616A;
constexpr driver::Rgb kAccentHot = 0xFF7A82;
constexpr driver::Rgb kAccentPushed = 0xE84E58;

// The order of the members matters: the process is started into the group, and the driver needs
// the process's id. value() throws when Gallery.exe does not start.
struct RunningGallery {
    base::ProcessGroup group;
    base::Process process = base::StartProcess(base::ProgramFolder() + "Gallery.exe", {}, &group).value();
    driver::Driver ui = driver::Driver().InProcess(process.Id());
};

// Each test gets a fresh Gallery process, so no test depends on what another left selected or
// typed.
class Gallery : public testing::Test, protected RunningGallery {};

TEST_F(Gallery, ButtonsShowTheirStateAndClickOnlyWhenReleasedOverThem) {
    // At takes fractions of the control's size: a tenth of the way across, halfway down.
    const Target edge = Target("primary").In("row_normal").At(0.1, 0.5);
    ui.WaitPixel(edge, kAccent);
    ui.Hover(edge);
    ui.WaitPixel(edge, kAccentHot);
    ui.MouseDown(edge);
    ui.WaitPixel(edge, kAccentPushed);
    // Leaving the button before the release must cancel the click. The check for the untouched
    // "就绪" below covers this and the disabled button together.
    ui.MouseMove("lab_event");
    ui.MouseUp();
    ui.WaitPixel(edge, kAccent);
    // The driver refuses to click a disabled control by name, so the click goes to the bare point.
    ui.Click(driver::PointIn(ui.Wait(Target("danger").In("row_disabled")).rect));
    ui.WaitText("lab_event", "就绪");

    ui.Click(edge);
    ui.WaitText("lab_event", "click primary");
    ui.Click("tab_granted");
    ui.Wait("page_granted");
    EXPECT_FALSE(ui.Has("page_all"));

    ui.Click("nav_texts");
    ui.Click(Target("text_links").At(0.2, 0.5));
    ui.WaitText("lab_event", "link text_links");

    ui.Click("btn_close");
    EXPECT_EQ(process.Wait(test::kPatience), 0u);
}

TEST_F(Gallery, EditsTakeTypingWithinTheirRules) {
    ui.Click("nav_fields");
    // Each case holds the edit, the text typed and the text it must then show. Typing replaces
    // what was there, as the second edit_plain case shows. In edit_digits, "1a2三345678" loses its
    // letter and its Chinese numeral, and the remaining 12345678 stops after six digits.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"edit_plain", "先写这个", "先写这个"},   {"edit_plain", "云手机 A😀", "云手机 A😀"},
        {"edit_digits", "1a2三345678", "123456"}, {"edit_readonly", "x", "只读，可以选中复制"},
        {"edit_lines", "一\n二", "一\n二"},       {"edit_lines", "", ""},
    };
    for (const auto& [edit, typed, kept] : cases) {
        ui.Type(edit, typed);
        ui.WaitText(edit, kept);
    }

    // Read-only text can still be selected and copied. The last case above emptied edit_lines, so
    // the paste alone accounts for its text.
    ui.Click("edit_readonly");
    ui.Press("ctrl+a");
    ui.Press("ctrl+c");
    ui.Click("edit_lines");
    ui.Press("ctrl+v");
    ui.WaitText("edit_lines", "只读，可以选中复制");

    // The line break is typed as the return key. The password must also stay out of the control
    // tree that the driver prints.
    ui.Type("edit_password", "secret99\n");
    ui.WaitText("lab_event", "return edit_password");
    EXPECT_THAT(driver::FormatTree(ui.Windows()), Not(HasSubstr("secret99")));
}

TEST_F(Gallery, TabKeyWalksTheEnabledControls) {
    ui.Click("nav_fields");
    ui.Click("edit_plain");
    for (const char* next : {"edit_password", "edit_digits", "edit_readonly"}) {
        ui.Press("tab");
        ui.WaitFocused(next);
    }
    // Steps back from edit_readonly to edit_digits. TypeText names no control, so the digits show
    // where the focus is.
    ui.Press("shift+tab");
    ui.TypeText("42");
    ui.WaitText("edit_digits", "42");

    ui.Click("hotkey");
    ui.Press("ctrl+alt+k");
    ui.WaitText("hotkey", "Ctrl + Alt + K");
    // The field records chords, yet a plain tab must still leave it; space then ticks the box that
    // follows.
    ui.Press("tab");
    ui.Press("space");
    ui.WaitSelected("check");
}

TEST_F(Gallery, ChoicesFollowTheMouse) {
    ui.Click("nav_fields");
    ui.Click("switch");
    ui.WaitSelected("switch");
    ui.Click("switch");
    ui.WaitSelected("switch", false);
    ui.Click("radio_a");
    ui.WaitSelected("radio_b", false);

    ui.Click("combo");
    ui.Click("text=标清");
    ui.WaitText("combo", "标清");
    // The combo itself now shows "标清", so the other choice tells whether the list is open.
    ui.WaitGone("text=流畅");
    ui.Click("combo");
    ui.Wait("text=流畅");
    // A click elsewhere must close the list without a choice.
    ui.Click("lab_event");
    ui.WaitGone("text=流畅");

    // The drag ends right of the slider and below it, so the value must stop at 100% and keep
    // following the mouse outside the control.
    ui.Drag(Target("slider").At(0.4, 0.5), Target("slider").At(1.05, 2));
    ui.WaitText("lab_percent", "100%");
}

TEST_F(Gallery, ListsScrollSelectAndLoseARowFromItsOwnButton) {
    // Finds a row by the text inside it, so it stays the same row when others are removed or
    // scrolled.
    const auto row = [](const std::string& number) { return Target("row").Having("text=云手机 " + number); };
    ui.Click("nav_lists");
    ui.Click(row("004"));
    // The key moves the selection from 004 to 005, whose own button then removes it.
    ui.Press("down");
    ui.WaitSelected(row("005"));
    ui.Click(Target("btn_remove").In(row("005")));
    ui.WaitGone(row("005"));

    ui.ScrollTo("list", row("040"));
    // A row scrolled out of view is no longer found.
    EXPECT_FALSE(ui.Has(row("001")));
    ui.Click("head_name");
    ui.WaitText("lab_event", "headerclick head_name");

    ui.Click("nav_tiles");
    // Drags at the right edge from the top to just past the bottom, which must bring tile 100 into
    // view.
    ui.Drag(Target("tiles").At(0.993, 0.03), Target("tiles").At(0.993, 1.02));
    const Target last = Target("tile").Having("text=云手机 100");
    ui.Click(last);
    ui.WaitSelected(last);
}

TEST_F(Gallery, NestedBoxesBlockTheirOwnersAndHandBackTheirResults) {
    // These drivers are made before the boxes exist; a window is looked for when a call needs it.
    const driver::Driver main = ui.InWindow("Gallery");
    const driver::Driver first = ui.InWindow("第 1 层对话框");
    const driver::Driver second = ui.InWindow("第 2 层对话框");
    main.Click("btn_dialog");
    first.Click("btn_dialog");
    second.WaitFocused("edit_name");
    // With two boxes open, the main window must refuse the click. The short limit keeps the
    // expected failure quick.
    EXPECT_THAT([&] { main.Within(300ms).Click("nav_lists"); }, ThrowsMessage<Failure>(HasSubstr("modal box")));

    // The line break accepts the inner box, whose text goes into the outer box's edit; btn_ok then
    // hands it on to the main window.
    second.TypeText("里层\n");
    first.WaitText("edit_name", "里层");
    first.Click("btn_ok");
    main.WaitText("lab_event", "新名称：里层");

    main.Click("btn_dialog");
    first.Click("btn_close");
    main.WaitText("lab_event", "已取消");
}

TEST_F(Gallery, WindowMovesSizesMaximisesAndRestores) {
    const RECT first = ui.WaitWindow().rect;
    const Target root = "kind=HorizontalLayout#0";
    // Moves the window by 100 to the left and 30 down.
    ui.Drag(POINT{first.left + 400, first.top + 20}, POINT{first.left + 300, first.top + 50});
    ui.WaitUntil(root, "moved", [&](const Control& frame) { return frame.rect.left == first.left - 100; });
    const LONG width = driver::Width(first) + 60;
    // After the move the right edge is at first.right - 100, so the drag takes hold 2 pixels
    // inside it and pulls it 60 pixels outwards.
    ui.Drag(POINT{first.right - 102, first.top + 200}, POINT{first.right - 42, first.top + 200});
    ui.WaitUntil(root, "wider", [&](const Control& frame) { return driver::Width(frame.rect) == width; });

    ui.Click("btn_max");
    ui.WaitUntil("btn_restore", "at the screen's edge",
                 [](const Control& button) { return button.rect.right > GetSystemMetrics(SM_CXSCREEN) - 100; });
    ui.Click("btn_restore");
    // Restoring must bring back the widened size, not the one at the start.
    ui.WaitUntil(root, "as before", [&](const Control& frame) { return driver::Width(frame.rect) == width; });
}

TEST_F(Gallery, DriverSaysWhatStoodInItsWay) {
    // Waits with the full patience first, so that the short limit below does not run out on the
    // program's start.
    ui.Wait("lab_event");
    const driver::Driver hasty = ui.Within(300ms);
    EXPECT_THAT(
        [&] { hasty.Wait("nothing"); },
        ThrowsMessage<Failure>(testing::AllOf(HasSubstr("\"nothing\""), HasSubstr("nav_lists \"列表\""),
                                              HasSubstr("in front: window"), HasSubstr("The X desktop's stacking: "))));
    EXPECT_THAT([&] { hasty.Click(Target("link").In("row_disabled")); },
                ThrowsMessage<Failure>(HasSubstr("it is disabled")));
}

TEST_F(Gallery, DriverReachesACoveredWindowAndOutlastsAFrozenOne) {
    // Taken before the second Gallery starts, so that the handle belongs to this one.
    const HWND window = ui.WaitWindow().handle;
    const RunningGallery other;
    other.ui.Click("nav_texts");
    ui.Click("nav_lists");
    ui.Wait("list");

    const base::UniqueHandle thread(
        OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(window, nullptr)));
    // A suspended thread answers no messages, which stands in for a program that hangs.
    SuspendThread(thread.get());
    // Silence must not pass for absence.
    EXPECT_THAT([&] { ui.Within(300ms).WaitGone("list"); }, ThrowsMessage<Failure>(HasSubstr("does not answer")));
    // A driver not bound to a process must still find the other Gallery's page while this one is
    // silent.
    driver::Driver().Wait("text_links");
    ResumeThread(thread.get());
    ui.Wait("list");

    process.Kill();
    // Unlike a frozen process, one that has ended does count as gone.
    ui.WaitGone("list");
}

TEST(GalleryWithoutProbe, TellsNothing) {
    // Must come before the start, since the child takes over this process's environment.
    SetEnvironmentVariableW(L"TESSARUNE_UI_PROBE", nullptr);
    const RunningGallery gallery;
    EXPECT_FALSE(gallery.ui.InWindow("Gallery").WaitWindow().isKit);
    // Without the probe the window is still found, but as no window of the kit, and the tree is an
    // empty JSON array.
    EXPECT_EQ(base::ParseJson(driver::FormatTree(gallery.ui.Windows())), Json::Value(Json::arrayValue));
}

class GalleryAtPercent : public testing::TestWithParam<int> {};

// Also leaves a picture of each page in build/shots.
TEST_P(GalleryAtPercent, ScalesAndStillTakesClicks) {
    const int percent = GetParam();
    // At 150 percent this is 144 DPI; the window must then be 1320 wide and the button 48 high.
    SetEnvironmentVariableW(L"TESSARUNE_DPI", std::to_wstring(96 * percent / 100).c_str());
    const RunningGallery gallery;
    const driver::Driver& ui = gallery.ui;
    EXPECT_EQ(driver::Width(ui.WaitWindow().rect), 880 * percent / 100);
    EXPECT_EQ(driver::Height(ui.Wait("primary").rect), 32 * percent / 100);
    for (const std::string page : {"buttons", "fields", "texts", "lists", "tiles", "pictures"}) {
        ui.Click("nav_" + page);
        // The selection shows that the click landed on the scaled button, and that the picture is
        // of the right page.
        ui.WaitSelected("nav_" + page);
        ui.SaveShot("gallery-" + std::to_string(percent) + "-" + page);
    }
}

// The percentage becomes the end of the test's name, as in ScalesAndStillTakesClicks/150.
INSTANTIATE_TEST_SUITE_P(, GalleryAtPercent, testing::Values(100, 150, 200), testing::PrintToStringParamName());

} // namespace
