/*
 * Finds pictures by name, first among those added by hand and then among files and resources,
 * which are loaded on demand for each DPI. Failed lookups are remembered as null entries. Each
 * image also keeps a few cropped or resized forms of itself. Once enough has been loaded, `Find`
 * calls `Trim`, which drops the files that were drawn longest ago; pictures added by hand are
 * neither counted nor dropped.
 */
#include "uikit/render/ImageCache.h"

#include "uikit/builder/LayoutFile.h"
#include "uikit/render/RenderEngine.h"

namespace ui {
namespace {

constexpr size_t kVariantsKept = 4;
constexpr size_t kFileBudget = 96 << 20;

std::unique_ptr<Image> Load(std::string_view name, CDPI dpi, HMODULE module) {
    if (name.starts_with('#')) {
        std::optional<Bitmap> bitmap = CRenderEngine::LoadLoaclScaleImage(name, 1, RT_RCDATA, 0, module);
        return bitmap ? std::make_unique<Image>(std::move(*bitmap), 1) : nullptr;
    }
    const ImageMultiple multiple = CRenderEngine::MultipleFor(dpi.GetScale());
    // With the suffix "." the name comes back unchanged, and the plain file below is used.
    if (const std::string scaled = CRenderEngine::WithScaleSuffix(name, multiple.suffix); scaled != name) {
        // The file has been resized to suit this DPI exactly, so its density is the DPI's factor.
        // The fallbacks below are loaded unscaled, with density 1.
        if (std::optional<Bitmap> bitmap = CRenderEngine::LoadLoaclScaleImage(scaled, multiple.scale))
            return std::make_unique<Image>(std::move(*bitmap), dpi.GetFactor());
    }
    std::optional<Bitmap> plain = CRenderEngine::LoadLoaclScaleImage(name, 1);
    if (const std::string bare = CRenderEngine::WithoutScaleSuffix(name); !plain && bare != name)
        plain = CRenderEngine::LoadLoaclScaleImage(bare, 1);
    return plain ? std::make_unique<Image>(std::move(*plain), 1) : nullptr;
}

} // namespace

const Bitmap& Image::Resampled(const RECT& part, SIZE size) {
    const bool whole = SameRect(part, {0, 0, m_bitmap.width, m_bitmap.height});
    const bool sameSize = size.cx == Width(part) && size.cy == Height(part);
    if (whole && sameSize)
        return m_bitmap;
    const auto found = std::ranges::find_if(m_variants, [&](const Variant& variant) {
        return SameRect(variant.part, part) && variant.bitmap.width == size.cx && variant.bitmap.height == size.cy;
    });
    if (found != m_variants.end()) {
        // Splicing moves the node without copying its pixels. Both branches leave the wanted form
        // in front, where the return takes it from.
        m_variants.splice(m_variants.begin(), m_variants, found);
    } else {
        Bitmap cropped = m_bitmap.Cropped(part.left, part.top, Width(part), Height(part));
        m_variants.push_front({part, sameSize ? std::move(cropped) : cropped.Resized(size.cx, size.cy)});
        if (m_variants.size() > kVariantsKept)
            m_variants.pop_back();
    }
    return m_variants.front().bitmap;
}

// Grows as variants are added, so `Trim` asks again rather than relying on the sum taken at
// loading.
size_t Image::Bytes() const {
    size_t pixels = m_bitmap.pixels.size();
    for (const Variant& variant : m_variants)
        pixels += variant.bitmap.pixels.size();
    return pixels * sizeof(Pixel);
}

ImageCache& ImageCache::Instance() {
    static ImageCache cache;
    return cache;
}

Image* ImageCache::Find(std::string_view name, CDPI dpi, HMODULE module) {
    const std::string key = PathKey(name);
    if (const auto named = m_named.find(key); named != m_named.end())
        return &named->second;
    // Trimming must come before the reference into `m_files` is taken, as it may erase that very
    // entry. It runs after more than 12 MB of loads.
    if (m_bytesSinceTrim > kFileBudget / 8)
        Trim();

    File& file = m_files[key];
    file.lastUse = ++m_clock;
    const auto [entry, isNew] = file.byDpi.try_emplace(dpi.GetDPI());
    // The skin does not change while we run, but a file elsewhere may yet arrive.
    if (isNew || (!entry->second && IsAbsolutePath(name))) {
        entry->second = Load(name, dpi, module);
        m_bytesSinceTrim += entry->second ? entry->second->Bytes() : 0;
    }
    return entry->second.get();
}

void ImageCache::Add(std::string_view name, Bitmap bitmap) {
    // The product is taken in 64 bits, so that large dimensions do not overflow. A picture with
    // too few pixels is ignored.
    if (bitmap.width > 0 && bitmap.height > 0 && std::ssize(bitmap.pixels) >= 1LL * bitmap.width * bitmap.height)
        m_named.insert_or_assign(PathKey(name), Image(std::move(bitmap), 1));
}

void ImageCache::Remove(std::string_view name) {
    const std::string key = PathKey(name);
    m_named.erase(key);
    m_files.erase(key);
}

// Keeps the most recently drawn files that fit the budget.
void ImageCache::Trim() {
    m_bytesSinceTrim = 0;
    // Every `Find` advances the clock, so no two files share a `lastUse` and none is lost here.
    std::map<unsigned long long, std::string, std::greater<>> newestFirst;
    for (const auto& [key, file] : m_files)
        newestFirst.emplace(file.lastUse, key);
    size_t bytes = 0;
    for (const auto& [lastUse, key] : newestFirst) {
        // Tested before this file is added, so the file that crosses the budget stays. With 60, 50
        // and 10 MB, newest first, the sums before each are 0, 60 and 110, and only the last file
        // goes.
        const bool overBudget = bytes > kFileBudget;
        for (const auto& [dpi, image] : m_files[key].byDpi)
            bytes += image ? image->Bytes() : 0;
        if (overBudget)
            m_files.erase(key);
    }
}

} // namespace ui
