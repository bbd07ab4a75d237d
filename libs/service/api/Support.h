// The request behind the log report: temporary credentials for the object storage. They are secrets: never log them.
#pragma once

#include "base/ObjectSigning.h"
#include "service/Request.h"

namespace api {

Request<StoreCredentials> RequestStsToken();

} // namespace api
