#include "recorder/VideoRecorder.h"

#include "base/Files.h"
#include "base/Handles.h"
#include "base/Log.h"
#include "base/Path.h"
#include "base/Threads.h"
#include "player/MacroRecord.h"
#include "recorder/VideoFileWriter.h"

#include <libyuv.h>

#include <algorithm>
#include <random>

namespace playkit {
namespace {

using namespace std::chrono_literals;

constexpr auto kCaptureInterval = 25ms;
constexpr auto kMixInterval = 100ms;
constexpr auto kPausedCheck = 20ms;
constexpr int kFileNameDigits = 32;
// The file is written under a working name until the recording is named. A recording's own name always ends in
// ".mp4", so no recording is ever taken for a working file.
constexpr std::string_view kWorkingPrefix = "~rec_";
constexpr std::string_view kWorkingExtension = ".mp4.part";

std::string RandomDigits() {
    std::random_device device;
    std::string digits;
    for (int i = 0; i < kFileNameDigits; ++i)
        digits += static_cast<char>('0' + device() % 10);
    return digits;
}

bool IsWorkingName(std::string_view name) {
    if (!name.starts_with(kWorkingPrefix) || !name.ends_with(kWorkingExtension))
        return false;
    const std::string_view digits =
        name.substr(kWorkingPrefix.size(), name.size() - kWorkingPrefix.size() - kWorkingExtension.size());
    return digits.size() == kFileNameDigits && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

// What a viewer that ended during its recording left behind. The file of a recording under way, or of one waiting
// for its name, is open in its viewer, and so cannot be opened here alone.
void RemoveAbandonedFiles(const std::string& folder) {
    for (const std::string& name : base::ListFiles(folder)) {
        if (!IsWorkingName(name))
            continue;
        const base::UniqueHandle alone =
            base::AdoptFile(CreateFileW(base::FsPath(folder + name).c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        if (alone)
            TS_LOG_INFO("an abandoned recording is removed: %s", name.c_str());
    }
}

// Open from the start until the file is named or deleted, and sharing all, so that the writer, the rename and the
// deletion can still have it.
base::UniqueHandle HoldFile(const std::string& path) {
    return base::AdoptFile(CreateFileW(base::FsPath(path).c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
}

// The picture over a black canvas, at the top left.
SharedPicture OnCanvas(const Picture& picture, SIZE canvas, std::int64_t timeMs) {
    auto composed = std::make_shared<Picture>(Picture::Black(canvas.cx, canvas.cy));
    libyuv::I420Copy(picture.Y(), picture.width, picture.U(), picture.ChromaStride(), picture.V(),
                     picture.ChromaStride(), composed->Y(), composed->width, composed->U(), composed->ChromaStride(),
                     composed->V(), composed->ChromaStride(), std::min(picture.width, composed->width),
                     std::min(picture.height, composed->height));
    composed->timeMs = timeMs;
    return composed;
}

} // namespace

VideoRecorder::VideoRecorder() = default;

VideoRecorder::~VideoRecorder() {
    if (!m_file.empty())
        Discard();
}

std::int64_t VideoRecorder::NowMs() {
    return player::MacroRecord::SteadyMs();
}

VideoRecorder::StartResult VideoRecorder::Init(HWND window, std::function<void()> onFailed) {
    if (IsAnyRecording() || IsRecording())
        return StartResult::Busy;
    const std::string folder = util::Path::GetVideoPath();
    if (folder.empty())
        return StartResult::NoFolder;

    auto capture = std::make_unique<WindowCapture>(window);
    const SIZE canvas = CanvasSize(capture->Size());
    if (canvas.cx < 2 || canvas.cy < 2)
        return StartResult::EncoderFailed;
    RemoveAbandonedFiles(folder);
    const std::string file = folder + std::string(kWorkingPrefix) + RandomDigits() + std::string(kWorkingExtension);
    TS_LOG_DEBUG("%s", file.c_str());
    auto writer = std::make_unique<VideoFileWriter>();
    const VideoFileWriter::OpenResult opened = writer->Open(file, canvas.cx, canvas.cy);
    base::UniqueHandle hold = opened == VideoFileWriter::OpenResult::Ok ? HoldFile(file) : base::UniqueHandle();
    if (!hold) {
        writer.reset();
        base::RemoveFile(file);
        return opened == VideoFileWriter::OpenResult::EncoderFailed ? StartResult::EncoderFailed
                                                                    : StartResult::FileFailed;
    }

    ++s_recordings;
    m_file = file;
    m_hold = std::move(hold);
    m_capture = std::move(capture);
    m_writer = std::move(writer);
    m_paused = false;
    m_originMs = NowMs();
    *m_latest.Lock() = nullptr;
    m_writer->Start(std::move(onFailed));
    m_captureThread = base::StartThread("record_capture", [this](std::stop_token stop) { Capture(stop); });
    m_mixThread = base::StartThread("record_mix", [this](std::stop_token stop) { Mix(stop); });
    return StartResult::Started;
}

void VideoRecorder::StartTime(bool pause) {
    if (pause == m_paused)
        return;
    if (pause) {
        m_pausedAtMs = NowMs();
    } else {
        m_originMs += NowMs() - m_pausedAtMs;
    }
    m_paused = pause;
}

void VideoRecorder::Capture(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (m_paused) {
            base::SleepFor(stop, kPausedCheck);
            continue;
        }
        if (auto picture = m_capture->Grab())
            *m_latest.Lock() = std::make_shared<Picture>(std::move(*picture));
        base::SleepFor(stop, kCaptureInterval);
    }
}

void VideoRecorder::Mix(const std::stop_token& stop) {
    const SIZE canvas = CanvasSize(m_capture->Size());
    // Black until the first picture, and never a row that nobody has written.
    const Picture black = Picture::Black(canvas.cx, canvas.cy);
    while (!stop.stop_requested()) {
        if (m_paused) {
            base::SleepFor(stop, kPausedCheck);
            continue;
        }
        const SharedPicture latest = m_latest.Snapshot();
        m_writer->Push(OnCanvas(latest ? *latest : black, canvas, TimeMs()));
        base::SleepFor(stop, kMixInterval);
    }
}

void VideoRecorder::Stop() {
    if (!IsRecording())
        return;
    // The mixing feeds the writer, and the capture the mixing: they end in that order.
    m_captureThread = {};
    m_mixThread = {};
    m_writer->Finish();
    m_writer.reset();
    m_capture.reset();
    *m_latest.Lock() = nullptr;
    --s_recordings;
}

bool VideoRecorder::MakeFileName(const std::string& name) {
    const std::string folder = util::Path::GetVideoPath();
    if (m_file.empty() || folder.empty() || !base::FileExists(m_file))
        return false;
    const std::string target = folder + name + ".mp4";
    if (MoveFileW(base::FsPath(m_file).c_str(), base::FsPath(target).c_str()) == 0) {
        TS_LOG_ERROR("the recording keeps its file name: %lu", GetLastError());
        return false;
    }
    m_file.clear();
    m_hold.reset();
    return true;
}

void VideoRecorder::Discard() {
    Stop();
    m_hold.reset();
    if (!m_file.empty())
        base::RemoveFile(std::exchange(m_file, {}));
}

} // namespace playkit
