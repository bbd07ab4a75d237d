/*
 * Pins down the forms in which client and viewer exchange data: records in a mailbox, typed
 * messages encoded as records, and play parameters written as JSON for a command line. Many
 * expected bytes are written out by hand, so a change made alike to the writing and the reading
 * side still fails here. The other tests go round trip, or feed damaged input to the decoders and
 * check what is refused and what is read leniently.
 */
#include "channel/Messages.h"
#include "channel/PlayParams.h"

#include "base/Encoding.h"
#include "base/Handles.h"
#include "base/OutsideInput.h"

#include <gtest/gtest.h>

#include <cstring>

#include <shellapi.h>

using namespace channel;
using namespace std::string_literals;

namespace {

// The bytes come first because the mailbox is built over them. They start as zeros, and a zero in
// byte 4 means that a record waits, so a new Memory counts as full until Clear is called.
struct Memory {
    alignas(4) std::array<char, 128> bytes{};
    Mailbox mailbox{std::as_writable_bytes(std::span(bytes))};
};

// Gives nullopt if decoding failed. If it gave another message than the one asked for, std::get
// throws and the test fails.
template <class Message>
auto BodyFor(const auto& decoded) {
    return decoded ? std::optional(std::get<Message>(*decoded).body) : std::nullopt;
}

} // namespace

TEST(ChannelMailbox, HoldsOneRecordInTheAgreedBytes) {
    Memory memory;
    memory.mailbox.Clear();
    EXPECT_FALSE(memory.mailbox.Take());

    const MsgPackage record{30, "PAD1", "10"};
    ASSERT_TRUE(memory.mailbox.Put(record));
    // The id 30 (0x1E) takes bytes 0 to 3, byte 4 is the flag, the sender starts at 5 and the
    // total length lies at 28: 0x26 is 38, a header of 36 and a payload of 2. The "10" is a
    // literal of its own because digits right after \0 would be read as part of the octal escape.
    EXPECT_EQ(std::string(memory.bytes.data(), 38),
              "\x1E\0\0\0\0PAD1"s + std::string(19, '\0') + "\x26\0\0\0\0\0\0\0"s + "10");
    // A record that has not been taken is not overwritten.
    EXPECT_FALSE(memory.mailbox.Put(record));

    EXPECT_EQ(memory.mailbox.Take(), record);
    // Taking a record sets the flag to 1, which frees the mailbox for the next Put.
    EXPECT_EQ(memory.bytes[4], 1);
    EXPECT_FALSE(memory.mailbox.Take());
    // Of 128 bytes 72 are not open to the payload, so 57 characters are refused and 56 fit.
    EXPECT_FALSE(memory.mailbox.Put({30, "PAD1", std::string(128 - 72 + 1, 'x')}));
    EXPECT_TRUE(memory.mailbox.Put({30, "PAD1", std::string(128 - 72, 'x')}));
}

TEST(ChannelMailbox, ConsumesARecordOfImpossibleLength) {
    // A total counts the header of 36 bytes and must fit the memory of 128, so 35 and 129 lie just
    // outside on either side.
    for (const std::int32_t total : {-1, 0, 35, 129, INT32_MAX}) {
        Memory memory;
        std::memcpy(&memory.bytes[28], &total, sizeof total);
        ASSERT_TRUE(memory.mailbox.HasRecord());
        EXPECT_FALSE(memory.mailbox.Take()) << total;
        // The bad record must be gone after the failed Take, or it would block the mailbox for
        // good.
        EXPECT_FALSE(memory.mailbox.HasRecord());
    }
}

TEST(ChannelMailbox, ReadsAnUnterminatedSenderAsTheLongestCode) {
    Memory memory;
    // Fills the sender's bytes from 5 to 24 and leaves no terminating zero among them.
    std::memset(&memory.bytes[5], 'P', 20);
    // Just the header, so the payload is empty.
    const std::int32_t total = 36;
    std::memcpy(&memory.bytes[28], &total, sizeof total);

    const auto record = memory.mailbox.Take();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->sender, std::string(kMaxPadCodeSize, 'P'));
    // What was read can be sent on.
    memory.mailbox.Clear();
    EXPECT_TRUE(memory.mailbox.Put(*record));
}

TEST(ChannelMessages, EncodeToTheAgreedPayloads) {
    // The window number is larger than 32 bits and must arrive whole as decimal text. Binary
    // numbers have their lowest byte first: 211 is D3 00 00 00. "12345" is cut to "123" because
    // its field has four bytes with the terminating zero. In the location the latitude comes
    // first, 2.5 being 00 00 20 40.
    const std::pair<MsgPackage, MsgPackage> cases[] = {
        {Encode(to_client::WndCreate{0x1'0000'0002}), {2, "", "4294967298"}},
        {Encode(to_client::ShowGps{}), {10, "", ""}},
        {Encode(to_client::Microphone{{211, 1}}), {5, "", "\xD3\0\0\0\1\0\0\0"s}},
        {Encode(to_client::PlayReport{{"12345", "IOS"}}), {6, "", "123\0IOS"s + std::string(17, '\0')}},
        {Encode(to_viewer::Audio{{7, "ab"}}), {28, "", "\7\0\0\0\2\0\0\0\0\0\0\0ab"s}},
        {Encode(to_viewer::InputLocation{{.latitude = 2.5f, .longitude = 1.5f}}),
         {43, "", "\0\0\x20\x40\0\0\xC0\x3F"s}},
        {Encode(to_viewer::NextPadInfo{"-1"}), {7, "", "-1"}},
    };
    for (const auto& [encoded, expected] : cases)
        EXPECT_EQ(encoded, expected) << expected.id;
}

TEST(ChannelMessages, CutALongReportBetweenCharacters) {
    // The last character takes three bytes, 1022 to 1024 of the data. It does not fit whole, so
    // all of it is dropped and 1022 bytes remain, with no broken UTF-8 at the end.
    EventReport whole{std::string(150, 'e'), std::string(1022, 'd')};
    whole.data += "云";
    const auto report = BodyFor<to_client::Report>(DecodeForClient(Encode(to_client::Report{whole})));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->name, std::string(99, 'e'));
    EXPECT_EQ(report->data, std::string(1022, 'd'));
}

TEST(ChannelMessages, EachSideHasItsOwnRuleForNumbers) {
    constexpr auto kNone = std::nullopt;
    // The viewer accepts a sign and refuses an empty text; the client refuses signs and reads an
    // empty text as 0. Both refuse trailing letters and a number too large for an int.
    const struct {
        std::string text;
        std::optional<int> viewer, client;
    } cases[] = {{"3", 3, 3},          {"-5", -5, kNone},   {"+5", 5, kNone},      {"", kNone, 0},
                 {"5a", kNone, kNone}, {"+", kNone, kNone}, {"--5", kNone, kNone}, {"99999999999", kNone, kNone}};
    for (const auto& [text, viewer, client] : cases) {
        EXPECT_EQ(BodyFor<to_viewer::SetWndCnt>(DecodeForViewer({30, "", text})), viewer) << text;
        EXPECT_EQ(BodyFor<to_client::WndDestroy>(DecodeForClient({3, "", text})), client) << text;
    }
    // This message is not refused for a payload that is no number; it reads as 0.
    EXPECT_EQ(BodyFor<to_client::ScreenShot>(DecodeForClient({9, "", "abc"})), 0);
}

TEST(ChannelMessages, RefuseUnknownIdsAndBrokenLayouts) {
    for (const MsgPackage& whole : {Encode(to_viewer::Video{{1, "frame"}}), Encode(to_viewer::MacroTouch{})}) {
        EXPECT_TRUE(DecodeForViewer(whole));
        EXPECT_FALSE(DecodeForViewer({whole.id, "", whole.payload + 'x'}));
        // Each shorter prefix, the empty one included, must be refused, so that no field is read
        // past the end of the payload.
        for (size_t size = 0; size < whole.payload.size(); ++size)
            EXPECT_FALSE(DecodeForViewer({whole.id, "", whole.payload.substr(0, size)})) << size;
    }
    // 5 and 6 are known to the client, but three bytes are too few for their layouts. 30 is a
    // message for the viewer and so unknown on this side.
    for (const int id : {0, 4, 5, 6, 17, 30, 9999})
        EXPECT_FALSE(DecodeForClient({id, "", "abc"})) << id;
}

TEST(ChannelPlayParams, SurviveTheCommandLine) {
    PlayParams params;
    params.padCode = "PAD0001";
    params.padName = "我的 云手机";
    // A backslash at the end, quotes and doubled backslashes are what the quoting rules of a
    // Windows command line treat specially.
    params.hotkeyDevFront = "Ctrl + \\";
    params.strUserAccount = "a \"b\" \\\\";
    params.controlList = R"({"controlList":[{"controlIp":"1.2.3.4"}],"p2pControlList":null})";
    params.qualityConfig = "[]";
    // Does not fit 32 bits, so a narrower step on the way would lose it.
    params.nUserId = 1LL << 40;

    const std::string json = WritePlayParams(params);
    // CommandLineToArgvW parses the first argument, the program's name, by simpler rules, so a
    // word stands before the one under test.
    const std::wstring line = U2W("viewer " + base::QuoteArgument(json));
    int count = 0;
    const base::UniqueLocal<wchar_t*> arguments(CommandLineToArgvW(line.c_str(), &count));
    ASSERT_EQ(count, 2);
    PlayParamMap map;
    ASSERT_TRUE(AddPlayParams(W2U(arguments.get()[1]), map));
    // The map still holds the Base64 form of "[]"; ReadPlayParams decodes it.
    EXPECT_EQ(map["qualityConfig"], "W10=");
    EXPECT_FALSE(map.contains("log"));
    EXPECT_EQ(ReadPlayParams(map), params);
}

TEST(ChannelPlayParams, KeepWhatIsSecretApart) {
    PlayParams params;
    params.padCode = "PAD0001";
    params.padName = "云手机";
    params.sessionId = "device-session";
    params.controlList = R"({"controlList":null,"sessionId":"device-session"})";
    params.strSessionId = "user-session";
    params.strUserAccount = "demo";

    const std::string open = WritePlayParams(params, ParamPart::Public);
    const std::string secret = WritePlayParams(params, ParamPart::Secret);
    // The word also stands in the values, so a value written plainly under another name would be
    // found too.
    EXPECT_EQ(open.find("session"), std::string::npos) << open;
    EXPECT_EQ(open.find("controlList"), std::string::npos) << open;
    PlayParamMap map;
    ASSERT_TRUE(AddPlayParams(secret, map));
    // The secret part holds as many entries as there are secret members, so none is left out.
    EXPECT_EQ(map.size(), kSecretMembers.size());
    ASSERT_TRUE(AddPlayParams(open, map));
    // Both parts were added to one map, and together they must give back the whole.
    EXPECT_EQ(ReadPlayParams(map), params);
    EXPECT_EQ(WritePlayParams(params), WritePlayParams(params, ParamPart::All));
}

TEST(ChannelPlayParams, AreReadLeniently) {
    PlayParamMap map;
    EXPECT_TRUE(AddPlayParams(R"({"padId":"12abc","uType":"x","padType":null,"verformat":true})", map));
    // The call reports failure, yet startTime is kept. The padId that the map already has is not
    // replaced, so 12 and not 99 is read below.
    EXPECT_FALSE(AddPlayParams(R"({"padId":99,"startTime":5,"z":[]})", map));
    EXPECT_FALSE(AddPlayParams("[1]", map));
    const PlayParams params = ReadPlayParams(map);
    EXPECT_EQ(params.padId, 12);
    EXPECT_EQ(params.uType, 0);
    EXPECT_EQ(params.verformat, "true");
    EXPECT_EQ(params.startTime, 5);
    // An absent name stays empty, unlike a name that is present but empty, which reads as "******"
    // below.
    EXPECT_EQ(params.padName, "");

    // The bytes of a decoded name may be UTF-8 or GBK. In the last case decoding ends at the "!",
    // so "YWI" gives "ab" and the rest is ignored.
    const std::pair<const char*, const char*> names[] = {
        {"******", "******"}, {"", "******"}, {"5LqR", "云"}, {"1MY=", "云"} /* GBK */, {"YWI!YQ==", "ab"}};
    for (const auto& [encoded, name] : names)
        EXPECT_EQ(ReadPlayParams({{"padName", encoded}}).padName, name) << encoded;
}
