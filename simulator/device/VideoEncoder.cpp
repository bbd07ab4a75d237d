/*
 * Converts each picture to I420 in a buffer that is reused, and hands it to x264, set up to return
 * the frame's data from the same call. An encoder that could not be opened is kept as null, and
 * Encode then returns an empty frame.
 */
#include "device/VideoEncoder.h"

#include <libyuv.h>
#include <x264.h>

#include <mutex>

namespace sim {
namespace {

x264_t* OpenEncoder(const wire::VideoRequest& request) {
    x264_param_t params;
    x264_param_default_preset(&params, "superfast", "zerolatency");
    params.i_log_level = X264_LOG_NONE;
    params.i_threads = 1;
    params.i_width = request.width;
    params.i_height = request.height;
    params.i_fps_num = request.frameRate;
    params.i_fps_den = 1;
    // Without an interval x264 sets no periodic key frames, and the caller asks for them through
    // Encode.
    params.i_keyint_max = request.keyFrameInterval > 0 ? request.keyFrameInterval : X264_KEYINT_MAX_INFINITE;
    params.rc.i_rc_method = X264_RC_CRF;
    params.rc.f_rf_constant = 17;
    // Constant quality decides the size until this ceiling, which x264 takes in kilobits per
    // second. A buffer of the same number holds one second at that rate.
    params.rc.i_vbv_max_bitrate = request.bitRate;
    params.rc.i_vbv_buffer_size = request.bitRate;

    // Opening fills tables that all encoders share.
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    return x264_encoder_open(&params);
}

} // namespace

// I420 takes one byte of luma per pixel and a quarter each for the two chroma planes: 1280 x 720
// needs 1,382,400 bytes.
VideoEncoder::VideoEncoder(const wire::VideoRequest& request)
    : m_width(request.width),
      m_height(request.height),
      m_planes(static_cast<std::size_t>(m_width) * m_height * 3 / 2),
      m_encoder(OpenEncoder(request), x264_encoder_close) {}

wire::VideoFrame VideoEncoder::Encode(std::span<const Color> pixels, bool keyFrame) {
    x264_picture_t input;
    x264_picture_init(&input);
    input.i_type = keyFrame ? X264_TYPE_IDR : X264_TYPE_AUTO;
    input.i_pts = m_frames++;

    const std::size_t lumaSize = pixels.size();
    x264_image_t& image = input.img;
    // The picture only borrows m_planes, so it needs no x264 cleanup. At 1280 x 720 the chroma
    // planes start at 921,600 and 1,152,000; `pixels` must hold exactly width times height.
    image = {.i_csp = X264_CSP_I420,
             .i_plane = 3,
             .i_stride = {m_width, m_width / 2, m_width / 2},
             .plane = {m_planes.data(), &m_planes[lumaSize], &m_planes[lumaSize + lumaSize / 4]}};
    libyuv::ARGBToI420(reinterpret_cast<const std::uint8_t*>(pixels.data()), m_width * static_cast<int>(sizeof(Color)),
                       image.plane[0], image.i_stride[0], image.plane[1], image.i_stride[1], image.plane[2],
                       image.i_stride[2], m_width, m_height);

    x264_picture_t output;
    x264_nal_t* units = nullptr;
    int unitCount = 0;
    const int size = m_encoder ? x264_encoder_encode(m_encoder.get(), &units, &unitCount, &input, &output) : 0;
    // Negative is an error, and zero means that no data came out.
    if (size <= 0)
        return {};
    // The units of a frame lie one after another.
    return {wire::VideoCodec::H264, output.b_keyframe, {units->p_payload, units->p_payload + size}};
}

} // namespace sim
