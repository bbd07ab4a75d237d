#include "base/HttpClient.h"
#include "base/AppSettings.h"
#include "base/Files.h"
#include "listener/HttpListener.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <future>

using namespace std::literals;
using base::HttpError;
using base::HttpMethod;

namespace {

// Self-signed, for 127.0.0.1 and for these tests only.
constexpr char kCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBhjCCASygAwIBAgIUZ4uH6uIKUgoR9cInFpZcC59ftq8wCgYIKoZIzj0EAwIw
DzENMAsGA1UEAwwEdGVzdDAgFw0yNjEyMjYxMjQ3MjJaGA8yMTI2MTIwMjEyNDcy
MlowDzENMAsGA1UEAwwEdGVzdDBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABO06
YgBTpndKg0dvUF89ytulo3gyqJWm0X3dEr697aKCXR59B6xfftusrOrl8kLgVYDo
3UK/YAQUn1m8zsfC6IWjZDBiMB0GA1UdDgQWBBSjgiPrfzfgLbAbECUIMncVtj6r
6jAfBgNVHSMEGDAWgBSjgiPrfzfgLbAbECUIMncVtj6r6jAPBgNVHRMBAf8EBTAD
AQH/MA8GA1UdEQQIMAaHBH8AAAEwCgYIKoZIzj0EAwIDSAAwRQIgFY6aHNj1auZs
saeFFFeT3abSfllYyczBQ8IVZsuFv5sCIQCZKT9pWnzJ5bcOsQEyWlZ33cFRtsti
nIN5BiXybxx/tA==
-----END CERTIFICATE-----
)";
constexpr char kCertificateKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgCvSKgoeeLGGJnhtl
eihLpjYnHJKWk6/BBYd2fQ3CsDyhRANCAATtOmIAU6Z3SoNHb1BfPcrbpaN4MqiV
ptF93RK+ve2igl0efQesX37brKzq5fJC4FWA6N1Cv2AEFJ9ZvM7HwuiF
-----END PRIVATE KEY-----
)";

// Another, which nothing trusts.
constexpr char kOtherCertificate[] = R"(
-----BEGIN CERTIFICATE-----
MIIBnzCCAUagAwIBAgIUQ173SJ+yQZkwTA7eXun2PI/VlzYwCgYIKoZIzj0EAwIw
HDEaMBgGA1UEAwwRd2luZG93cyByb290IHRlc3QwIBcNMjYxMjI5MDgyMjA5WhgP
MjEyNjEyMDUwODIyMDlaMBwxGjAYBgNVBAMMEXdpbmRvd3Mgcm9vdCB0ZXN0MFkw
EwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEMkl/9qOtb5M0Eam7wNT9ekjky4CRXzt/
Mr29q/AcnXx9kzKX6FJzS+ozeiUYrsLtwoSFMbIIfmzahPK1gG5XeaNkMGIwHQYD
VR0OBBYEFLPmBkVKSmFlSG6vmEhW57r2OunhMB8GA1UdIwQYMBaAFLPmBkVKSmFl
SG6vmEhW57r2OunhMA8GA1UdEQQIMAaHBH8AAAEwDwYDVR0TAQH/BAUwAwEB/zAK
BggqhkjOPQQDAgNHADBEAiBOCw3cfojZf46s4ocmR/C4AdW/01AnTM9vbk3gf+x3
qAIgY6OYcPtPomasoXT560rUX5jFJ547NtVh5pRoMA4XTVE=
-----END CERTIFICATE-----
)";
constexpr char kOtherCertificateKey[] = R"(
-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg+8ndglck534XsBcT
7bL6F1j4nnIfHvWjQvShZuSzSU6hRANCAAQySX/2o61vkzQRqbvA1P16SOTLgJFf
O38yvb2r8BydfH2TMpfoUnNL6jN6JRiuwu3ChIUxsgh+bNqE8rWAbld5
-----END PRIVATE KEY-----
)";

} // namespace

TEST(HttpClient, CarriesBodiesFormsAndHeadersBothWays) {
    const test::HttpListener server([](const httplib::Request& request, httplib::Response& reply) {
        reply.status = 418;
        reply.set_header("X-Key", "Value");
        reply.set_content(request.body, "application/octet-stream");
    });
    base::HttpClient http;

    const base::HttpReply reply = http.Send({.method = HttpMethod::Post,
                                             .url = server.Url() + "/a?q=1",
                                             .headers = {{"X-Own", "one\r\nX-Smuggled: two"}},
                                             .body = "a\0b"s});
    EXPECT_EQ(reply.error, HttpError::None);
    EXPECT_EQ(reply.status, 418);
    EXPECT_FALSE(reply.Ok());
    EXPECT_EQ(reply.body, "a\0b"s);
    EXPECT_EQ(reply.Header("x-KEY"), "Value");

    std::ignore = http.Send({.method = HttpMethod::Post,
                             .url = server.Url(),
                             .form = {{"name", "云"}, {"file", "\0\1"s, "图.png", "image/png"}}});
    std::ignore = http.Send({.method = HttpMethod::Post, .url = server.Url()});

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_TRUE(requests[0].has_header("X-Own"));
    EXPECT_FALSE(requests[0].has_header("X-Smuggled"));
    EXPECT_EQ(requests[1].get_file_value("name").content, "云");
    EXPECT_EQ(requests[1].get_file_value("file").content, "\0\1"s);
    EXPECT_EQ(requests[1].get_file_value("file").filename, "图.png");
    EXPECT_EQ(requests[2].method, "POST");
}

TEST(HttpClient, KeepsConnectionsExceptForAPostThatMustNotArriveTwice) {
    const test::HttpListener server;
    base::HttpClient http;
    ASSERT_TRUE(http.Send({.url = server.Url()}).Ok());
    ASSERT_TRUE(http.Send({.method = HttpMethod::Post, .url = server.Url(), .repeatable = true}).Ok());
    ASSERT_TRUE(http.Send({.method = HttpMethod::Post, .url = server.Url()}).Ok());

    const auto requests = server.Requests();
    EXPECT_EQ(requests[1].remote_port, requests[0].remote_port);
    EXPECT_NE(requests[2].remote_port, requests[0].remote_port);
}

// Its connection could serve no later call that must not arrive twice, so it is not kept open for one.
TEST(HttpClient, ClosesTheConnectionOfACallThatMustNotArriveTwiceWhenItEnds) {
    const test::HttpListener server({}, std::make_unique<httplib::Server>(), 60s);
    base::HttpClient http;
    ASSERT_TRUE(http.Send({.url = server.Url()}).Ok());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(http.Send({.method = HttpMethod::Post, .url = server.Url()}).Ok());
        ASSERT_TRUE(http.Send({.method = HttpMethod::Put, .url = server.Url()}).Ok());
    }
    EXPECT_TRUE(test::WaitFor([&] { return server.OpenConnections() == 1; }, 10s))
        << server.OpenConnections() << " open";
    ASSERT_TRUE(http.Send({.url = server.Url()}).Ok());
    EXPECT_EQ(server.Requests().back().remote_port, server.Requests().front().remote_port) << "the GET's is kept";
}

TEST(HttpClient, FollowsRedirectsOnlyWhenAskedAndOnlyOnTheWeb) {
    const test::HttpListener server([](const httplib::Request& request, httplib::Response& reply) {
        if (request.has_param("to"))
            reply.set_redirect(request.get_param_value("to"));
        else
            reply.set_content("there", "text/plain");
    });
    base::HttpClient http;

    EXPECT_EQ(http.Send({.url = server.Url() + "/?to=/end"}).status, 302);
    const base::HttpReply followed = http.Send({.url = server.Url() + "/?to=/end", .followRedirects = true});
    EXPECT_EQ(followed.body, "there");
    EXPECT_EQ(followed.Header("Location"), "");

    for (const std::string& url : {server.Url() + "/?to=file:///C:/windows/win.ini", "file:///C:/windows/win.ini"s,
                                   server.Url().substr("http://"s.size()), ""s})
        EXPECT_EQ(http.Send({.url = url, .followRedirects = true}).error, HttpError::BadUrl) << url;
}

TEST(HttpClient, NeverHandsOutPartOfABody) {
    const test::HttpListener server([](const httplib::Request& request, httplib::Response& reply) {
        if (request.path == "/large")
            return reply.set_content(std::string(100'000, 'x'), "text/plain");
        reply.set_content_provider(10, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("half", 4);
            return false;
        });
    });
    base::HttpClient http;

    EXPECT_TRUE(http.Send({.url = server.Url() + "/large", .maxBodyBytes = 100'000}).Ok());
    const base::HttpReply large = http.Send({.url = server.Url() + "/large", .maxBodyBytes = 99'999});
    EXPECT_EQ(large.error, HttpError::TooLarge);
    EXPECT_EQ(large.body, "");
    const base::HttpReply cut = http.Send({.url = server.Url() + "/cut"});
    EXPECT_EQ(cut.error, HttpError::Broken);
    EXPECT_EQ(cut.body, "");
}

TEST(HttpClient, ASilentServerEndsInATimeOutOrAnAbortAndCountsAsReached) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future();
    const test::HttpListener server([&](const httplib::Request&, httplib::Response&) { released.wait(); });
    base::HttpClient http;

    std::stop_source stop;
    auto pending = std::async([&] { return http.Send({.url = server.Url(), .timeout = 1h}, stop.get_token()); });
    EXPECT_TRUE(test::WaitFor([&] { return !server.Requests().empty(); }));
    stop.request_stop();
    const base::HttpReply aborted = pending.get();
    EXPECT_EQ(aborted.error, HttpError::Aborted);
    EXPECT_TRUE(aborted.sent);

    EXPECT_FALSE(http.Send({.url = server.Url()}, stop.get_token()).sent);
    EXPECT_EQ(http.Send({.url = server.Url(), .timeout = 200ms}).error, HttpError::TimedOut);
    release.set_value();
}

TEST(HttpClient, NothingIsSentToADeadServer) {
    const base::HttpReply reply = base::HttpClient().Send({.method = HttpMethod::Post, .url = "http://127.0.0.1:1"});
    EXPECT_EQ(reply.error, HttpError::Unreachable);
    EXPECT_FALSE(reply.sent);
    EXPECT_NE(reply.errorText, "");
}

TEST(AnyCodePage, TlsTrustsTheCaFileOfTheSettingsAndChecksTheHostName) {
    const test::TempFolder folder;
    ASSERT_TRUE(base::WriteFileSafe(folder.File("证书.pem"), kCertificate));
    ASSERT_TRUE(base::WriteFileSafe(folder.File("key.pem"), kCertificateKey));
    const test::HttpListener server(
        {}, std::make_unique<httplib::SSLServer>(folder.File("证书.pem").c_str(), folder.File("key.pem").c_str()));
    const std::string port = std::to_string(server.Port());
    ASSERT_TRUE(
        base::WriteFileSafe(base::ProgramFolder() + base::kSettingsFileName,
                            base::FormatSettings({.environments = {{"3", {.caFile = folder.File("证书.pem")}}}})));
    base::HttpClient http;

    const base::HttpReply trusted = http.Send({.url = "https://127.0.0.1:" + port});
    EXPECT_TRUE(trusted.Ok()) << trusted.errorText;
    EXPECT_TRUE(base::HttpClient().Send({.url = "https://127.0.0.1:" + port}).Ok()) << "with the kept certificates";
    EXPECT_EQ(http.Send({.url = "https://localhost:" + port}).error, HttpError::Untrusted);

    base::AppSettings::instance().SetEnvironment(0);
    const base::HttpReply refused = http.Send({.url = "https://127.0.0.1:" + port});
    EXPECT_EQ(refused.error, HttpError::Untrusted);
    EXPECT_FALSE(refused.sent);
    EXPECT_EQ(server.Requests().size(), 2u);
}

// With a CA file, Windows' store is read only when a chain needs it, and it adds no trust of its own.
TEST(AnyCodePage, TlsBesidesTheCaFileTrustsNoMoreThanWindowsStoreDoes) {
    const test::TempFolder folder;
    ASSERT_TRUE(base::WriteFileSafe(folder.File("ca.pem"), kCertificate));
    ASSERT_TRUE(base::WriteFileSafe(folder.File("other.pem"), kOtherCertificate));
    ASSERT_TRUE(base::WriteFileSafe(folder.File("key.pem"), kOtherCertificateKey));
    const test::HttpListener server(
        {}, std::make_unique<httplib::SSLServer>(folder.File("other.pem").c_str(), folder.File("key.pem").c_str()));
    ASSERT_TRUE(
        base::WriteFileSafe(base::ProgramFolder() + base::kSettingsFileName,
                            base::FormatSettings({.environments = {{"3", {.caFile = folder.File("ca.pem")}}}})));

    for (int attempt = 0; attempt < 2; ++attempt) {
        const base::HttpReply refused =
            base::HttpClient().Send({.url = "https://127.0.0.1:" + std::to_string(server.Port())});
        EXPECT_EQ(refused.error, HttpError::Untrusted) << "attempt " << attempt;
        EXPECT_FALSE(refused.sent);
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpClient, CapsTheSendRateAndLetsProgressEndTheTransfer) {
    const test::HttpListener server;
    base::HttpClient http;
    const std::string body(256 * 1024, 'x');

    int64_t lastSent = 0;
    const auto start = std::chrono::steady_clock::now();
    const base::HttpReply capped = http.Send({.method = HttpMethod::Post,
                                              .url = server.Url(),
                                              .headers = {{"Content-Type", "application/octet-stream"}},
                                              .body = body,
                                              .maxSendBytesPerSecond = 512 * 1024,
                                              .onSendProgress = [&](int64_t sent, int64_t) {
                                                  lastSent = sent;
                                                  return true;
                                              }});
    EXPECT_TRUE(capped.Ok()) << capped.status;
    EXPECT_EQ(lastSent, std::ssize(body));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);

    const base::HttpReply ended = http.Send({.method = HttpMethod::Post,
                                             .url = server.Url(),
                                             .body = body,
                                             .maxSendBytesPerSecond = 64 * 1024,
                                             .onSendProgress = [](int64_t sent, int64_t) { return sent < 64 * 1024; }});
    EXPECT_EQ(ended.error, HttpError::Aborted);
}

TEST(HttpClient, CapsTheReceiveRateAsksForARangeAndHandsTheBodyOverAsItArrives) {
    // libcurl reads what has arrived in a burst of up to 1.6 MB before it starts to hold back.
    const std::string content(3 * 1024 * 1024, 'y');
    const test::HttpListener server([&](const httplib::Request&, httplib::Response& response) {
        response.set_content(content, "application/octet-stream");
    });
    base::HttpClient http;
    std::string received;
    const auto start = std::chrono::steady_clock::now();
    const base::HttpReply capped = http.Send({.url = server.Url(),
                                              .maxReceiveBytesPerSecond = 2 * 1024 * 1024,
                                              .rangeFrom = 1000,
                                              .onBody = [&](std::string_view piece) {
                                                  received += piece;
                                                  return true;
                                              }});
    EXPECT_EQ(capped.error, HttpError::None);
    EXPECT_EQ(capped.status, 206);
    EXPECT_EQ(received.size(), content.size() - 1000);
    EXPECT_TRUE(capped.body.empty());
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, 400ms);
    EXPECT_EQ(server.Requests().back().get_header_value("Range"), "bytes=1000-");

    const base::HttpReply whole = http.Send({.url = server.Url()});
    EXPECT_EQ(whole.status, 200);
    EXPECT_EQ(whole.body.size(), content.size());
    EXPECT_EQ(server.Requests().back().get_header_value("Range"), "");

    const base::HttpReply refused = http.Send({.url = server.Url(), .onBody = [](std::string_view) { return false; }});
    EXPECT_EQ(refused.error, HttpError::Refused);
}
