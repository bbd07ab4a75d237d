#include "microphone/CSoundRecord.h"

#include "base/Log.h"

namespace microphone {

CSoundRecord::CSoundRecord(AudioDriver& driver, Sender send) : m_driver(driver), m_send(std::move(send)) {}

CSoundRecord::~CSoundRecord() {
    StopAll();
}

int CSoundRecord::StartRecord(const std::string& padCode) {
    const std::scoped_lock lock(m_lifecycle);
    m_targets.Lock()->insert(padCode);
    if (m_source)
        return 0;

    const auto fail = [&](int code) {
        m_targets.Lock()->erase(padCode);
        m_queue.reset();
        m_encoder.reset();
        return code;
    };
    if (!m_driver.HasDevice()) {
        TS_LOG_ERROR("error:can't WIM dev");
        return fail(kNoDevice);
    }
    m_encoder = AacEncoder::Open();
    if (!m_encoder)
        return fail(kNoEncoder);
    m_queue.emplace(m_encoder->BlockBytes());
    AudioDriver::Opened opened = m_driver.Open([this](std::span<const std::uint8_t> samples) { Encode(samples); });
    if (!opened.source) {
        TS_LOG_ERROR("the recording device did not start: %d", opened.error);
        return fail(opened.error);
    }
    m_source = std::move(opened.source);
    TS_LOG_WARNING("recording for %s", padCode.c_str());
    return 0;
}

int CSoundRecord::StopRecord(const std::string& padCode) {
    const std::scoped_lock lock(m_lifecycle);
    {
        auto targets = m_targets.Lock();
        if (targets->erase(padCode) == 0 || !targets->empty())
            return 0;
    }
    EndRecording();
    return 0;
}

void CSoundRecord::StopAll() {
    const std::scoped_lock lock(m_lifecycle);
    m_targets.Lock()->clear();
    EndRecording();
}

bool CSoundRecord::IsRecording() const {
    const std::scoped_lock lock(m_lifecycle);
    return m_source != nullptr;
}

void CSoundRecord::EndRecording() {
    if (!m_source)
        return;
    m_source.reset();
    m_queue.reset();
    m_encoder.reset();
    TS_LOG_WARNING("StopRecord");
}

void CSoundRecord::Encode(std::span<const std::uint8_t> samples) {
    m_queue->Push(samples);
    while (const auto block = m_queue->Pop()) {
        for (const std::string& frame : m_encoder->Encode(*block)) {
            // A device that has just been stopped hears no further frame.
            const auto targets = m_targets.Lock();
            for (const std::string& padCode : *targets)
                m_send(padCode, kAudioKind, frame);
        }
    }
}

} // namespace microphone
