#include "tray/HiddenWindows.h"
#include "widgets/AnimationUI.h"

#include <gmock/gmock.h>

namespace {

struct Window {
    Window()
        : handle(CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, nullptr, nullptr,
                                 nullptr, nullptr)) {}
    ~Window() { DestroyWindow(handle); }
    const HWND handle;
};

TEST(HiddenWindows, ComeBackWithTheWaitOverThemOnlyWhileItLasts) {
    const Window owner;
    widgets::CAnimationUI waiting(owner.handle);
    waiting.ShowAnimation(true);
    ASSERT_TRUE(IsWindowVisible(waiting.GetHWND()));

    HiddenWindows hidden;
    hidden.HideAll(nullptr);
    ASSERT_FALSE(IsWindowVisible(owner.handle));
    ASSERT_FALSE(IsWindowVisible(waiting.GetHWND()));
    hidden.ShowAll();
    EXPECT_TRUE(IsWindowVisible(owner.handle));
    EXPECT_TRUE(IsWindowVisible(waiting.GetHWND()));

    // The reply comes while the windows are hidden.
    hidden.HideAll(nullptr);
    waiting.ShowAnimation(false);
    hidden.ShowAll();
    EXPECT_TRUE(IsWindowVisible(owner.handle));
    EXPECT_FALSE(IsWindowVisible(waiting.GetHWND()));
    waiting.ShowAnimation(true);
    EXPECT_TRUE(IsWindowVisible(waiting.GetHWND()));
}

} // namespace
