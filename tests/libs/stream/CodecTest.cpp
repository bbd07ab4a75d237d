#include "stream/wire/Codec.h"

#include <gmock/gmock.h>

using wire::Bytes;

TEST(WireCodec, PacketsHaveTheDocumentedBytes) {
    const std::pair<Bytes, Bytes> cases[] = {
        {wire::Encode(wire::Hello{1, wire::Transport::P2pTcp, 1, 0x100000002, "s", "P1", "", 0}),
         {0, 39, 0, 0, 0, 1, 0, 0,   0, 2, 0, 0, 0,   1,   0, 0, 0, 2, 0, 0, 0, 1,
          0, 0,  0, 1, 0, 0, 0, 's', 2, 0, 0, 0, 'P', '1', 0, 0, 0, 0, 0, 0, 0, 0}},
        {wire::Encode(wire::KeyFrameRequest{}), {2, 0, 0, 0, 0}},
        {wire::Encode(wire::Touch{wire::TouchAction::Move, {{360, -1, 0.5F}}}),
         {4, 20, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0x68, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x3F}},
        {wire::Encode(wire::ControlGrant{1}), {18, 4, 0, 0, 0, 1, 0, 0, 0}},
        {wire::Encode(wire::Goodbye{0x3000D}), {1, 4, 0, 0, 0, 0x0D, 0, 3, 0}},
        {wire::Encode(wire::VideoFrame{wire::VideoCodec::H265, 1, {7, 8}}),
         {2, 14, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 7, 8}},
        {wire::Encode(wire::KeyboardType{1}), {15, 4, 0, 0, 0, 1, 0, 0, 0}},
    };
    for (const auto& [encoded, expected] : cases)
        EXPECT_EQ(encoded, expected);
}

TEST(WireCodec, MessagesSurviveBeingSplitAnywhere) {
    Bytes stream;
    for (const wire::PlayerMessage& message : std::initializer_list<wire::PlayerMessage>{
             wire::TypedText{"你好"}, wire::KeyFrameRequest{}, wire::Location{{1, 2, 3, 4, 5, 6, 7, 8}, "t"},
             wire::Touch{wire::TouchAction::Down, {{1, 2, 3}, {4, 5, 6}}}})
        std::ranges::copy(wire::Encode(message), std::back_inserter(stream));

    for (std::size_t step = 1; step <= stream.size(); ++step) {
        wire::Decoder<wire::PlayerMessage> decoder;
        Bytes again;
        for (std::size_t at = 0; at < stream.size(); at += step) {
            decoder.Append(std::span(stream).subspan(at, std::min(step, stream.size() - at)));
            while (const auto message = decoder.Next())
                std::ranges::copy(wire::Encode(*message), std::back_inserter(again));
        }
        ASSERT_EQ(again, stream) << step;
    }
}

TEST(WireCodec, NonsenseFailsForGood) {
    const std::pair<const char*, Bytes> cases[] = {
        {"unknown type", {19, 0, 0, 0, 0}},
        {"too long, known from the header alone", {6, 1, 0, 0x80, 0}},
        {"too short for its fields", {5, 4, 0, 0, 0, 1, 0, 0, 0}},
        {"bytes left over", {2, 1, 0, 0, 0, 9}},
        {"text longer than its packet", {6, 5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
        {"eleven points", wire::Encode(wire::Touch{{}, std::vector<wire::TouchPoint>(11)})},
        {"huge picture", wire::Encode(wire::VideoRequest{.width = 720, .height = 4097, .frameRate = 1, .bitRate = 1})},
        {"no frame rate", wire::Encode(wire::VideoRequest{.width = 720, .height = 1280, .bitRate = 1})},
    };
    for (const auto& [name, bytes] : cases) {
        wire::Decoder<wire::PlayerMessage> decoder;
        decoder.Append(bytes);
        decoder.Append(wire::Encode(wire::KeyFrameRequest{}));
        EXPECT_FALSE(decoder.Next() || decoder.Next()) << name;
        EXPECT_TRUE(decoder.Failed()) << name;
    }
}
