/*
 * Draws through Canvas into a 60 by 60 Surface in memory and compares the pixels read back with
 * exact colours. Picture files are built in memory, written to the skin folder and found again by
 * name, so that the choice of file by DPI, the scaling and the cache are tested along the way. The
 * fixture owns the surface: Fresh clears it and returns a canvas on it, and At and Count read it
 * after the drawing. Other tests cover image names and PNG coding without a window, and the last
 * one paints real controls from a layout.
 */
#include "KitFixture.h"

namespace ui {
namespace {

// With alpha 0xFF the premultiplied pixel equals the plain colour, so these can be compared with
// surface pixels directly.
constexpr Color kRed = 0xFFFF0000;
constexpr Color kGreen = 0xFF00FF00;
constexpr Color kBlue = 0xFF0000FF;

// A square BMP file of one colour. The decoder goes by the bytes, so any name will do for it.
std::string Square(int side, Color color) {
    // A positive height means rows from the bottom up, which makes no difference in one colour. At
    // 32 bits a pixel, rows need no padding.
    const BITMAPINFOHEADER info{
        .biSize = sizeof(info), .biWidth = side, .biHeight = side, .biPlanes = 1, .biBitCount = 32};
    // The pixels start right behind both headers, at 14 + 40 = 54.
    const BITMAPFILEHEADER file{.bfType = 0x4D42, .bfOffBits = sizeof(file) + sizeof(info)};
    // The view points into the argument itself, so it has to be copied before that value goes
    // away; each use below appends it at once.
    const auto bytes = [](const auto& value) {
        return std::string_view(reinterpret_cast<const char*>(&value), sizeof(value));
    };
    std::string picture;
    picture.reserve(file.bfOffBits + sizeof(color) * side * side);
    picture.append(bytes(file)).append(bytes(info));
    // A little-endian 0xAARRGGBB lies in memory as blue, green, red, alpha, the order a 32-bit BMP
    // has.
    for (int i = 0; i < side * side; ++i)
        picture += bytes(color);
    return picture;
}

class KitRender : public KitTest {
protected:
    static constexpr RECT kArea{0, 0, 60, 60};

    // A cleared canvas, as for a layered window.
    Canvas Fresh(int dpi = 96) {
        // The surface is shared by all canvases of a test, so its earlier pixels are wiped here. A
        // second call to Fresh therefore ends what Count and At could see of the first drawing.
        EXPECT_TRUE(m_surface.Reserve({60, 60}));
        m_surface.Fill(kArea, 0);
        return {m_surface, kArea, CDPI(dpi), true};
    }

    Pixel At(int x, int y) const { return m_surface.Row(y)[x]; }
    // Counts along a single row, by default the middle one. For a square drawn in the centre of
    // the area the result is thus its side.
    int Count(Pixel pixel, int row = 30) const {
        return static_cast<int>(std::count(m_surface.Row(row), m_surface.Row(row) + 60, pixel));
    }

    Surface m_surface;
};

TEST(KitImageNames, FollowTheDpi) {
    // The scale is what remains to be done to the chosen file: 125 percent from a double-size file
    // is 1.25 / 2 = 0.625, and 225 percent from a triple one 2.25 / 3 = 0.75. At 500 percent the
    // file is still the fourfold one, which then has to grow by 5 / 4 = 1.25.
    const std::tuple<int, std::string_view, float> multiples[] = {
        {100, ".", 1}, {125, "@2x.", 0.625f}, {200, "@2x.", 1}, {225, "@3x.", 0.75f}, {500, "@4x.", 1.25f}};
    for (const auto& [percent, suffix, scale] : multiples) {
        EXPECT_EQ(CControlUI::GetImageMultipleValue(percent).suffix, suffix);
        EXPECT_FLOAT_EQ(CControlUI::GetImageMultipleValue(percent).scale, scale);
    }
    // Rounds up to the next whole multiple, but a scale just above one, such as 1.05, still counts
    // as 1.
    for (const auto& [scale, value] : {std::pair{1.05f, 1}, {1.25f, 2}, {2.0f, 2}, {2.5f, 3}, {3.0f, 3}, {3.5f, 4}})
        EXPECT_EQ(CControlUI::GetImageScaleValue(scale), value) << scale;

    // The suffix goes before the extension of the file name. A dot in a folder name is no
    // extension, so the second path, whose file has none, stays as it is.
    EXPECT_EQ(CRenderEngine::WithScaleSuffix("v1.2/a.PNG", "@2x."), "v1.2/a@2x.PNG");
    EXPECT_EQ(CRenderEngine::WithScaleSuffix("C:\\v1.2\\9f3a", "@2x."), "C:\\v1.2\\9f3a");
    // What is removed is an @, a digit and an x right before the extension; other names with an @
    // are left alone.
    for (const auto& [name, plain] : {std::pair{"a@2x.png", "a.png"}, {"me@box.png", "me@box.png"}, {"x.a@2", "x.a@2"}})
        EXPECT_EQ(CPaintManagerUI::RemoveImageNameWithScaleVlaue(name), plain);
}

TEST_F(KitRender, TheFileOfTheDpiIsUsedElseThePlainOne) {
    Write("a.png", Square(20, kRed));
    Write("a@2x.png", Square(40, kGreen));
    Write("plain.png", Square(20, kBlue));
    // At 144 DPI the factor is 1.5: the double-size file of 40 shrinks by 0.75 to 30, while the
    // plain one of 20 grows by 1.5 to 30. The first case also asks in another letter case than the
    // file was written in.
    const std::tuple<const char*, int, Color, int> cases[] = {
        {"A.png", 96, kRed, 20}, {"a.png", 144, kGreen, 30}, {"a.png", 192, kGreen, 40}, {"plain.png", 144, kBlue, 30}};
    for (const auto& [file, dpi, color, side] : cases) {
        EXPECT_TRUE(Fresh(dpi).DrawImage(ImageSpec{.file = file, .fit = ImageFit::Center}, kArea));
        EXPECT_EQ(Count(color), side) << file << dpi;
    }
    EXPECT_FALSE(Fresh().DrawImage("gone.png", kArea));
}

TEST_F(KitRender, AScaleNearOneResizesThePixelsToo) {
    Write("a.png", Square(40, kGreen));
    // 40 * 0.95 = 38. The number of pixels is checked along with the width, since a bitmap whose
    // size and pixels disagree would be read out of step.
    const Bitmap bitmap = CRenderEngine::LoadLoaclScaleImage("a.png", 0.95f).value();
    EXPECT_EQ(bitmap.width, 38);
    EXPECT_THAT(bitmap.pixels, testing::AllOf(testing::SizeIs(38 * 38), testing::Each(kGreen)));
    // At this scale 2 pixels a side would be left, yet the result is no bitmap.
    EXPECT_FALSE(CRenderEngine::LoadLoaclScaleImage("a.png", 0.05f));
    // The last argument is a key colour: pixels that equal it become fully clear, here the whole
    // picture.
    EXPECT_THAT(CRenderEngine::LoadLoaclScaleImage("a.png", 1, nullptr, kGreen)->pixels, testing::Each(0u));
    EXPECT_FALSE(Bitmap::Decode("no picture"));
}

TEST(KitBitmap, APngKeepsEveryPixelAndAlphaOnlyWhereThereIsSome) {
    // Premultiplied: a clear pixel and a half-covered dark red next to opaque ones.
    const Bitmap opaque{3, 1, false, {kRed, kGreen, kBlue}};
    // PNG stores colours that are not premultiplied, so red 0x40 at alpha 0x80 is about 0x80 in
    // the file and must come back as exactly 0x40.
    const Bitmap translucent{2, 2, true, {kRed, 0, 0x80400000, kBlue}};
    for (const Bitmap& bitmap : {opaque, translucent}) {
        const std::string png = bitmap.EncodePng();
        // Ends the test on a bad signature, before the byte at 25 is read. That offset is 8 for
        // the signature, 8 for the chunk's length and type, 8 for width and height and 1 for the
        // bit depth.
        ASSERT_TRUE(png.starts_with("\x89PNG\r\n\x1A\n"));
        // The colour type: 2 is RGB, 6 RGBA.
        EXPECT_EQ(png[25], bitmap.hasAlpha ? 6 : 2);
        const std::optional<Bitmap> decoded = Bitmap::Decode(png);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(std::tuple(decoded->width, decoded->height, decoded->hasAlpha),
                  std::tuple(bitmap.width, bitmap.height, bitmap.hasAlpha));
        EXPECT_EQ(decoded->pixels, bitmap.pixels);
    }
    EXPECT_EQ(Bitmap{}.EncodePng(), "");
}

TEST_F(KitRender, FilesOutsideTheSkinAndNamedBitmapsCanChange) {
    // The apostrophe in the name is also the quote character of the image string, so the value
    // must not end at it.
    const std::string path = m_skin.File("o'clock");
    const std::string image = "file='" + path + "' dest='0,0,10,60'";
    // The failed attempt must not be remembered: the same string has to find the file once it is
    // written.
    EXPECT_FALSE(Fresh().DrawImage(image, kArea));
    Write("o'clock", Square(4, kRed));
    Fresh().DrawImage(image, kArea);
    EXPECT_EQ(Count(kRed), 10);

    Write("o'clock", Square(4, kBlue));
    // The picture was loaded under this path before, so it is dropped for the next drawing to read
    // the new file.
    CPaintManagerUI::RemoveImage(path);
    Fresh().DrawImage(image, kArea);
    EXPECT_EQ(Count(kBlue), 10);

    // A column of red, green and blue turned clockwise by a quarter is a row of blue, green and
    // red.
    CPaintManagerUI::AddImage("PAD1", Bitmap{1, 3, false, {kRed, kGreen, kBlue}}.Turned(1));
    // The name is found in another letter case. The corners keep one pixel at the left and right,
    // and the green one stretches over the remaining 58.
    Fresh().DrawImage("file='pad1' corner='1,0,1,0'", kArea);
    EXPECT_EQ(std::tuple(At(0, 30), Count(kGreen), At(59, 30)), std::tuple(kBlue, 58, kRed));
}

TEST_F(KitRender, ShapesAndTextKeepALayeredWindowsAlphaRight) {
    Fresh().Fill(kArea, 0x80FF0000, CornerRadii::All(10));
    EXPECT_EQ(At(0, 0), 0u);
    // Red 0xFF at alpha 0x80 is stored premultiplied, as 0x80.
    EXPECT_EQ(Count(0x80800000), 60);
    // This pixel lies on the rounded edge, so it is covered in part and its alpha falls between
    // none and the fill's.
    EXPECT_THAT(AlphaOf(At(7, 0)), testing::AllOf(testing::Gt(0u), testing::Lt(0x80u)));

    Fresh().Stroke(kArea, 2, kRed, CornerRadii::All(10));
    // The middle row crosses the border twice, two pixels each time, and the inside stays clear.
    EXPECT_EQ(std::tuple(Count(kRed), Count(0)), std::tuple(4, 56));

    Fresh().DrawArc(kArea, 30, 0, 180, kRed);
    // The sweep from 0 to 180 lies right of the centre; the mirrored point on the left stays
    // clear.
    EXPECT_EQ(std::tuple(At(45, 30), At(15, 30)), std::tuple(kRed, 0u));

    // Alpha 0 in a text colour means opaque.
    Fresh().DrawString("█", kArea, {.color = 0x000000FF, .align = Align::Center});
    EXPECT_EQ(std::tuple(At(30, 30), At(2, 2)), std::tuple(kBlue, 0u));
}

// A picture presented to a window stays out of the back buffer until something is drawn over it.
TEST_F(KitRender, APresentedPictureIsCopiedOnlyWhenSomethingIsDrawnOverIt) {
    // Shared, since a canvas may hold on to the pixels beyond the call to Present; the count at
    // the end shows whether it let go.
    const auto picture = std::make_shared<std::vector<Pixel>>(20 * 20, kGreen);
    const RECT dest{20, 20, 40, 40};
    struct Case {
        const char* what;
        std::function<void(Canvas&)> draw;
        bool leftForTheWindow;
    };
    // The picture covers 20 to 40 both ways, with the far edges excluded. A fill that ends at row
    // 20 only touches it, and a border counts by its lines, not by the rectangle it encloses.
    // Asking for the DC counts as drawing even if nothing is drawn with it.
    const Case cases[] = {
        {"nothing", [](Canvas&) {}, true},
        {"a fill beside it",
         [](Canvas& canvas) {
             canvas.Fill({0, 0, 60, 20}, kRed);
         },
         true},
        {"a border around it", [](Canvas& canvas) { canvas.Stroke(kArea, 2, kRed); }, true},
        {"a veil over it",
         [](Canvas& canvas) {
             canvas.Fill({30, 30, 50, 50}, 0x80000000);
         },
         false},
        {"text over it",
         [](Canvas& canvas) {
             canvas.DrawString("i", {36, 20, 40, 40}, {.color = kBlue});
         },
         false},
        {"GDI", [](Canvas& canvas) { canvas.Dc(); }, false},
    };
    for (const auto& [what, draw, leftForTheWindow] : cases) {
        ASSERT_TRUE(m_surface.Reserve({60, 60}));
        m_surface.Fill(kArea, kWhite);
        {
            // The clip ends at row 35, so of the picture's rows only 20 to 34 may show or be
            // handed on.
            Canvas canvas(m_surface, {0, 10, 60, 35}, CDPI(96), false);
            canvas.PresentToWindow();
            canvas.Present(picture->data(), 20, dest, picture);
            draw(canvas);
            const std::optional<Canvas::Picture> left = canvas.TakePicture();
            EXPECT_EQ(left.has_value(), leftForTheWindow) << what;
            if (left) {
                EXPECT_EQ(Edges(left->area), Edges({20, 20, 40, 35})) << what;
            }
        }
        // Where nothing was drawn over it, the copied picture is whole; and never beyond the clip.
        EXPECT_EQ(At(25, 22), leftForTheWindow ? kWhite : kGreen) << what;
        EXPECT_EQ(At(25, 36), kWhite) << what;
    }
    EXPECT_EQ(picture.use_count(), 1);

    // A layered window's canvas, or one that does not present, copies at once.
    Canvas canvas = Fresh();
    canvas.PresentToWindow();
    canvas.Present(picture->data(), 20, dest, picture);
    EXPECT_FALSE(canvas.TakePicture());
    EXPECT_EQ(At(25, 25), kGreen);
}

// Squeezed below a character of its text, a button shows its icon in its middle rather than beside an ellipsis.
TEST_F(KitRender, AnIconWithoutRoomForItsTextStandsAloneInTheMiddle) {
    Write("a.png", Square(20, kRed));
    // The tag stays open, for each use to add its own name and width.
    const std::string button = "<Button icon='a.png' iconsize='20,20' textpadding='10,0' text='同步操作' ";
    Open("<HorizontalLayout>" + button + "name='wide' width='200'/>" + button + "name='narrow' width='60'/>" +
         "<Control/></HorizontalLayout>");
    m_window.GetManager().UpdateLayout();
    // The red range is measured from the control's left edge along its middle row, with the end
    // excluded; -1 means no red was met. The other count takes in the whole control and stands for
    // its text.
    struct Painted {
        std::pair<LONG, LONG> red{-1, -1};
        int others = 0;
    };
    const auto paint = [&](std::string_view name) {
        CControlUI* control = m_window.Find(name);
        const RECT pos = control->GetPos();
        // A control paints at its place in the window, so the surface must reach to its right and
        // bottom edges, not just be of its size.
        EXPECT_TRUE(m_surface.Reserve({pos.right, pos.bottom}));
        m_surface.Fill(pos, 0);
        Canvas canvas(m_surface, pos, CDPI(96), true);
        control->Paint(canvas);
        Painted painted;
        const int middle = (pos.top + pos.bottom) / 2;
        for (LONG y = pos.top; y < pos.bottom; ++y) {
            for (LONG x = pos.left; x < pos.right; ++x) {
                const Pixel pixel = m_surface.Row(y)[x];
                if (pixel == kRed && y == middle) {
                    // The start is set once and the end moves on with each red pixel: columns 20
                    // to 39 give 20 and 40.
                    painted.red = {painted.red.first < 0 ? x - pos.left : painted.red.first, x - pos.left + 1};
                } else if (pixel != kRed && pixel != 0) {
                    ++painted.others;
                }
            }
        }
        return painted;
    };
    const Painted narrow = paint("narrow");
    // The icon of 20 is centred in 60: (60 - 20) / 2 = 20.
    EXPECT_EQ(narrow.red, (std::pair<LONG, LONG>{20, 40}));
    EXPECT_EQ(narrow.others, 0) << "an ellipsis beside the icon";
    // With room for its text, the icon stays beside it.
    const Painted wide = paint("wide");
    // Alone in the middle of 200 it would start at 90, so a start below 80 shows that it made room
    // for the text.
    EXPECT_LT(wide.red.first, 80);
    EXPECT_GT(wide.others, 0);
}

} // namespace
} // namespace ui
