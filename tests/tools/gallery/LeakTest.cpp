#include "base/Handles.h"
#include "gallery/GalleryWnd.h"
#include "support/ResourceUse.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace {

using test::ResourceUse;

constexpr int kRounds = 200;
constexpr int kWarmUpRounds = 5;
// Wine opens some handles of its own at no fixed moment; a leak would add one in every round.
constexpr int64_t kHandleNoise = 4;
// Less than the smallest block for each round.
constexpr int64_t kHeapNoise = kRounds * 16;

// Paints every page, and makes each kind of window that the kit adds: shadow, native edit and drop list.
void OpenAndClose() {
    gallery::GalleryWnd window(12);
    ASSERT_TRUE(window.Create(nullptr, "gallery", WS_POPUP | WS_VISIBLE));
    auto* pages = window.Find<ui::CTabLayoutUI>("pages");
    for (int page = 0; page < pages->GetCount(); ++page) {
        pages->SelectItem(page);
        window.GetManager().PaintNow();
    }
    window.Find("nav_fields")->SetSelected(true);
    window.Find("edit_plain")->SetFocus();
    window.Find("edit_lines")->SetText("一\n二");
    window.Find("edit_lines")->SetFocus();
    window.Find("combo")->Activate();
    ASSERT_TRUE(window.Find<ui::CComboUI>("combo")->IsOpen());
    test::PumpMessages();
    window.Close();
    ASSERT_TRUE(test::WaitFor([&] { return !window.GetHWND(); }));
}

TEST(GalleryLeaks, TheCountersSeeALeak) {
    const ResourceUse before = ResourceUse::Now();
    const base::UniqueHandle event(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    const base::UniqueBrush brush(CreateSolidBrush(0));
    const base::UniqueLocal<void> block(LocalAlloc(LMEM_FIXED, 2 * kHeapNoise));
    const ResourceUse after = ResourceUse::Now();
    EXPECT_EQ(after.kernelHandles - before.kernelHandles, 1);
    EXPECT_EQ(after.gdiObjects - before.gdiObjects, 1);
    EXPECT_GT(after.heapBytes - before.heapBytes, kHeapNoise);
}

TEST(GalleryLeaks, OpeningAndClosingLeavesNothingBehind) {
    // Fonts, images and layouts are cached for good on first use.
    for (int round = 0; round < kWarmUpRounds; ++round)
        OpenAndClose();
    const ResourceUse before = ResourceUse::Now();
    for (int round = 0; round < kRounds; ++round)
        ASSERT_NO_FATAL_FAILURE(OpenAndClose());
    const ResourceUse after = ResourceUse::Now();
    EXPECT_LE(after.kernelHandles, before.kernelHandles + kHandleNoise);
    EXPECT_LE(after.gdiObjects, before.gdiObjects);
    EXPECT_LE(after.windows, before.windows);
    EXPECT_LT(after.heapBytes - before.heapBytes, kHeapNoise);
}

} // namespace
