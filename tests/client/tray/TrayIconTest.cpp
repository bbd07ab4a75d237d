#include "tray/TrayCompanion.h"

#include <gmock/gmock.h>

namespace {

struct Window {
    Window() : handle(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr)) {}
    ~Window() { DestroyWindow(handle); }
    const HWND handle;
};

// Whether the shell holds the client's icon of `owner`: only an icon it knows can change.
bool ShellHasIcon(HWND owner) {
    NOTIFYICONDATAW data{.cbSize = sizeof(data), .hWnd = owner, .uID = 102, .uFlags = NIF_TIP};
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

void ForgetIcon(HWND owner) {
    NOTIFYICONDATAW data{.cbSize = sizeof(data), .hWnd = owner, .uID = 102};
    Shell_NotifyIconW(NIM_DELETE, &data);
}

TEST(MainTray, AddsItsIconAgainWhenTheShellRestartsButOnlyIfItWasThere) {
    const Window main;
    MainTray tray(main.handle, {}, {});
    const UINT shellRestarted = RegisterWindowMessageW(L"TaskbarCreated");
    ASSERT_TRUE(tray.ShowTrayIcon(true));
    ASSERT_TRUE(ShellHasIcon(main.handle));

    ForgetIcon(main.handle);
    ASSERT_FALSE(ShellHasIcon(main.handle));
    tray.OnMessage(shellRestarted, 0, 0);
    EXPECT_TRUE(ShellHasIcon(main.handle));

    tray.ShowTrayIcon(false);
    tray.OnMessage(shellRestarted, 0, 0);
    EXPECT_FALSE(ShellHasIcon(main.handle));
}

TEST(MainTray, AnIconThatTheShellRefusedComesWhenTheShellStarts) {
    const Window main;
    MainTray tray(main.handle, {}, {});
    // The shell refuses an icon that it holds already, as one that has not started yet refuses every icon.
    NOTIFYICONDATAW held{.cbSize = sizeof(held), .hWnd = main.handle, .uID = 102};
    ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &held));
    EXPECT_FALSE(tray.ShowTrayIcon(true));
    ForgetIcon(main.handle);

    tray.OnMessage(RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(ShellHasIcon(main.handle));
    tray.ShowTrayIcon(false);
    EXPECT_FALSE(ShellHasIcon(main.handle));
}

} // namespace
