/*
 * Turns text into a QR bitmap and manages its life as a named image in the kit. Draw encodes and
 * paints, Encode registers the result under a counted name, and QrImage owns one such name and
 * removes its image. A direct caller of Encode has to remove the image itself.
 */
#include "controls/QRUTil.h"

#include "base/Text.h"
#include "uikit/window/PaintManager.h"

#include <qrencode.h>

#include <memory>

namespace {

constexpr int kQuietModules = 4;
constexpr ui::Pixel kDark = 0xFF000000;
constexpr ui::Pixel kLight = 0xFFFFFFFF;

struct CodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

} // namespace

namespace QRUTil {

std::optional<ui::Bitmap> Draw(std::string_view text, int modulePixels) {
    if (text.empty() || modulePixels <= 0)
        return std::nullopt;
    // The encoder wants a terminated string, which a string_view does not promise.
    const std::string copy(text);
    // Version 0 lets the encoder choose the smallest code that holds the text; null means that it
    // failed.
    const std::unique_ptr<QRcode, CodeDeleter> code(QRcode_encodeString8bit(copy.c_str(), 0, QR_ECLEVEL_M));
    if (!code)
        return std::nullopt;
    const int modules = code->width;
    // A code of 21 modules at 4 pixels gives (21 + 8) * 4 = 116 pixels a side.
    const int side = (modules + 2 * kQuietModules) * modulePixels;
    ui::Bitmap picture{.width = side, .height = side, .hasAlpha = false};
    // All white first, quiet zone included, so the loops paint only dark modules.
    picture.pixels.assign(static_cast<size_t>(side) * side, kLight);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // The lowest bit of each module is its colour.
            if ((code->data[y * modules + x] & 1) == 0)
                continue;
            for (int dy = 0; dy < modulePixels; ++dy) {
                // At 4 pixels a module, the first one covers rows and columns 16 to 19.
                ui::Pixel* row = picture.Row((y + kQuietModules) * modulePixels + dy);
                std::fill_n(row + (x + kQuietModules) * modulePixels, modulePixels, kDark);
            }
        }
    }
    return picture;
}

std::string Encode(std::string_view text, int modulePixels) {
    static int lastCode = 0;
    std::optional<ui::Bitmap> picture = Draw(text, modulePixels);
    if (!picture)
        return {};
    std::string name = base::Format("qrcode-%d", ++lastCode);
    ui::CPaintManagerUI::AddImage(name, std::move(*picture));
    return name;
}

} // namespace QRUTil

const std::string& QrImage::Show(std::string_view text, int modulePixels) {
    // Forgotten first, so a text that gives no code leaves neither picture nor name.
    Forget();
    m_name = QRUTil::Encode(text, modulePixels);
    return m_name;
}

void QrImage::Forget() {
    // The name is emptied as it is handed over, so a second call removes nothing.
    if (!m_name.empty())
        ui::CPaintManagerUI::RemoveImage(std::exchange(m_name, {}));
}
