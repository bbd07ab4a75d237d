#include "driver/Input.h"

#include <gmock/gmock.h>

#include <semaphore>
#include <thread>
#include <vector>

#include "support/Wait.h"

namespace driver {
namespace {

bool Same(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}

// A window on a thread of its own, and so on an X connection of its own, that reads its messages, and with them its
// X events, only when asked to.
class LateWindow {
public:
    explicit LateWindow(RECT place) : m_thread([this, place] { Run(place); }) { m_done.acquire(); }

    ~LateWindow() {
        m_stopping = true;
        m_asked.release();
        m_thread.join();
    }

    // Where presses came, as of the last read.
    std::vector<POINT> Read() {
        m_asked.release();
        m_done.acquire();
        return m_presses;
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_LBUTTONDOWN) {
            auto* self = reinterpret_cast<LateWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
            POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            ClientToScreen(window, &point);
            self->m_presses.push_back(point);
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    void Run(RECT place) {
        static const ATOM kind = [] {
            const WNDCLASSW type{.lpfnWndProc = Procedure,
                                 .hInstance = GetModuleHandleW(nullptr),
                                 .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                 .lpszClassName = L"LateWindow"};
            return RegisterClassW(&type);
        }();
        const HWND window = CreateWindowExW(0, MAKEINTATOM(kind), L"", WS_POPUP | WS_VISIBLE, place.left, place.top,
                                            place.right - place.left, place.bottom - place.top, nullptr, nullptr,
                                            GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        for (;;) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
            m_done.release();
            m_asked.acquire();
            if (m_stopping)
                break;
        }
        DestroyWindow(window);
    }

    std::binary_semaphore m_asked{0};
    std::binary_semaphore m_done{0};
    bool m_stopping = false;
    std::vector<POINT> m_presses;
    std::thread m_thread;
};

// Moving the X pointer for a step sends an event to the window under it; a program busy at that time reads the event
// later, after the next step, and takes it for the user's move, which puts the pointer back.
TEST(DriverInput, AClickLandsWhereItWasAimedThoughAProgramThatReadsLatePutThePointerBack) {
    LateWindow late({100, 100, 400, 400});
    LateWindow aimedAt({600, 100, 900, 400});
    const POINT overLate{250, 250};
    const POINT aim{750, 250};

    // Until the late window is on the X display, a move over it sends it nothing.
    SendMove(overLate);
    ASSERT_TRUE(test::WaitFor([&] {
        SendMove(aim);
        late.Read();
        POINT cursor{};
        GetCursorPos(&cursor);
        if (Same(cursor, overLate))
            return true;
        SendMove(overLate);
        return false;
    })) << "the late window never put the pointer back";

    SendClicks(Button::Left, 1);
    EXPECT_TRUE(test::WaitFor([&] {
        const std::vector<POINT> presses = aimedAt.Read();
        return presses.size() == 1 && Same(presses.front(), aim);
    }));
    EXPECT_THAT(late.Read(), testing::IsEmpty());
}

// A window that the pointer comes over has Wine make its key state agree with the X server's, which knows nothing of
// keys sent from here and so lets go of them. A chord's key that came after that went without its modifier, and its
// hot key with it.
TEST(DriverInput, AChordKeyThatWentWithoutItsModifierIsToldFromOneThatWentWithIt) {
    LateWindow late({100, 100, 400, 400});
    const auto held = [](WORD key) { return (GetAsyncKeyState(key) & 0x8000) != 0; };
    const auto takenHotKeys = [] {
        int taken = 0;
        for (MSG message; PeekMessageW(&message, nullptr, WM_HOTKEY, WM_HOTKEY, PM_REMOVE);)
            ++taken;
        return taken;
    };
    constexpr int kHotKey = 1;
    ASSERT_TRUE(RegisterHotKey(nullptr, kHotKey, MOD_CONTROL | MOD_NOREPEAT, 'B'));

    SendKey(VK_CONTROL, Stroke::Down);
    // Until the window is on the X display, a move over it sends it nothing.
    ASSERT_TRUE(test::WaitFor([&] {
        SendMove({750, 250});
        late.Read();
        SendMove({250, 250});
        late.Read();
        return !held(VK_CONTROL);
    })) << "no window let go of the keys";
    EXPECT_EQ(SendChordDown({'B'}, {VK_CONTROL}), ChordFate::Split);
    SendKey('B', Stroke::Up);
    SendKey(VK_CONTROL, Stroke::Up);
    EXPECT_EQ(takenHotKeys(), 0);

    EXPECT_EQ(SendChordDown({VK_CONTROL, 'B'}, {VK_CONTROL}), ChordFate::Whole);
    SendKey('B', Stroke::Up);
    SendKey(VK_CONTROL, Stroke::Up);
    EXPECT_EQ(takenHotKeys(), 1);
    UnregisterHotKey(nullptr, kHotKey);
}

} // namespace
} // namespace driver
