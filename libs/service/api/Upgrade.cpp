#include "service/api/Upgrade.h"

#include "service/Endpoints.h"

namespace api {

Request<MacSupport> RequestCheckSupportMac(const std::string& padCode) {
    return Request<MacSupport>(endpoint::kCheckSupportMac).Require(!padCode.empty()).Param("padCode", padCode);
}

Request<> RequestPreviewUp(const std::string& padCode) {
    return Request<>(endpoint::kPreviewUp).Require(!padCode.empty()).Param("padCode", padCode);
}

} // namespace api
