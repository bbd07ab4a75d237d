// The probe and the driver together, on a window that takes longer to describe itself than one look of the driver
// waits: a big window under heap checking on a loaded machine does.
#include "KitFixture.h"
#include "base/ScopeExit.h"
#include "driver/Driver.h"

#include <atomic>
#include <thread>

namespace ui {
namespace {

using namespace std::chrono_literals;
using KitProbe = KitTest;

constexpr DWORD kDescribeMs = 2500;

class SlowToDescribe : public CControlUI {
public:
    explicit SlowToDescribe(std::atomic<int>& described) : m_described(described) {}

    // Only the probe asks for this text.
    std::string GetShownText() const override {
        ++m_described;
        Sleep(kDescribeMs);
        return "slow";
    }

private:
    std::atomic<int>& m_described;
};

TEST_F(KitProbe, TheDriverWaitsForAWindowThatIsDescribingItselfAndAsksItNoMore) {
    WriteWindow("<VerticalLayout name='root'/>");
    std::atomic<int> described = 0;
    std::atomic<DWORD> owner = 0;
    // The driver does not pump its own thread's messages.
    std::jthread thread([&] {
        TestWindow window;
        window.onInit = [&] {
            window.Find<CContainerUI>("root")->Add(std::make_unique<SlowToDescribe>(described))->SetName("slow");
        };
        if (window.Create(nullptr, "slow", 0x81, 0x100))
            window.ShowWindow();
        owner = GetCurrentThreadId();
        for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;)
            DispatchMessageW(&message);
    });
    ASSERT_TRUE(test::WaitFor([&] { return owner != 0; }));
    const base::ScopeExit quit([&] { PostThreadMessageW(owner, WM_QUIT, 0, 0); });

    const driver::Control slow = driver::Driver().InProcess(GetCurrentProcessId()).Within(20s).Wait("slow");
    EXPECT_EQ(slow.text, "slow");
    EXPECT_EQ(described, 1);
}

} // namespace
} // namespace ui
