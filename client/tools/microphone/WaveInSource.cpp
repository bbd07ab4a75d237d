// The default recording device through the wave-in functions. Two buffers take turns; the device signals an event
// when one is full, and the source's thread hands it on and queues it again.
#include "base/Handles.h"
#include "base/Log.h"
#include "base/Threads.h"
#include "microphone/AacEncoder.h"
#include "microphone/AudioSource.h"

#include <mmsystem.h>

#include <array>
#include <vector>

namespace microphone {
namespace {

// 160 ms each.
constexpr std::size_t kBufferBytes = 5120;
constexpr DWORD kWaitStep = 200;

WAVEFORMATEX Format() {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = kChannels;
    format.nSamplesPerSec = kSampleRate;
    format.wBitsPerSample = kBytesPerSample * 8;
    format.nBlockAlign = kChannels * kBytesPerSample;
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    return format;
}

class WaveInSource : public AudioSource {
public:
    explicit WaveInSource(AudioDriver::Samples onSamples) : m_onSamples(std::move(onSamples)) {}

    ~WaveInSource() override {
        m_thread = {};
        if (!m_device)
            return;
        waveInStop(m_device);
        waveInReset(m_device);
        for (Buffer& buffer : m_buffers) {
            if (buffer.prepared)
                waveInUnprepareHeader(m_device, &buffer.header, sizeof(WAVEHDR));
        }
        waveInClose(m_device);
    }

    // The system's error code; 0 when recording has begun.
    int Start() {
        m_signal.reset(CreateEventW(nullptr, FALSE, FALSE, nullptr));
        const WAVEFORMATEX format = Format();
        if (const MMRESULT opened = waveInOpen(&m_device, WAVE_MAPPER, &format,
                                               reinterpret_cast<DWORD_PTR>(m_signal.get()), 0, CALLBACK_EVENT);
            opened != MMSYSERR_NOERROR) {
            m_device = nullptr;
            return static_cast<int>(opened);
        }
        for (Buffer& buffer : m_buffers) {
            buffer.header = {.lpData = buffer.data.data(), .dwBufferLength = kBufferBytes, .dwLoops = 1};
            if (const MMRESULT prepared = waveInPrepareHeader(m_device, &buffer.header, sizeof(WAVEHDR)))
                return static_cast<int>(prepared);
            buffer.prepared = true;
            if (const MMRESULT added = waveInAddBuffer(m_device, &buffer.header, sizeof(WAVEHDR)))
                return static_cast<int>(added);
        }
        if (const MMRESULT started = waveInStart(m_device))
            return static_cast<int>(started);
        m_thread = base::StartThread("microphone", [this](std::stop_token stop) { Record(stop); });
        return 0;
    }

private:
    struct Buffer {
        std::vector<char> data = std::vector<char>(kBufferBytes);
        WAVEHDR header{};
        bool prepared = false;
    };

    void Record(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { SetEvent(m_signal.get()); });
        std::size_t next = 0;
        while (!stop.stop_requested()) {
            WaitForSingleObject(m_signal.get(), kWaitStep);
            // The device fills the buffers in the order in which they were queued.
            for (Buffer* buffer = &m_buffers[next]; (buffer->header.dwFlags & WHDR_DONE) != 0 && !stop.stop_requested();
                 buffer = &m_buffers[next]) {
                const WAVEHDR& header = buffer->header;
                if (header.dwBytesRecorded > 0)
                    m_onSamples({reinterpret_cast<const std::uint8_t*>(header.lpData), header.dwBytesRecorded});
                if (waveInAddBuffer(m_device, &buffer->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
                    TS_LOG_ERROR("a recording buffer was not queued again");
                    buffer->header.dwFlags &= ~WHDR_DONE;
                }
                next = (next + 1) % m_buffers.size();
            }
        }
    }

    const AudioDriver::Samples m_onSamples;
    HWAVEIN m_device = nullptr;
    base::UniqueHandle m_signal;
    std::array<Buffer, 2> m_buffers;
    std::jthread m_thread;
};

class SystemAudioDriver : public AudioDriver {
public:
    bool HasDevice() override { return waveInGetNumDevs() > 0; }

    Opened Open(Samples onSamples) override {
        auto source = std::make_unique<WaveInSource>(std::move(onSamples));
        if (const int error = source->Start())
            return {nullptr, error};
        return {std::move(source), 0};
    }
};

} // namespace

std::unique_ptr<AudioDriver> MakeSystemAudioDriver() {
    return std::make_unique<SystemAudioDriver>();
}

} // namespace microphone
