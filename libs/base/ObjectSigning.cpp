#include "base/ObjectSigning.h"

#include "base/BinaryText.h"
#include "base/Crypto.h"
#include "base/Text.h"

namespace object_store {

std::string CanonicalText(std::string_view path, std::string_view date, std::string_view contentSha256,
                          std::string_view token) {
    return base::Join({"PUT", std::string(path), std::string(date), std::string(contentSha256), std::string(token)},
                      "\n");
}

std::string Signature(std::string_view secret, std::string_view canonical) {
    return base::ToHex(base::HmacSha256(secret, canonical));
}

} // namespace object_store
