#include "StandInMicrophone.h"
#include "base/Guarded.h"
#include "decoding/Decoding.h"
#include "microphone/CSoundRecord.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <map>

using namespace microphone;
using test::WaitFor;

namespace {

class Microphone : public testing::Test {
protected:
    std::string Stream(const std::string& padCode) const { return received.Lock()->operator[](padCode); }
    size_t Frames(const std::string& padCode) const { return frames.Lock()->operator[](padCode); }
    bool WaitForFrames(const std::string& padCode, size_t count) const {
        return WaitFor([&] { return Frames(padCode) >= count; });
    }

    test::StandInMicrophone driver;
    mutable base::Guarded<std::map<std::string, std::string>> received;
    mutable base::Guarded<std::map<std::string, size_t>> frames;
    CSoundRecord recorder{driver, [this](const std::string& padCode, int kind, std::string_view bytes) {
                              EXPECT_EQ(kind, CSoundRecord::kAudioKind);
                              received.Lock()->operator[](padCode) += bytes;
                              ++frames.Lock()->operator[](padCode);
                          }};
};

} // namespace

TEST(SampleQueue, HandsOutWholeBlocksInOrderWhateverTheBuffers) {
    SampleQueue queue(4096);
    std::vector<std::uint8_t> all;
    for (int buffer = 0; buffer < 4; ++buffer) {
        std::vector<std::uint8_t> bytes(test::kCaptureBuffer);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>((buffer * test::kCaptureBuffer + i) % 253);
        all.insert(all.end(), bytes.begin(), bytes.end());
        queue.Push(bytes);
    }
    for (int block = 0; block < 5; ++block) {
        const auto taken = queue.Pop();
        ASSERT_TRUE(taken) << block;
        EXPECT_TRUE(std::equal(taken->begin(), taken->end(), all.begin() + block * 4096)) << block;
    }
    EXPECT_FALSE(queue.Pop());
    EXPECT_EQ(queue.Waiting(), 0U);

    // When the encoder falls behind, the oldest blocks go.
    for (std::size_t i = 0; i < SampleQueue::kMaxBlocks + 3; ++i)
        queue.Push(std::vector<std::uint8_t>(4096, static_cast<std::uint8_t>(i)));
    EXPECT_EQ(queue.Waiting(), SampleQueue::kMaxBlocks * 4096);
    EXPECT_EQ(queue.Pop()->front(), 3);
}

TEST(AacEncoder, WritesAdtsHeadersForLowComplexityStereoAt8kHz) {
    EXPECT_EQ(AdtsHeader(100, 8000, 2), (std::array<std::uint8_t, 7>{0xFF, 0xF1, 0x6C, 0x80, 0x0D, 0x7F, 0xFC}));
    EXPECT_EQ(AdtsHeader(2000, 8000, 2)[3] & 3, 0);
    EXPECT_EQ(AdtsHeader(2100, 8000, 2)[3] & 3, 1);
}

TEST(AacEncoder, EncodesSoundThatDecodesAsItWent) {
    const auto encoder = AacEncoder::Open();
    ASSERT_TRUE(encoder);
    ASSERT_EQ(encoder->BlockBytes(), 4096U);
    std::string stream;
    long sample = 0;
    for (int block = 0; block < 16; ++block) {
        for (const std::string& frame : encoder->Encode(test::Tone(4096, sample)))
            stream += frame;
    }
    EXPECT_TRUE(encoder->Encode(std::vector<std::uint8_t>(100)).empty());

    const test::DecodedAudio audio = test::DecodeAac(stream);
    EXPECT_EQ(audio.errors, 0);
    EXPECT_EQ(audio.sampleRate, 8000);
    EXPECT_EQ(audio.channels, 2);
    // The encoder holds back a frame or two.
    EXPECT_GE(audio.frames, 14);
    EXPECT_NEAR(audio.peak, 0.5, 0.1);
}

TEST_F(Microphone, OneCaptureServesEveryDeviceUntilTheLastStops) {
    ASSERT_EQ(recorder.StartRecord("PAD0001"), 0);
    ASSERT_EQ(recorder.StartRecord("PAD0002"), 0);
    EXPECT_EQ(driver.open, 1);
    ASSERT_TRUE(WaitForFrames("PAD0002", 4));

    ASSERT_EQ(recorder.StopRecord("PAD0001"), 0);
    EXPECT_TRUE(recorder.IsRecording());
    const size_t before = Frames("PAD0002");
    ASSERT_TRUE(WaitForFrames("PAD0002", before + 2));

    EXPECT_EQ(recorder.StopRecord("PAD0009"), 0);
    EXPECT_TRUE(recorder.IsRecording());
    ASSERT_EQ(recorder.StopRecord("PAD0002"), 0);
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_EQ(driver.open, 0);

    for (const char* padCode : {"PAD0001", "PAD0002"}) {
        const test::DecodedAudio audio = test::DecodeAac(Stream(padCode));
        EXPECT_EQ(audio.errors, 0) << padCode;
        EXPECT_EQ(audio.sampleRate, 8000) << padCode;
        EXPECT_GT(audio.peak, 0.3) << padCode;
    }
}

TEST_F(Microphone, ADeviceThatAsksTwiceHearsEachFrameOnceAndOneStopEndsIt) {
    ASSERT_EQ(recorder.StartRecord("PAD0001"), 0);
    ASSERT_EQ(recorder.StartRecord("PAD0001"), 0);
    ASSERT_TRUE(WaitForFrames("PAD0001", 3));
    ASSERT_EQ(recorder.StopRecord("PAD0001"), 0);
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_EQ(test::DecodeAac(Stream("PAD0001")).frames, static_cast<int>(Frames("PAD0001")));
}

TEST_F(Microphone, AStartThatFailsKeepsNothingAndTheNextOneTriesAgain) {
    driver.hasDevice = false;
    EXPECT_EQ(recorder.StartRecord("PAD0001"), CSoundRecord::kNoDevice);
    driver.hasDevice = true;
    driver.openError = 4; // MMSYSERR_ALLOCATED
    EXPECT_EQ(recorder.StartRecord("PAD0001"), 4);
    EXPECT_FALSE(recorder.IsRecording());

    driver.openError = 0;
    ASSERT_EQ(recorder.StartRecord("PAD0002"), 0);
    ASSERT_TRUE(WaitForFrames("PAD0002", 2));
    EXPECT_EQ(Frames("PAD0001"), 0U);
}

TEST_F(Microphone, StartsAndStopsFromManyThreadsAtOnce) {
    std::vector<std::jthread> callers;
    for (int i = 0; i < 8; ++i) {
        callers.emplace_back([this, padCode = "PAD000" + std::to_string(i % 3)] {
            for (int round = 0; round < 20; ++round) {
                EXPECT_EQ(recorder.StartRecord(padCode), 0);
                EXPECT_EQ(recorder.StopRecord(padCode), 0);
            }
        });
    }
    callers.clear();
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_EQ(driver.open, 0);
}

TEST(SystemMicrophone, RecordsTheDefaultDevice) {
    const std::unique_ptr<AudioDriver> driver = MakeSystemAudioDriver();
    ASSERT_TRUE(driver->HasDevice());
    base::Guarded<std::string> received;
    CSoundRecord recorder(*driver, [&](const std::string&, int, std::string_view bytes) { *received.Lock() += bytes; });
    ASSERT_EQ(recorder.StartRecord("PAD0001"), 0);
    ASSERT_TRUE(WaitFor([&] { return test::DecodeAac(received.Snapshot()).frames >= 3; }));
    EXPECT_EQ(recorder.StopRecord("PAD0001"), 0);
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_EQ(test::DecodeAac(received.Snapshot()).sampleRate, 8000);
}
