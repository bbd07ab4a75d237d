// The process's decoded pictures, by name and DPI, with their resized forms. UI thread.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "uikit/Dpi.h"
#include "uikit/render/Bitmap.h"

namespace ui {

class Image {
public:
    Image(Bitmap bitmap, float density) : m_bitmap(std::move(bitmap)), m_density(density) {}

    const Bitmap& Pixels() const { return m_bitmap; }
    // The picture's pixels per unscaled pixel.
    float Density() const { return m_density; }
    // A part of the picture at a size, filtered once and remembered; valid until the next call.
    const Bitmap& Resampled(const RECT& part, SIZE size);
    size_t Bytes() const;

private:
    struct Variant {
        RECT part;
        Bitmap bitmap;
    };

    Bitmap m_bitmap;
    float m_density;
    std::list<Variant> m_variants; // the most recently used first
};

class ImageCache {
public:
    static ImageCache& Instance();

    // Null when there is no such picture; valid until the next call.
    Image* Find(std::string_view name, CDPI dpi, HMODULE module);
    void Add(std::string_view name, Bitmap bitmap);
    void Remove(std::string_view name);
    void ForgetFiles() { m_files.clear(); }

private:
    struct File {
        std::map<int, std::unique_ptr<Image>> byDpi; // null: looked for and not found
        unsigned long long lastUse = 0;
    };

    void Trim();

    std::unordered_map<std::string, Image> m_named;
    std::unordered_map<std::string, File> m_files;
    unsigned long long m_clock = 0;
    size_t m_bytesSinceTrim = 0;
};

} // namespace ui
