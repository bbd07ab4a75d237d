/*
 * Checks, without starting a browser, how the engine reads and writes WebSocket frames, builds its
 * error page and rewrites addresses. The tests work on literal input and share no state, so they
 * can run in any order.
 */
#include "base/BinaryText.h"
#include "base/Text.h"
#include "cefbridge/engine/BrowserProcess.h"
#include "cefbridge/engine/LoadErrors.h"
#include "cefbridge/engine/WebSocketCodec.h"

#include <gmock/gmock.h>

using namespace std::string_literals;

TEST(WebSocket, MessagesComeWholeHoweverTheBytesAreCut) {
    // "xy" comes in an unfinished text frame, a ping follows, and a last frame adds "z". The next
    // frame gives its length in two bytes, 0x0100 or 256, and a close frame ends it. The s suffix
    // keeps the zero bytes.
    const std::string bytes =
        "HTTP/1.1 101 OK\r\n\r\n\x01\x02xy\x89\x00\x80\x01z\x81\x7E\x01\x00"s + std::string(256, 'w') + "\x88\x00"s;
    engine::WebSocketReader reader;
    std::vector<std::string> messages;
    // Feeding single bytes puts a cut at every place, also within the HTTP head and the lengths.
    for (const char byte : bytes) {
        reader.Feed({&byte, 1});
        while (const auto message = reader.Next())
            messages.push_back(*message);
    }
    EXPECT_THAT(messages, testing::ElementsAre("xyz", std::string(256, 'w')));
    EXPECT_TRUE(reader.HasEnded());
}

TEST(WebSocket, ARefusalAndAnAbsurdLengthEndTheConnection) {
    // The second input is accepted at first, then announces a length of eight 0xFF bytes, which
    // must end the connection and not wait for data.
    for (const std::string& bytes :
         {"HTTP/1.1 404 Not Found\r\n\r\n"s, "HTTP/1.1 101 OK\r\n\r\n\x81\x7F" + std::string(8, '\xFF')}) {
        engine::WebSocketReader reader;
        reader.Feed(bytes);
        EXPECT_EQ(reader.Next(), std::nullopt);
        EXPECT_TRUE(reader.HasEnded());
    }
}

TEST(WebSocket, LengthsTakeTheShortestForm) {
    // The second byte is 0x80 for a masked frame plus the length. Length 1 gives 0x81; 126 gives
    // 0xFE and two more bytes; 65536 no longer fits in two and gives 0xFF and eight.
    EXPECT_EQ(engine::EncodeTextFrame("x"), "\x81\x81\0\0\0\0x"s);
    EXPECT_EQ(engine::EncodeTextFrame(std::string(126, 'x')).substr(0, 4), "\x81\xFE\0\x7E"s);
    EXPECT_EQ(engine::EncodeTextFrame(std::string(65536, 'x')).substr(0, 10), "\x81\xFF\0\0\0\0\0\x01\0\0"s);
}

TEST(LoadErrors, TheErrorPageCarriesNoMarkupOfTheAddress) {
    std::string url = engine::ErrorPageUrl("http://a/<script>", engine::ParseLoadError("net::ERR_ABORTED"));
    // The page's Base64 is percent-encoded within the address, so these three characters must be
    // restored before it can be decoded.
    for (const auto& [code, character] : {std::pair{"%2B", "+"}, {"%2F", "/"}, {"%3D", "="}})
        url = util::StringU::ReplaceAll(url, code, character);
    EXPECT_THAT(CommonUtil::Base64Decode(url.substr(url.find(',') + 1)).value_or(""),
                testing::HasSubstr("Failed to load URL http://a/&#60;script&#62; with error ERR_ABORTED (-3)."));
}

TEST(BrowserAddress, ALocalFileBecomesAFileAddressAndOthersStayAsTheyAre) {
    // No browser has started, so the file is named as Windows names it.
    EXPECT_EQ(engine::BrowserAddress("C:\\Program Files\\页面\\a#1.html"),
              "file:///C:/Program%20Files/%E9%A1%B5%E9%9D%A2/a%231.html");
    // Addresses with a scheme, a bare drive and a relative name come back unchanged.
    for (const char* url : {"https://a.example/x?y=1", "about:blank", "file:///C:/a.html", "C:", "页面.html"})
        EXPECT_EQ(engine::BrowserAddress(url), url);
}

TEST(BrowserAddress, AnOriginIsWrittenAsTheBrowserWritesADocumentsOne) {
    // Case and default ports are dropped, as in 443 for https and 80 for http, but 8080 stays.
    // What stands before "@" is not the host. Addresses without a usable host give an empty
    // origin, except local files.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\页面\\a.html", "file://"},
        {"file:///C:/a.html", "file://"},
        {"HTTPS://Pay.Example:443/h5app?x=1", "https://pay.example"},
        {"http://127.0.0.1:8080#a", "http://127.0.0.1:8080"},
        {"http://a.example:80?b", "http://a.example"},
        {"https://good.example@evil.example/", "https://evil.example"},
        {"about:blank", ""},
        {"data:text/html,<p>", ""},
        {"javascript://a.example", ""},
        {"https:///a", ""},
    };
    for (const auto& [url, origin] : cases)
        EXPECT_EQ(engine::OriginOf(url), origin) << url;
}
