/*
 * Reads a picture from a resource or a file, decodes it and resizes it. The helpers choose which
 * multiple of a picture suits a DPI and build or strip the matching file name suffix. A caller
 * asks `MultipleFor` first, then passes its suffix to `WithScaleSuffix` and its scale to the
 * loader.
 */
#include "uikit/render/RenderEngine.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Text.h"
#include "uikit/window/PaintManager.h"

namespace ui {
namespace {

constexpr float kSmallestScale = 0.1f;

std::optional<std::string> ReadResource(std::string_view name, const wchar_t* type, HMODULE module) {
    const HRSRC resource = FindResourceW(module, U2W(name).c_str(), type);
    // The lock needs no release: resource memory stays with its module. The bytes are copied out
    // below.
    const void* bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!bytes)
        return std::nullopt;
    return std::string(static_cast<const char*>(bytes), SizeofResource(module, resource));
}

} // namespace

std::optional<Bitmap> CRenderEngine::LoadLoaclScaleImage(std::string_view name, float scale,
                                                         const wchar_t* resourceType, Color mask, HMODULE module) {
    if (name.empty() || scale < kSmallestScale)
        return std::nullopt;
    std::optional<std::string> bytes =
        resourceType ? ReadResource(name, resourceType, module ? module : CPaintManagerUI::GetInstance())
                     : base::ReadFileBytes(CPaintManagerUI::ResolvePath(name));
    // Whatever was tried first, a failure leads to the name just as given, read as a file path.
    if (!bytes)
        bytes = base::ReadFileBytes(std::string(name));
    std::optional<Bitmap> bitmap = bytes ? Bitmap::Decode(*bytes, mask) : std::nullopt;
    if (!bitmap)
        return std::nullopt;
    // Fractions are cut off: 25 pixels at 0.75 give 18.
    const auto width = static_cast<int>(scale * static_cast<float>(bitmap->width));
    const auto height = static_cast<int>(scale * static_cast<float>(bitmap->height));
    // An unchanged size skips the resizing, and with it any loss of sharpness.
    if (width != bitmap->width || height != bitmap->height)
        return bitmap->Resized(width, height);
    return bitmap;
}

ImageMultiple CRenderEngine::MultipleFor(int dpiPercent) {
    constexpr std::string_view kSuffixes[] = {".", "@2x.", "@3x.", "@4x."};
    // Rounds up, so that pictures are shrunk rather than enlarged up to 400 percent. 150 gives
    // (150 + 99) / 100 = 2, hence "@2x." and a scale of 150 / 200 = 0.75; 500 is held at 4 and
    // enlarges by 1.25.
    const int multiple = std::clamp((dpiPercent + 99) / 100, 1, 4);
    return {kSuffixes[multiple - 1], static_cast<float>(dpiPercent) / static_cast<float>(multiple * 100)};
}

std::string CRenderEngine::WithScaleSuffix(std::string_view name, std::string_view suffix) {
    std::string scaled(name);
    const std::string lower = base::ToLower(name);
    if (lower.ends_with(".png") || lower.ends_with(".jpg") || lower.ends_with(".jpeg"))
        scaled.replace(scaled.rfind('.'), 1, suffix);
    return scaled;
}

std::string CRenderEngine::WithoutScaleSuffix(std::string_view name) {
    std::string plain(name);
    const size_t at = name.rfind('@');
    const size_t x = name.rfind("x.");
    if (at != name.npos && x != name.npos && at < x && name.find_first_not_of("0123456789x", at + 1) > x)
        plain.erase(at, x + 1 - at);
    return plain;
}

} // namespace ui
