#include "service/api/Grants.h"

#include "base/SysInfo.h"
#include "service/DataManager.h"
#include "service/Endpoints.h"
#include "service/PadPrepareThread.h"

namespace api {
namespace {

constexpr int kPageSize = 800;

template <class Built>
Built& WithTerms(Built& request, const GrantTerms& terms) {
    request.Require(terms.userPadId > 0 && terms.days > 0)
        .Param("userPadId", terms.userPadId)
        .Param("grantOperate", terms.controllable ? "1" : "0")
        .Param("grantDays", terms.days);
    return request;
}

} // namespace

Request<GrantList> RequestGrantList(GrantListKind kind) {
    return Request<GrantList>(endpoint::kFindGrantList)
        .Param("userId", CDataManager::instance().GetUserInfo().userId)
        .Param("padGrantType", static_cast<int>(kind))
        .Param("pageSize", kPageSize)
        .Param("nextCursor", "")
        .Param("supportPadGrades", PadPrepareThread::instance().GetAndroidRemotePadGrades());
}

Request<> RequestRedeemGrantCode(const std::string& code, const std::string& pictureCode) {
    Request<> request(endpoint::kGrantAuthorization);
    request.Require(!code.empty()).Param("grantWay", "2").Param("grantCode", code);
    if (!pictureCode.empty()) {
        request.Param("uuid", util::CSysInfo::instance().GetUuid())
            .Param("verifyCodeStyle", "1")
            .Param("verificationCode", pictureCode);
    }
    return request;
}

Request<> RequestGrantToAccount(const GrantTerms& terms, const std::string& account) {
    Request<> request(endpoint::kGrantAuthorization);
    request.Param("grantWay", "1");
    return WithTerms(request, terms).Require(!account.empty()).Param("granteeAccount", account);
}

Request<> RequestGrantCode(const GrantTerms& terms) {
    Request<> request(endpoint::kGenerateAuthCode);
    return WithTerms(request, terms);
}

Request<GrantDetail> RequestGrantInfo(int userPadId) {
    return Request<GrantDetail>(endpoint::kFindGrantInfo).Require(userPadId > 0).Param("userPadId", userPadId);
}

Request<> RequestCancelGrant(int userPadId, const GrantDetail& grant) {
    const int padType = grant.grantInfo.grantPadType < 1 ? 1 : grant.grantInfo.grantPadType;
    return Request<>(endpoint::kCancelPadGrant)
        .Require(userPadId > 0)
        .Param("userPadId", userPadId)
        .Param("grantRelationType", grant.grantRelationType)
        .Param("grantPadType", padType);
}

} // namespace api
