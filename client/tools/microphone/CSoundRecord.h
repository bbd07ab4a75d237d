// The client's one microphone capture. It records while any device wants the sound, encodes it to AAC and sends
// every frame to each of those devices. Starts and stops may come from any thread; frames are encoded and sent on
// the source's thread.
#pragma once

#include "base/Guarded.h"
#include "microphone/AacEncoder.h"
#include "microphone/AudioSource.h"
#include "microphone/SampleQueue.h"

#include <functional>
#include <optional>
#include <set>
#include <string_view>

namespace microphone {

class CSoundRecord {
public:
    // Called on the source's thread, once for each frame and device.
    using Sender = std::function<void(const std::string& padCode, int kind, std::string_view bytes)>;

    static constexpr int kNoDevice = -1;
    static constexpr int kNoEncoder = -2;
    // What each frame is sent as.
    static constexpr int kAudioKind = 1;

    CSoundRecord(AudioDriver& driver, Sender send);
    ~CSoundRecord();
    CSoundRecord(const CSoundRecord&) = delete;
    CSoundRecord& operator=(const CSoundRecord&) = delete;

    // 0 when the device receives the sound, also when it already did; kNoDevice, kNoEncoder or the system's error
    // code when recording could not begin, and then the device is not kept.
    int StartRecord(const std::string& padCode);
    // Recording ends with the last device. 0.
    int StopRecord(const std::string& padCode);

    // Every device, and the recording.
    void StopAll();

    bool IsRecording() const;

private:
    void Encode(std::span<const std::uint8_t> samples);
    void EndRecording();

    AudioDriver& m_driver;
    const Sender m_send;
    // Orders starts and stops.
    mutable std::mutex m_lifecycle;
    base::Guarded<std::set<std::string>> m_targets;
    // Used by the source's thread while it runs, and by the others only when it does not.
    std::unique_ptr<AacEncoder> m_encoder;
    std::optional<SampleQueue> m_queue;
    std::unique_ptr<AudioSource> m_source;
};

} // namespace microphone
