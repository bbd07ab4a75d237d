// The requests that the client sends before anybody has logged in.
#pragma once

#include "service/DomainFailOver.h"
#include "service/Request.h"
#include "service/api/StartupRecords.h"

namespace api {

// Puts the rule into force.
Request<DomainRule> RequestDomainRule();
// Also tells the service about this installation.
Request<VersionInfo> RequestCheckNewVersion();
Request<std::vector<PlatformGrades>> RequestPadGrades();
// Tells the service that the login page's advert slot is shown; the reply has no reader.
Request<> RequestLoginAd();

} // namespace api
