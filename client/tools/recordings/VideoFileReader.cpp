/*
 * Decodes a video on a thread of its own and times each picture against a clock that the caller
 * can supply. The owner's calls only edit a guarded set of commands and wake the thread, which
 * takes a copy at the top of each round of its loop. A round applies a seek, waits out a pause,
 * decodes one picture if none is held, waits until it is due and hands it over. Whenever a wait
 * ends early the round starts again, so a new command is seen before the held picture is shown.
 * Stop joins the thread, so the event handlers, which run on that thread, must not call it or
 * Play.
 */
#include "recordings/VideoFileReader.h"

#include "base/Log.h"
#include "base/Owned.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <chrono>
#include <variant>

namespace recordings {
namespace {

constexpr AVRational kMilliseconds{1, 1000};
constexpr std::int64_t kMicrosecondsPerMs = 1000;

void CloseInput(AVFormatContext* input) {
    avformat_close_input(&input);
}

// A picture that waits for its time.
struct Shown {
    ui::Bitmap picture;
    std::int64_t positionMs = 0;
};

// The open file with its decoder. The reader's thread alone.
class VideoFile {
public:
    static std::variant<VideoFile, ReadFailure> Open(const std::string& path);

    const VideoInfo& Info() const { return m_info; }

    // The next picture and its position; nothing at the end. A packet that does not decode is skipped.
    std::variant<std::monostate, std::int64_t, ReadFailure> Next();
    // To the key frame at or before the position, so that the pictures from there decode whole.
    void SeekBefore(std::int64_t positionMs);
    // The picture that Next gave at that scale, fitted into the box.
    ui::Bitmap Convert(PictureSize box, ui::CDPI scale);

private:
    std::int64_t PositionOf(const AVFrame& frame) const;

    base::Owned<AVFormatContext, CloseInput> m_input;
    base::Owned<AVCodecContext, avcodec_free_context> m_decoder;
    base::Owned<AVPacket, av_packet_free> m_packet{av_packet_alloc()};
    base::Owned<AVFrame, av_frame_free> m_frame{av_frame_alloc()};
    base::Owned<SwsContext, sws_freeContext> m_scaler;
    // Points into the context that m_input owns. Moving a VideoFile moves the ownership and not
    // the context, so the pointer stays good.
    const AVStream* m_stream = nullptr;
    VideoInfo m_info;
    // Set once the decoder has been told that no more packets come. It takes none after that until
    // SeekBefore flushes it.
    bool m_draining = false;
};

// Asked of the stream's parameters when the file opens and again of each decoded picture, since a
// stream can change its size midway. A side of 4096 passes, one of 4097 does not.
bool IsTakenSize(int width, int height) {
    return width > 0 && height > 0 && width <= VideoFileReader::kLargestSide && height <= VideoFileReader::kLargestSide;
}

std::variant<VideoFile, ReadFailure> VideoFile::Open(const std::string& path) {
    VideoFile file;
    AVFormatContext* input = nullptr;
    if (const int result = avformat_open_input(&input, path.c_str(), nullptr, nullptr); result < 0) {
        TS_LOG_WARNING("a video cannot be opened: %d", result);
        return ReadFailure::OpenFailed;
    }
    // Owned from here on, so each early return below closes the file.
    file.m_input.reset(input);
    if (avformat_find_stream_info(input, nullptr) < 0)
        return ReadFailure::BadContent;
    for (unsigned index = 0; index < input->nb_streams && !file.m_stream; ++index) {
        if (input->streams[index]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
            file.m_stream = input->streams[index];
    }
    if (!file.m_stream)
        return ReadFailure::BadContent;
    const AVCodecParameters& video = *file.m_stream->codecpar;
    if (!IsTakenSize(video.width, video.height))
        return ReadFailure::BadContent;

    const AVCodec* codec = avcodec_find_decoder(video.codec_id);
    if (!codec)
        return ReadFailure::NoDecoder;
    file.m_decoder.reset(avcodec_alloc_context3(codec));
    if (!file.m_decoder || avcodec_parameters_to_context(file.m_decoder.get(), &video) < 0 ||
        avcodec_open2(file.m_decoder.get(), codec, nullptr) < 0) {
        TS_LOG_WARNING("the decoder of a video does not open: %s", codec->name);
        return ReadFailure::NoDecoder;
    }
    file.m_info = {.width = video.width, .height = video.height};
    // The container counts its duration in microseconds: 12345678 becomes 12345 ms. Without one
    // the field stays empty, and Run then ignores seeks.
    if (input->duration != AV_NOPTS_VALUE && input->duration > 0)
        file.m_info.durationMs = input->duration / kMicrosecondsPerMs;
    return file;
}

// Asks the decoder for a picture first and feeds it a packet only when it has none to give. One
// packet may yield no picture or several, so the loop goes on until a picture, the end or a
// refused size.
std::variant<std::monostate, std::int64_t, ReadFailure> VideoFile::Next() {
    for (;;) {
        const int received = avcodec_receive_frame(m_decoder.get(), m_frame.get());
        if (received == 0) {
            if (!IsTakenSize(m_frame->width, m_frame->height))
                return ReadFailure::BadContent;
            return PositionOf(*m_frame);
        }
        // Once drained, whatever the decoder says ends the file; before that, a picture that failed is skipped.
        if (received == AVERROR_EOF || m_draining)
            return std::monostate();

        const int read = av_read_frame(m_input.get(), m_packet.get());
        if (read < 0) {
            // The end of the file, or a read that failed: what the decoder holds still shows.
            m_draining = true;
            // The null packet tells the decoder that the input is over, so that it gives out the
            // pictures it still holds back for reordering.
            avcodec_send_packet(m_decoder.get(), nullptr);
            continue;
        }
        // Packets of other streams, such as sound, are read and dropped here. The unref below
        // applies to them too, or their buffers would pile up.
        if (m_packet->stream_index == m_stream->index && avcodec_send_packet(m_decoder.get(), m_packet.get()) < 0)
            TS_LOG_DEBUG("a packet of the video does not decode");
        av_packet_unref(m_packet.get());
    }
}

void VideoFile::SeekBefore(std::int64_t positionMs) {
    const std::int64_t start = m_stream->start_time == AV_NOPTS_VALUE ? 0 : m_stream->start_time;
    // Streams need not start at 0, so the start is added. With a time base of 1/90000 and a start
    // of 9000, 2000 ms becomes 180000 + 9000 = 189000.
    const std::int64_t target = av_rescale_q(positionMs, kMilliseconds, m_stream->time_base) + start;
    if (av_seek_frame(m_input.get(), m_stream->index, target, AVSEEK_FLAG_BACKWARD) < 0)
        TS_LOG_WARNING("a video cannot seek to %lld ms", static_cast<long long>(positionMs));
    // Drops what the decoder holds from before the jump and lets it take packets again, even if it
    // was already draining. This happens after a failed seek too; reading then goes on from where
    // the file stands.
    avcodec_flush_buffers(m_decoder.get());
    m_draining = false;
}

// The reverse of the sum in SeekBefore: 189000 with a start of 9000 at 1/90000 is 2000 ms. A
// picture stamped before the start counts as 0, as does one without a time.
std::int64_t VideoFile::PositionOf(const AVFrame& frame) const {
    const std::int64_t time = frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
    if (time == AV_NOPTS_VALUE)
        return 0;
    const std::int64_t start = m_stream->start_time == AV_NOPTS_VALUE ? 0 : m_stream->start_time;
    return std::max<std::int64_t>(0, av_rescale_q(time - start, m_stream->time_base, kMilliseconds));
}

ui::Bitmap VideoFile::Convert(PictureSize box, ui::CDPI scale) {
    const AVFrame& frame = *m_frame;
    const SIZE scaled = scale.Scale(SIZE{frame.width, frame.height});
    // A 1920x1080 video at a scale of 150% is 2880x1620; a box of 1440x900 brings it to 1440x810.
    const PictureSize shown = FitPicture({static_cast<int>(scaled.cx), static_cast<int>(scaled.cy)}, box);
    // The call either returns the context it was given or frees it and makes another, so ownership
    // is released first; otherwise the old one would be freed twice.
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame.width, frame.height,
                                        static_cast<AVPixelFormat>(frame.format), shown.width, shown.height,
                                        AV_PIX_FMT_BGRA, SWS_BICUBIC, nullptr, nullptr, nullptr));
    ui::Bitmap picture{.width = shown.width, .height = shown.height};
    picture.pixels.resize(static_cast<size_t>(shown.width) * shown.height);
    std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(picture.pixels.data())};
    // Rows lie without gaps, four bytes to a pixel. A conversion that fails is logged, and the
    // picture still goes out at its size, so playback continues.
    const int strides[4] = {shown.width * 4};
    if (!m_scaler || sws_scale(m_scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) <= 0)
        TS_LOG_WARNING("a picture of the video cannot be converted");
    return picture;
}

} // namespace

const char* TextOf(ReadFailure failure) {
    switch (failure) {
    case ReadFailure::OpenFailed:
        return "打开文件失败";
    case ReadFailure::BadContent:
        return "文件内容错误";
    case ReadFailure::NoDecoder:
        return "没有找到解码器";
    }
    return "";
}

// Limits the width first, then the height if that is still too large. 1920x1080 in a box of
// 800x400 becomes 800x450, then 711x400. Both steps start from the video's own sides, so rounding
// does not add up. A very flat video, 4000x1 in 100x100, would come to a height of 0 and gets 1.
PictureSize FitPicture(PictureSize video, PictureSize box) {
    if (video.width <= 0 || video.height <= 0)
        return {1, 1};
    // An empty box sets no limit. This is the state before SetShownBox is first called.
    if (box.width <= 0 || box.height <= 0)
        return video;
    PictureSize fitted = video;
    if (fitted.width > box.width)
        fitted = {box.width, static_cast<int>(std::int64_t{video.height} * box.width / video.width)};
    if (fitted.height > box.height)
        fitted = {static_cast<int>(std::int64_t{video.width} * box.height / video.height), box.height};
    return {std::max(1, fitted.width), std::max(1, fitted.height)};
}

VideoFileReader::VideoFileReader(Events events, Clock clock) : m_events(std::move(events)), m_clock(std::move(clock)) {}

std::int64_t VideoFileReader::SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void VideoFileReader::Play(const std::string& path) {
    Stop();
    // The old thread has been joined, so nothing else reads the commands now. Pause, pause times
    // and a seek left from the last file are cleared; the box and scale belong to the window and
    // stay.
    Change([](Commands& commands) { commands = {.box = commands.box, .scale = commands.scale}; });
    m_thread = std::jthread([this, path](std::stop_token stop) { Run(stop, path); });
}

void VideoFileReader::Pause(bool paused) {
    const std::int64_t now = m_clock();
    Change([paused, now](Commands& commands) {
        // A repeated call must not move the start of a running pause or count a pause twice.
        // Paused at 5000 and resumed at 8000, the reader adds 3000 to the time paused.
        if (commands.paused == paused)
            return;
        commands.paused = paused;
        if (paused)
            commands.pausedSinceMs = now;
        else
            commands.pausedForMs += now - commands.pausedSinceMs;
    });
}

void VideoFileReader::Seek(double share) {
    // A later seek replaces one that the thread has not taken yet, so dragging a slider does not
    // queue up jumps.
    Change([share](Commands& commands) { commands.seek = std::clamp(share, 0.0, 1.0); });
}

void VideoFileReader::SetShownBox(PictureSize box, ui::CDPI scale) {
    Change([box, scale](Commands& commands) {
        commands.box = box;
        commands.scale = scale;
    });
}

void VideoFileReader::Stop() {
    if (!m_thread.joinable())
        return;
    // The waits carry the stop token, so this request wakes them without a notification.
    m_thread.request_stop();
    m_thread.join();
    m_thread = {};
}

void VideoFileReader::Change(const std::function<void(Commands&)>& change) {
    {
        const auto commands = m_commands.Lock();
        change(*commands);
        commands->changed = true;
    }
    m_changed.notify_all();
}

// Copies everything but clears only the seek and the flag: a seek is carried out once, while
// pause, box and scale hold until they are changed.
VideoFileReader::Commands VideoFileReader::TakeCommands() {
    const auto commands = m_commands.Lock();
    Commands taken = *commands;
    commands->seek.reset();
    commands->changed = false;
    return taken;
}

void VideoFileReader::WaitForCommand(std::stop_token stop, std::optional<std::int64_t> ms) {
    auto commands = m_commands.Lock();
    // Tested before the wait begins as well, so a command that came after TakeCommands ends the
    // wait at once instead of being missed.
    const auto changed = [&commands] { return commands->changed; };
    if (ms)
        m_changed.wait_for(commands.Lock(), stop, std::chrono::milliseconds(*ms), changed);
    else
        m_changed.wait(commands.Lock(), stop, changed);
}

void VideoFileReader::Run(std::stop_token stop, const std::string& path) {
    auto opened = VideoFile::Open(path);
    if (const ReadFailure* failure = std::get_if<ReadFailure>(&opened))
        return m_events.ended(*failure);
    VideoFile& file = std::get<VideoFile>(opened);
    const VideoInfo info = file.Info();
    m_events.opened(info);

    // The clock's time at which position 0 is due, before the pauses since.
    std::int64_t originMs = m_clock();
    // After a seek, pictures before the target are decoded and dropped; one is shown even while paused.
    std::int64_t skipBeforeMs = 0;
    bool showWhilePaused = false;
    std::optional<Shown> next;
    std::optional<ReadFailure> failure;
    while (!stop.stop_requested()) {
        const Commands commands = TakeCommands();
        if (commands.seek && info.durationMs) {
            skipBeforeMs = static_cast<std::int64_t>(*commands.seek * static_cast<double>(*info.durationMs));
            file.SeekBefore(skipBeforeMs);
            next.reset();
            // The target is due now, or when the pause ends.
            originMs = (commands.paused ? commands.pausedSinceMs : m_clock()) - commands.pausedForMs - skipBeforeMs;
            showWhilePaused = true;
        }
        if (commands.paused && !showWhilePaused) {
            WaitForCommand(stop, std::nullopt);
            continue;
        }

        // A picture held from an earlier round is kept, so a wait that was cut short does not
        // decode again. It also keeps the size it was converted to; a new box counts from the next
        // picture on.
        if (!next) {
            const auto decoded = file.Next();
            if (const ReadFailure* bad = std::get_if<ReadFailure>(&decoded)) {
                failure = *bad;
                break;
            }
            if (std::holds_alternative<std::monostate>(decoded))
                break;
            const std::int64_t position = std::get<std::int64_t>(decoded);
            // Back to the top for each dropped picture, so a stop or a newer seek need not wait
            // until the target is reached.
            if (position < skipBeforeMs)
                continue;
            next = Shown{file.Convert(commands.box, commands.scale), position};
        }
        if (!commands.paused) {
            const std::int64_t dueMs = originMs + commands.pausedForMs + next->positionMs;
            // A picture that is already late has no wait and is handed over at once; none is
            // dropped for being late.
            if (const std::int64_t wait = dueMs - m_clock(); wait > 0) {
                WaitForCommand(stop, wait);
                continue;
            }
        }
        // A pause or a seek that came meanwhile goes first.
        if (HasChanged())
            continue;
        m_events.picture(std::move(next->picture), next->positionMs);
        next.reset();
        showWhilePaused = false;
    }
    // A stop that was asked for is no end of the file, so it is not reported. At the real end the
    // failure is empty.
    if (!stop.stop_requested())
        m_events.ended(failure);
}

} // namespace recordings
