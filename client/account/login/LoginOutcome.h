// What the replies of a login mean. Plain functions; any thread.
#pragma once

#include "service/ServiceResult.h"

#include <optional>
#include <string>
#include <string_view>

enum class LoginOutcome {
    LoggedIn,
    // An expired session, maintenance or a forced update, which the current page announces.
    LeftToPage,
    // The first request failed, or brought nothing to sign the password with.
    KeyRefused,
    KeyMissing,
    // The service wants an SMS code before it trusts this computer.
    NewDevice,
    // A picture code is needed, or the typed one was wrong.
    PictureCode,
    // This client is too old; the reply names the version to install.
    ForcedUpdate,
    VersionCheck,
    Refused,
};

struct UpdateOffer {
    bool updateMust = false;
    std::string updateUrl;
    std::string versionCode;
    std::string versionDesc;

    void Fields(auto& field) {
        field("updateMust", updateMust);
        field("updateUrl", updateUrl);
        field("versionCode", versionCode);
        field("versionDesc", versionDesc);
    }
};

// Of the request that checks the credentials.
LoginOutcome ClassifyLoginReply(const ServiceResult& reply);

// From a reply whose outcome is ForcedUpdate or VersionCheck; nothing when the offer is not in it.
std::optional<UpdateOffer> ReadUpdateOffer(LoginOutcome outcome, std::string_view replyText);

// For the outcomes KeyRefused and KeyMissing.
std::string DescribeKeyFailure(const ServiceResult& reply);

// Ends the service's message with an exclamation mark unless it has one.
std::string Exclaim(std::string message);
