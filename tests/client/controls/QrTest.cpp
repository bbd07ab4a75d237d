#include "controls/QRUTil.h"

#include <gmock/gmock.h>

namespace {

constexpr ui::Pixel kDark = 0xFF000000;
constexpr ui::Pixel kLight = 0xFFFFFFFF;

TEST(QrCodes, AreSquaresWithAQuietZoneAndTheFinderInTheCorner) {
    constexpr int kModule = 3;
    const std::optional<ui::Bitmap> code = QRUTil::Draw("weixin://wxpay/bizpayurl?pr=PAY00000001", kModule);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->width, code->height);
    // Whole modules, four of them white on each side.
    EXPECT_EQ(code->width % kModule, 0);
    const int quiet = 4 * kModule;
    EXPECT_EQ(code->Row(0)[0], kLight);
    EXPECT_EQ(code->Row(quiet - 1)[quiet - 1], kLight);
    // The finder's outer ring, and the light ring inside it.
    EXPECT_EQ(code->Row(quiet)[quiet], kDark);
    EXPECT_EQ(code->Row(quiet + kModule)[quiet + kModule], kLight);
    EXPECT_EQ(code->Row(quiet + 3 * kModule)[quiet + 3 * kModule], kDark);

    EXPECT_FALSE(QRUTil::Draw("", kModule));
    EXPECT_FALSE(QRUTil::Draw(std::string(8000, 'a'), kModule));
    // Longer texts need more modules.
    EXPECT_GT(QRUTil::Draw(std::string(300, 'a'), kModule)->width, code->width);
}

} // namespace
