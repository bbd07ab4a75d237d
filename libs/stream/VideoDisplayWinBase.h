// A display that keeps the newest picture for its owner to paint. Filled on the stream's thread, read on any.
#pragma once

#include "stream/Export.h"
#include "stream/VideoDisplay.h"

#include <mutex>
#include <span>
#include <vector>

// A 32-bit bottom-up bitmap: rows of `width` BGRA pixels without padding, the lowest row first.
struct FrameBuffer {
    std::span<const std::uint8_t> pixels; // Empty until the first picture.
    int width = 0;
    int height = 0;
    std::uint64_t serial = 0; // Counts the pictures, so that a reader can tell a new one.
};

class STREAM_API VideoDisplayWinBase : public VideoDisplay {
public:
    // Holds the frame buffer for a scope.
    class FrameLock {
    public:
        explicit FrameLock(VideoDisplayWinBase& display) : m_display(display), m_frame(display.lockFrameBuffer()) {}
        ~FrameLock() { m_display.unlockFrameBuffer(); }
        FrameLock(const FrameLock&) = delete;
        FrameLock& operator=(const FrameLock&) = delete;

        const FrameBuffer& operator*() const { return m_frame; }
        const FrameBuffer* operator->() const { return &m_frame; }

    private:
        VideoDisplayWinBase& m_display;
        FrameBuffer m_frame;
    };

    void render(const YuvPicture& picture) override;

    // The result is valid until `unlockFrameBuffer`. The next picture is decoded meanwhile, but waits to be shown.
    [[nodiscard]] FrameBuffer lockFrameBuffer();
    void unlockFrameBuffer();

protected:
    // A new picture is in the frame buffer, which is not locked during this call. On the stream's thread.
    virtual void onRenderer() {}

private:
    std::vector<std::uint8_t> m_back; // Touched by the stream's thread alone.
    std::mutex m_mutex;
    std::vector<std::uint8_t> m_front;
    FrameBuffer m_frame; // Describes `m_front`.
};
