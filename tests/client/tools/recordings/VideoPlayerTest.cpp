#include "recordings/VideoPlayer.h"
#include "../../shell/TestWindows.h"
#include "support/TempFolder.h"
#include "videos/Videos.h"

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 96;

TEST(VideoPlayer, ItsLastPictureLeavesTheKitsImagesWhenItCloses) {
    const test::TempFolder folder;
    ASSERT_TRUE(test::WriteRecording(folder.File("clip.mp4"), kWidth, kHeight, 30));
    recordings::VideoPlayer player(nullptr, folder.File("clip.mp4"));
    const test::User user([](const driver::Driver& ui) {
        const driver::Driver window = ui.InWindow("VideoPlayer");
        window.WaitUntil("lab_img", "a picture", [](const driver::Control& picture) {
            return driver::Width(picture.rect) == kWidth && driver::Height(picture.rect) == kHeight;
        });
        window.Click("btn_close");
    });
    player.DoModal();

    // A window that names the picture afterwards shows its own background.
    test::Dialog later;
    auto* picture = later.Find<ui::CContainerUI>("root")->Add(ui::Make<ui::CControlUI>());
    picture->SetFixedWidth(kWidth);
    picture->SetFixedHeight(kHeight);
    picture->SetBkImage(recordings::VideoPlayer::kPictureName);
    picture->Invalidate();
    test::PumpMessages();
    UpdateWindow(later.GetHWND());
    const HDC screen = GetDC(later.GetHWND());
    const COLORREF middle = GetPixel(screen, later.Scale(kWidth / 2), later.Scale(kHeight / 2));
    ReleaseDC(later.GetHWND(), screen);
    EXPECT_EQ(middle, RGB(0xF6, 0xFA, 0xFF));
}

} // namespace
