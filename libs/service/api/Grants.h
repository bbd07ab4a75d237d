// The requests that grant the user's devices to other accounts, list those grants, redeem a code and cancel.
#pragma once

#include "service/Request.h"
#include "service/api/GrantRecords.h"

// What api::RequestPictureCode asks a picture for, before a code is redeemed.
namespace picture_type {

constexpr int kRedeemGrant = 10;

} // namespace picture_type

namespace api {

// The service answers this when it wants a picture code first.
inline constexpr int kGrantNeedsPictureCode = 1102057;
// Request 121 for a device that has no grant.
inline constexpr int kNotGranted = 1106164;

enum class GrantListKind { Given = 1, Received = 2 };

// At most one page, as long as the service allows.
Request<GrantList> RequestGrantList(GrantListKind kind);
// An empty picture code is not sent.
Request<> RequestRedeemGrantCode(const std::string& code, const std::string& pictureCode);

struct GrantTerms {
    int userPadId = 0;
    bool controllable = true;
    int days = 0;
};
Request<> RequestGrantToAccount(const GrantTerms& terms, const std::string& account);
Request<> RequestGrantCode(const GrantTerms& terms);
Request<GrantDetail> RequestGrantInfo(int userPadId);
Request<> RequestCancelGrant(int userPadId, const GrantDetail& grant);

} // namespace api
