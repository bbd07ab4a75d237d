#include "service/api/Home.h"

#include "service/Endpoints.h"

namespace api {

Request<UserProtocolList> RequestCheckUserProtocol() {
    return Request<UserProtocolList>(endpoint::kCheckUserProtocol);
}

Request<CloudDiskEntrance> RequestPanEntrance() {
    return Request<CloudDiskEntrance>(endpoint::kPanEntrance);
}

Request<SpeedFreePackageInfo> RequestFindFreeAccelerator() {
    return Request<SpeedFreePackageInfo>(endpoint::kFindFreeAccelerator);
}

Request<> RequestCustomerServiceAddress() {
    return Request<>(endpoint::kCustomerServiceAddress);
}

} // namespace api
