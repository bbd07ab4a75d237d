/*
 * Converts each picture into a back buffer without the lock and swaps it to the front under the
 * lock, so a reader delays only the swap.
 */
#include "stream/VideoDisplayWinBase.h"

#include "stream/YuvColours.h"

namespace {

constexpr int kBytesPerPixel = 4;

} // namespace

void VideoDisplayWinBase::render(const YuvPicture& picture) {
    const int stride = picture.width * kBytesPerPixel;
    m_back.resize(static_cast<std::size_t>(stride) * picture.height);
    // A negative height writes the rows bottom-up.
    libyuv::I420ToARGBMatrix(picture.planes[0], picture.strides[0], picture.planes[1], picture.strides[1],
                             picture.planes[2], picture.strides[2], m_back.data(), stride, &YuvConstantsOf(picture),
                             picture.width, -picture.height);
    {
        const std::scoped_lock lock(m_mutex);
        m_front.swap(m_back);
        // The span must be renewed with the swap, or it would point into the buffer that the next
        // picture overwrites.
        m_frame = {m_front, picture.width, picture.height, m_frame.serial + 1};
    }
    onRenderer();
}

FrameBuffer VideoDisplayWinBase::lockFrameBuffer() {
    m_mutex.lock();
    return m_frame;
}

void VideoDisplayWinBase::unlockFrameBuffer() {
    m_mutex.unlock();
}
