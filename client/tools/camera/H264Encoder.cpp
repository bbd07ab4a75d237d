#include "camera/H264Encoder.h"

#include "base/Log.h"

#include <x264.h>

#include <mutex>

namespace camera {
namespace {

constexpr int kNonKeySlice = 1;

std::optional<int> KindOf(int nalType) {
    switch (nalType) {
    case 7:
        return kSequenceParameters;
    case 8:
        return kPictureParameters;
    case 5:
    case 6:
        return kKeyFrame;
    default:
        return std::nullopt;
    }
}

std::string Bytes(const std::uint8_t* begin, const std::uint8_t* end) {
    return {reinterpret_cast<const char*>(begin), reinterpret_cast<const char*>(end)};
}

} // namespace

std::vector<EncodedFrame> SplitForSending(std::span<const NalUnit> units) {
    if (units.empty())
        return {};
    const std::uint8_t* const begin = units.front().bytes.data();
    const std::uint8_t* const end = units.back().bytes.data() + units.back().bytes.size();
    if (units.front().type == kNonKeySlice)
        return {{kOtherFrame, Bytes(begin, end)}};

    std::vector<EncodedFrame> frames;
    std::optional<int> kind;
    for (const NalUnit& unit : units) {
        if (const auto unitKind = KindOf(unit.type))
            kind = unitKind;
        if (kind == kKeyFrame) {
            frames.push_back({kKeyFrame, Bytes(begin, end)});
            break;
        }
        // A unit before any parameter set or picture has nothing to be sent as.
        if (kind)
            frames.push_back({*kind, Bytes(unit.bytes.data(), unit.bytes.data() + unit.bytes.size())});
    }
    return frames;
}

std::unique_ptr<H264Encoder> H264Encoder::Open(int width, int height) {
    x264_param_t params;
    x264_param_default(&params);
    if (x264_param_default_preset(&params, "fast", "zerolatency") < 0)
        return nullptr;
    params.i_log_level = X264_LOG_NONE;
    params.i_width = width;
    params.i_height = height;
    params.i_csp = X264_CSP_I420;
    if (x264_param_apply_profile(&params, "high444") < 0)
        return nullptr;

    // Opening fills tables that all encoders of the process share.
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    Handle encoder(x264_encoder_open(&params));
    if (!encoder) {
        TS_LOG_ERROR("error:open x264_encoder faled");
        return nullptr;
    }
    return std::make_unique<H264Encoder>(std::move(encoder), width, height);
}

void H264Encoder::Close::operator()(x264_t* encoder) const {
    x264_encoder_close(encoder);
}

std::optional<std::vector<EncodedFrame>> H264Encoder::Encode(const I420Picture& picture) {
    if (picture.width != m_width || picture.height != m_height)
        return std::nullopt;
    x264_picture_t input;
    x264_picture_init(&input);
    input.i_pts = m_pictures++;
    input.img = {.i_csp = X264_CSP_I420,
                 .i_plane = 3,
                 .i_stride = {m_width, m_width / 2, m_width / 2},
                 .plane = {const_cast<std::uint8_t*>(picture.Y().data()), const_cast<std::uint8_t*>(picture.U().data()),
                           const_cast<std::uint8_t*>(picture.V().data())}};

    x264_picture_t output;
    x264_nal_t* nals = nullptr;
    int count = 0;
    const int size = x264_encoder_encode(m_encoder.get(), &nals, &count, &input, &output);
    if (size < 0) {
        TS_LOG_ERROR("x264_encoder_encode err");
        return std::nullopt;
    }
    std::vector<NalUnit> units;
    for (int i = 0; i < count; ++i)
        units.push_back({nals[i].i_type, {nals[i].p_payload, static_cast<std::size_t>(nals[i].i_payload)}});
    return SplitForSending(units);
}

} // namespace camera
