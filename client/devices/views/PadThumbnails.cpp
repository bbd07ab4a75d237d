#include "devices/views/PadThumbnails.h"

#include "base/Log.h"
#include "devices/DeviceFeatures.h"
#include "service/PadDataManager.h"
#include "uikit/window/PaintManager.h"

namespace {

// Beyond those in view, so that scrolling back shows pictures at once.
constexpr size_t kSparePictures = 64;
constexpr int kTurnsToLandscape = 3;

std::string ImageName(const std::string& padCode) {
    return "thumbnail/" + padCode;
}

// A faulty device still has a picture to show, though it cannot be played.
bool NeedsScreenshots(const PadInfo& pad) {
    return !pad.IsExpired() && !pad.IsDeepRestarting() && !pad.IsInMaintenance() &&
           !PadDataManager::instance().HasControlInfo(pad.userCaptureControlCode);
}

} // namespace

void PadThumbnails::Start() {
    Stop();
    if (const auto& make = DeviceFeatures::instance().makePictureSource)
        m_source = make();
}

void PadThumbnails::Stop() {
    m_source.reset();
    m_codesInView.clear();
    m_screenshots.clear();
    m_previews.clear();
    Forget();
}

void PadThumbnails::SetScreenSize(SIZE size) {
    if (size.cx != m_screenSize.cx || size.cy != m_screenSize.cy)
        Forget();
    m_screenSize = size;
}

void PadThumbnails::SetTilesInView(const std::vector<PadInfo>& pads) {
    std::vector<PadThumbItem> screenshots;
    std::vector<int> previews;
    m_codesInView.clear();
    for (const PadInfo& pad : pads) {
        m_codesInView.push_back(pad.padCode);
        if (NeedsScreenshots(pad))
            screenshots.push_back({pad.padId, pad.padCode, pad.enableStatus, pad.HasPaasScreenshots()});
        if (!pad.userCaptureControlCode.empty() && pad.IsUsable())
            previews.push_back(pad.padId);
    }
    if (std::exchange(m_screenshots, screenshots) != screenshots && m_source)
        m_source->SetPadList(std::move(screenshots));
    if (std::exchange(m_previews, previews) != previews && m_source)
        m_source->SetVisiblePads(std::move(previews));
}

bool PadThumbnails::IsPreviewed(int padId) const {
    return std::ranges::count(m_previews, padId) > 0;
}

bool PadThumbnails::Add(const PadPicture& picture) {
    if (std::ranges::count(m_codesInView, picture.padCode) == 0)
        return false;
    const bool isFile = picture.frame.pixels.empty();
    const std::optional<ui::Bitmap> decoded = isFile ? ui::Bitmap::Decode(picture.file) : std::nullopt;
    if (isFile && !decoded) {
        TS_LOG_WARNING("image error, padCode = %s", picture.padCode.c_str());
        return false;
    }

    const ui::Bitmap& bitmap = decoded ? *decoded : picture.frame;
    const auto [width, height] = m_screenSize;
    ui::CPaintManagerUI::AddImage(ImageName(picture.padCode),
                                  width > height ? bitmap.Resized(height, width).Turned(kTurnsToLandscape)
                                                 : bitmap.Resized(width, height));
    std::erase(m_kept, picture.padCode);
    m_kept.push_back(picture.padCode);
    // A tile in view keeps its picture, however old.
    for (auto kept = m_kept.begin(); m_kept.size() > m_codesInView.size() + kSparePictures;) {
        if (std::ranges::count(m_codesInView, *kept) > 0) {
            ++kept;
        } else {
            ui::CPaintManagerUI::RemoveImage(ImageName(*kept));
            kept = m_kept.erase(kept);
        }
    }
    return true;
}

std::string PadThumbnails::ImageOf(const std::string& padCode) const {
    return std::ranges::count(m_kept, padCode) > 0 ? ImageName(padCode) : std::string();
}

void PadThumbnails::Forget() {
    for (const std::string& padCode : std::exchange(m_kept, {}))
        ui::CPaintManagerUI::RemoveImage(ImageName(padCode));
}
