#include "service/api/Support.h"

#include "service/Endpoints.h"

namespace api {

Request<StoreCredentials> RequestStsToken() {
    return Request<StoreCredentials>(endpoint::kStsToken);
}

} // namespace api
