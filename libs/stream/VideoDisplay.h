// Where a stream's decoded pictures go. Called on the stream's own thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

// A decoded 4:2:0 picture, portrait whatever the device's rotation. Valid only during the call that hands it over,
// unless it has a keeper: then the planes stay valid and unchanged for as long as any copy of it lives.
struct YuvPicture {
    enum class Matrix { Bt601, Bt709 };

    int width = 0;
    int height = 0;
    std::array<const std::uint8_t*, 3> planes{};
    std::array<int, 3> strides{};
    Matrix matrix = Matrix::Bt601;
    bool fullRange = false;
    std::shared_ptr<const void> keeper;
};

// The calls must not wait for the thread that stops the player or changes its display, since that one waits for them.
class VideoDisplay {
public:
    virtual ~VideoDisplay() = default;

    // The quarter turns clockwise (0 to 3) by which the screen's content lies in the pictures that follow. Comes
    // before a display's first picture and after every change.
    virtual void onScreenRotation(int /*rotation*/) {}
    virtual void render(const YuvPicture& picture) = 0;
};
