// QR codes as pictures that any control can name. Each code gets a name of its own, so that a control never shows
// an older code from the kit's cache. UI thread.
#pragma once

#include "uikit/render/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace QRUTil {

// Black modules on white with a quiet zone of four modules, `modulePixels` each. None for an empty or too long text.
std::optional<ui::Bitmap> Draw(std::string_view text, int modulePixels);

// Draws the code and adds it to the kit under a new name, which it returns; empty on failure.
std::string Encode(std::string_view text, int modulePixels = 4);

} // namespace QRUTil

// The one code that a window shows: a new code replaces the picture of the last, and the last one goes with it.
class QrImage {
public:
    QrImage() = default;
    QrImage(const QrImage&) = delete;
    QrImage& operator=(const QrImage&) = delete;
    ~QrImage() { Forget(); }

    // The new picture's name; empty when the text gave no code, and then no picture is left.
    const std::string& Show(std::string_view text, int modulePixels = 4);
    void Forget();

private:
    std::string m_name;
};
