// The tiles' pictures: tells their source which devices are in view, and keeps the latest pictures at the size of a
// tile's screen. UI thread.
#pragma once

#include "devices/PadPictureSource.h"
#include "service/PadInfo.h"
#include "uikit/Geometry.h"

#include <deque>
#include <memory>

class PadThumbnails {
public:
    ~PadThumbnails() { Stop(); }

    // For an account.
    void Start();
    void Stop();
    // Null when the program has none.
    PadPictureSource* Source() const { return m_source.get(); }

    // In device pixels. Pictures of another size are forgotten.
    void SetScreenSize(SIZE size);
    void SetTilesInView(const std::vector<PadInfo>& pads);
    bool IsPreviewed(int padId) const;

    // False for a device that is not in view, and for a file that is no picture.
    bool Add(const PadPicture& picture);
    // Among the kit's images; empty when there is none.
    std::string ImageOf(const std::string& padCode) const;
    void Forget();

private:
    std::unique_ptr<PadPictureSource> m_source;
    SIZE m_screenSize{};
    std::vector<std::string> m_codesInView;
    std::vector<PadThumbItem> m_screenshots;
    std::vector<int> m_previews;
    // Pad codes, the oldest picture first.
    std::deque<std::string> m_kept;
};
