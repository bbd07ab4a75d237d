// Customer service: the temporary credentials of the log report, and the object store that takes the logs and
// checks each PUT's signature as the storage would.
#include "base/Crypto.h"
#include "base/ObjectSigning.h"
#include "base/OutsideInput.h"
#include "simulator/service/areas/Areas.h"

namespace sim {
namespace {

struct StoredObject {
    std::string key;
    int64_t size = 0;

    void Fields(auto& field) {
        field("key", key);
        field("size", size);
    }
};

struct ObjectStoreState {
    // By access key id.
    std::map<std::string, StoreCredentials> issued;
    std::vector<StoredObject> objects;
};

Answer StsToken(Call& call) {
    StoreCredentials credentials{"AK" + NewToken(), NewToken(), NewToken()};
    call.world.State<ObjectStoreState>().issued[credentials.accessKeyId] = credentials;
    return Answer::Ok(base::ToJson(credentials));
}

// The credential and the signature of an "Authorization" header.
std::pair<std::string, std::string> ReadAuthorisation(const std::string& header) {
    const auto member = [&](const char* name) {
        const size_t start = header.find(name);
        if (start == std::string::npos)
            return std::string();
        const size_t from = start + std::strlen(name);
        return header.substr(from, header.find(',', from) - from);
    };
    if (!header.starts_with(object_store::kScheme))
        return {};
    return {member("Credential="), member("Signature=")};
}

} // namespace

Routes SupportRoutes() {
    return {
        {Route::Post, "/tsr/config/post/stsToken", Route::SignedSession, StsToken},
    };
}

int PutObject(World& world, const httplib::Request& request) {
    constexpr int kRefused = 403;
    if (world.Knob<bool>("refusePuts"))
        return kRefused;
    ObjectStoreState& store = world.State<ObjectStoreState>();
    const auto [keyId, signature] = ReadAuthorisation(request.get_header_value("Authorization"));
    const auto issued = store.issued.find(keyId);
    if (issued == store.issued.end())
        return kRefused;
    const std::string token = request.get_header_value(object_store::kTokenHeader);
    const std::string digest = request.get_header_value(object_store::kContentHeader);
    const std::string path = base::UrlEncode(request.path, base::UrlPart::Path);
    const std::string canonical =
        object_store::CanonicalText(path, request.get_header_value(object_store::kDateHeader), digest, token);
    if (token != issued->second.sessionToken || digest != base::Sha256Hex(request.body) ||
        signature != object_store::Signature(issued->second.secretAccessKey, canonical))
        return kRefused;
    std::erase_if(store.objects, [&](const StoredObject& known) { return known.key == request.path; });
    store.objects.push_back({request.path, static_cast<int64_t>(request.body.size())});
    return 200;
}

Json::Value ListObjects(World& world) {
    return base::ToJson(world.State<ObjectStoreState>().objects);
}

} // namespace sim
