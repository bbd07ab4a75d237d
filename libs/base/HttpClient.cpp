#include "base/HttpClient.h"

#include "base/AppSettings.h"
#include "base/Files.h"
#include "base/OpenSslThread.h"
#include "base/OutsideInput.h"
#include "base/Owned.h"
#include "base/Text.h"
#include "base/WindowsRoots.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <array>

namespace base {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kPollMs = 1000;
// With libcurl's own 64 KiB, a large body leaves through Wine's sockets at a crawl.
constexpr long kUploadBuffer = 2 * 1024 * 1024;
// A body streamed to its caller (a download into a file) is read in large pieces: every read of a socket costs round
// trips to the system, and libcurl's own piece of 16 KB makes a 100 MB file some six thousand reads. Under a receive
// cap the pieces stay libcurl's: it reads up to a hundred of them before it holds back, so that larger ones would let
// the first seconds run far past the cap.
constexpr long kStreamedReceiveBuffer = 1024 * 1024;

HttpError Classify(CURLcode code) {
    switch (code) {
    case CURLE_OK:
        return HttpError::None;
    case CURLE_ABORTED_BY_CALLBACK:
        return HttpError::Aborted;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return HttpError::BadUrl;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
        return HttpError::Unreachable;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return HttpError::Untrusted;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpError::TimedOut;
    case CURLE_WRITE_ERROR: // the body's bound is the only reason for refusing data
        return HttpError::TooLarge;
    default:
        return HttpError::Broken;
    }
}

using Trust = std::shared_ptr<X509_STORE>;

// The trusted certificates, by CA file. libcurl would import Windows' store anew for every connection, which takes far
// longer than the handshake; so the store that it filled for the first one serves all others.
class TrustCache {
public:
    // Never destroyed: transfers may run while other statics go.
    static TrustCache& instance() {
        static union Immortal {
            Immortal() : cache() {}
            ~Immortal() {}
            TrustCache cache;
        } holder;
        return holder.cache;
    }

    Trust Find(const std::string& caFile) { return (*m_stores.Lock())[caFile]; }
    void Keep(const std::string& caFile, Trust store) { (*m_stores.Lock())[caFile] = std::move(store); }

private:
    Guarded<std::map<std::string, Trust>> m_stores;
};

// One request with everything that libcurl points at while it runs.
class Transfer {
public:
    explicit Transfer(const HttpCall& call)
        : m_call(call), m_caFile(call.caFile.empty() ? AppSettings::instance().Server().caFile : call.caFile) {
        Set(CURLOPT_URL, call.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, long{call.followRedirects});
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(call.timeout.count()));
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(call.connectTimeout.count()));
        Set(CURLOPT_TCP_KEEPALIVE, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // or an abort waits for a name lookup to end
        Set(CURLOPT_ERRORBUFFER, m_errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
        if (call.onBody && call.maxReceiveBytesPerSecond <= 0)
            Set(CURLOPT_BUFFERSIZE, kStreamedReceiveBuffer);
        Set(CURLOPT_PREREQFUNCTION, &OnConnected);
        Set(CURLOPT_PREREQDATA, this);
        SetTrust();
        SetHeaders();
        if (call.maxSendBytesPerSecond > 0)
            Set(CURLOPT_MAX_SEND_SPEED_LARGE, static_cast<curl_off_t>(call.maxSendBytesPerSecond));
        if (call.maxReceiveBytesPerSecond > 0)
            Set(CURLOPT_MAX_RECV_SPEED_LARGE, static_cast<curl_off_t>(call.maxReceiveBytesPerSecond));
        if (call.onSendProgress) {
            Set(CURLOPT_NOPROGRESS, 0L);
            Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
            Set(CURLOPT_XFERINFODATA, this);
        }
        if (call.method == HttpMethod::Post)
            SetBody();
        if (call.method == HttpMethod::Put)
            SetPutBody();
    }

    CURL* Handle() const { return m_easy.get(); }

    HttpReply Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        m_reply.status = status;
        m_reply.curlCode = code;
        m_reply.error = code == CURLE_WRITE_ERROR && m_bodyRefused ? HttpError::Refused : Classify(code);
        if (code != CURLE_OK) {
            m_reply.errorText = m_errorText[0] ? m_errorText.data() : curl_easy_strerror(code);
            m_reply.body.clear();
        }
        constexpr int kLastReply = -1;
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(Handle(), CURLH_HEADER, kLastReply, header)) != nullptr;)
            m_reply.headers[ToLower(header->name)] = header->value;
        return std::move(m_reply);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Handle(), option, value);
    }

    // Windows' store besides the CA file. With a file, the store is read only for a chain that the file does not
    // vouch for (see WindowsRoots.h).
    void SetTrust() {
        if (!m_knownTrust && !m_hasCaFile)
            Set(CURLOPT_SSL_OPTIONS, long{CURLSSLOPT_NATIVE_CA});
        if (m_hasCaFile)
            Set(CURLOPT_CAINFO, m_caFile.c_str());
        Set(CURLOPT_SSL_CTX_FUNCTION, &OnTlsContext);
        Set(CURLOPT_SSL_CTX_DATA, this);
    }

    void SetHeaders() {
        AddHeader("Expect:"); // no round trip for "100 Continue"
        if (m_call.rangeFrom >= 0)
            AddHeader("Range: bytes=" + std::to_string(m_call.rangeFrom) + "-");
        for (const auto& [name, value] : m_call.headers) {
            std::string line = name + ": " + value;
            std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
            AddHeader(line);
        }
        Set(CURLOPT_HTTPHEADER, m_headers.get());
    }

    void AddHeader(const std::string& line) { m_headers.reset(curl_slist_append(m_headers.release(), line.c_str())); }

    // A call that takes a connection of its own closes it when it ends, rather than leave it open in the cache for a
    // later call that may never come.
    void SetFreshConnection() {
        Set(CURLOPT_FRESH_CONNECT, long{!m_call.repeatable});
        Set(CURLOPT_FORBID_REUSE, long{!m_call.repeatable});
    }

    void SetBody() {
        SetFreshConnection();
        Set(CURLOPT_UPLOAD_BUFFERSIZE, kUploadBuffer);

        if (m_call.form.empty()) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_call.body.size()));
            Set(CURLOPT_POSTFIELDS, m_call.body.data());
            return;
        }
        m_form.reset(curl_mime_init(Handle()));
        for (const HttpFormPart& field : m_call.form) {
            curl_mimepart* part = curl_mime_addpart(m_form.get());
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.data.data(), field.data.size());
            if (!field.fileName.empty())
                curl_mime_filename(part, field.fileName.c_str());
            if (!field.contentType.empty())
                curl_mime_type(part, field.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, m_form.get());
    }

    void SetPutBody() {
        SetFreshConnection();
        Set(CURLOPT_CUSTOMREQUEST, "PUT");
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_call.body.size()));
        Set(CURLOPT_POSTFIELDS, m_call.body.data());
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        if (self.m_call.onBody) {
            if (self.m_call.onBody(std::string_view(data, size)))
                return size;
            self.m_bodyRefused = true;
            return CURL_WRITEFUNC_ERROR;
        }
        if (size > self.m_call.maxBodyBytes - self.m_reply.body.size())
            return CURL_WRITEFUNC_ERROR;
        self.m_reply.body.append(data, size);
        return size;
    }

    static int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t total, curl_off_t sent) {
        const auto& self = *static_cast<Transfer*>(context);
        return self.m_call.onSendProgress(sent, total) ? 0 : 1;
    }

    // Runs when the connection, TLS included, stands and the request's first byte is about to leave.
    static int OnConnected(void* context, char*, char*, int, int) {
        auto& self = *static_cast<Transfer*>(context);
        self.m_reply.sent = true;
        if (self.m_newTrust)
            TrustCache::instance().Keep(self.m_caFile, std::move(self.m_newTrust));
        return CURL_PREREQFUNC_OK;
    }

    // Runs before libcurl fills the new connection's store.
    static CURLcode OnTlsContext(CURL*, void* tlsContext, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        auto* const tls = static_cast<SSL_CTX*>(tlsContext);
        if (self.m_knownTrust) {
            SSL_CTX_set1_cert_store(tls, self.m_knownTrust.get());
            return CURLE_OK;
        }
        X509_STORE* const store = SSL_CTX_get_cert_store(tls);
        if (self.m_hasCaFile && !AddWindowsRoots(store))
            return CURLE_SSL_CERTPROBLEM;
        if (X509_STORE_up_ref(store) == 1)
            self.m_newTrust.reset(store, X509_STORE_free);
        return CURLE_OK;
    }

    const HttpCall& m_call;
    const std::string m_caFile;
    const bool m_hasCaFile = FileExists(m_caFile);
    const Trust m_knownTrust = TrustCache::instance().Find(m_caFile);
    Trust m_newTrust;
    HttpReply m_reply;
    bool m_bodyRefused = false;
    std::array<char, CURL_ERROR_SIZE> m_errorText{};
    Owned<curl_slist, curl_slist_free_all> m_headers;
    Owned<curl_mime, curl_mime_free> m_form;
    Owned<CURL, curl_easy_cleanup> m_easy{curl_easy_init()};
};

CURLcode Run(CURLM* multi, const std::stop_token& stop) {
    const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
    while (!stop.stop_requested()) {
        int count = 0;
        if (curl_multi_perform(multi, &count) != CURLM_OK)
            return CURLE_FAILED_INIT;
        if (const CURLMsg* done = curl_multi_info_read(multi, &count))
            return done->data.result;
        if (curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr) != CURLM_OK)
            return CURLE_FAILED_INIT;
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

} // namespace

std::string HttpReply::Header(const std::string& name) const {
    const auto found = headers.find(ToLower(name));
    return found != headers.end() ? found->second : std::string();
}

struct HttpClient::Connections {
    Connections() {
        // Never undone: other clients may be at work until the process ends.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
    }

    Owned<CURLM, curl_multi_cleanup> multi;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::Close() {
    m_connections.reset();
}

HttpReply HttpClient::Send(const HttpCall& call, const std::stop_token& stop) {
    ReleaseOpenSslAtThreadEnd();
    if (!m_connections)
        m_connections = std::make_unique<Connections>();
    CURLM* multi = m_connections->multi.get();

    Transfer transfer(call);
    // libcurl would guess a scheme for an address without one.
    if (!IsWebUrl(call.url))
        return transfer.Finish(CURLE_UNSUPPORTED_PROTOCOL);
    if (curl_multi_add_handle(multi, transfer.Handle()) != CURLM_OK)
        return transfer.Finish(CURLE_FAILED_INIT);
    const CURLcode code = Run(multi, stop);
    curl_multi_remove_handle(multi, transfer.Handle());
    return transfer.Finish(code);
}

} // namespace base
