#include "simulator/service/Wire.h"

#include "base/BinaryText.h"
#include "base/Text.h"
#include "simulator/service/World.h"

namespace sim {
namespace {

constexpr size_t kAesSize = base::kAesBlockSize;

std::shared_future<base::RsaKey> MakeKey() {
    return std::async(std::launch::async, [] { return base::RsaKey::Generate().value(); });
}

// Not httplib's parser, which drops what stands after a second "=".
httplib::Params ParseQuery(std::string_view query) {
    httplib::Params params;
    const auto decode = [](const std::string& text) {
        std::string plain;
        for (size_t i = 0; i < text.size(); ++i) {
            const auto byte = text[i] == '%' ? base::FromHex(text.substr(i + 1, 2)) : std::nullopt;
            plain += byte ? *byte : std::string(1, text[i] == '+' ? ' ' : text[i]);
            i += byte ? 2 : 0;
        }
        return plain;
    };
    for (const std::string& pair : util::StringU::Split(query, "&")) {
        const size_t equals = std::min(pair.find('='), pair.size());
        params.emplace(decode(pair.substr(0, equals)), decode(pair.substr(std::min(equals + 1, pair.size()))));
    }
    return params;
}

std::string ValueOf(const httplib::Params& params, const char* name) {
    const auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
}

} // namespace

Wire::Wire(std::optional<base::RsaKey> signingKey) : m_serviceKey(MakeKey()) {
    if (!signingKey) {
        m_signingKey = MakeKey();
        return;
    }
    std::promise<base::RsaKey> given;
    given.set_value(std::move(*signingKey));
    m_signingKey = given.get_future().share();
}

Json::Value Wire::SwapKeys(const std::string& clientPem) {
    const auto clientKey = base::RsaKey::FromPem(clientPem);
    if (!clientKey)
        return {};
    const std::string keyId = NewToken();
    m_clients.Set(keyId, *clientKey);
    return base::JsonObject({{"keyId", keyId}, {"publicKey", m_serviceKey.get().PublicPem()}});
}

OpenedRequest Wire::Open(const httplib::Request& request, const std::string& body,
                         const httplib::Params& fields) const {
    const bool isJson = request.get_header_value("Content-Type").starts_with("application/json");
    const size_t query = request.target.find('?');
    std::string text = request.method == "GET" && query != std::string::npos ? request.target.substr(query + 1) : body;

    OpenedRequest opened;
    if (request.has_header("X-Wrapped-Key")) {
        const std::string cipher =
            isJson ? base::JsonField<std::string>(base::ParseJson(text).value_or(Json::Value()), "encryptData")
                   : ValueOf(ParseQuery(text), "encryptData");
        auto clientKey = m_clients.Find(request.get_header_value("X-Key-Id"));
        auto plain = clientKey ? Decrypt(request, cipher) : std::nullopt;
        if (!plain)
            return {.staleKey = true};
        opened.clientKey = std::move(clientKey);
        text = std::move(*plain);
    }

    httplib::Params params = ParseQuery(isJson ? request.get_header_value("X-Params") : text);
    params.insert(fields.begin(), fields.end());
    opened.signature = Verify(params);
    if (isJson) {
        if (auto document = base::ParseJson(text); document && document->isObject())
            opened.params = std::move(*document);
        if (opened.signature == OpenedRequest::Signature::Right &&
            ValueOf(params, "bodyDigest") != util::algorithm::CalcStringMD5(text))
            opened.signature = OpenedRequest::Signature::Wrong;
    }
    for (const auto& [name, value] : params)
        opened.params[name] = value;
    return opened;
}

void Wire::Seal(httplib::Response& response, const base::RsaKey& clientKey) {
    const std::string key = base::RandomBytes(kAesSize);
    const std::string iv = base::RandomBytes(kAesSize);
    response.set_header("X-Wrapped-Key", CommonUtil::Base64Encode(clientKey.Encrypt(key + iv).value()));
    response.body = CommonUtil::Base64Encode(base::AesEncrypt(key, iv, response.body).value());
}

std::optional<std::string> Wire::Decrypt(const httplib::Request& request, const std::string& base64) const {
    const std::string wrapped = CommonUtil::Base64Decode(request.get_header_value("X-Wrapped-Key")).value_or("");
    const std::string secret = m_serviceKey.get().Decrypt(wrapped).value_or("");
    if (secret.size() != 2 * kAesSize)
        return std::nullopt;
    return base::AesDecrypt(secret.substr(0, kAesSize), secret.substr(kAesSize),
                            CommonUtil::Base64Decode(base64).value_or(""));
}

OpenedRequest::Signature Wire::Verify(const httplib::Params& params) const {
    if (!params.contains("cliSign"))
        return OpenedRequest::Signature::Missing;
    std::vector<std::string> pairs;
    for (const auto& [name, value] : params) {
        if (name != "cliSign")
            pairs.push_back(name + '=' + value);
    }
    const std::string signature = base::FromHex(ValueOf(params, "cliSign")).value_or("");
    return m_signingKey.get().VerifyMd5(base::Join(pairs, "&"), signature) ? OpenedRequest::Signature::Right
                                                                           : OpenedRequest::Signature::Wrong;
}

} // namespace sim
