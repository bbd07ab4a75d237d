// The requests of the personal centre: profile, password, e-mail address and phone number. Each success that changes
// the account also changes the user record.
#pragma once

#include "service/Request.h"

// What api::RequestPictureCode asks a picture for, in the personal centre.
namespace picture_type {

constexpr int kUnbindEmail = 6;
constexpr int kBindEmail = 8;
constexpr int kBeforeRebind = 15;
constexpr int kAfterRebind = 16;

} // namespace picture_type

namespace api {

// The largest head picture that the service takes, and what the user is told of a larger one.
inline constexpr size_t kMaxHeadPictureBytes = size_t{1} << 20;
inline constexpr char kHeadPictureTooLarge[] = "头像不能大于1M!";

// `picture` holds the bytes of a new head picture, or nothing to keep the present one.
struct ProfileChange {
    std::string nickName;
    std::optional<std::string> picture;
    std::string pictureName;
};
Request<> RequestUpdateUserData(const ProfileChange& change);

Request<> RequestUpdatePassword(const std::string& oldPassword, const std::string& newPassword);
// For an account that has none yet.
Request<> RequestSupplementPassword(const std::string& password);

// Mails a code to the address that is to be bound.
Request<> RequestBindEmailCode(const std::string& email, const std::string& pictureCode);
Request<> RequestBindEmail(const std::string& email, const std::string& mailCode);
// Mails a code to the bound address.
Request<> RequestUnbindEmailCode(const std::string& pictureCode);
// With the code of the SMS or of the mail.
Request<> RequestUnbindEmail(const std::string& code);

// Whether this account may move to another number now.
Request<> RequestCheckRebindPhone();
// The first step proves the present number.
Request<> RequestVerifyCurrentPhone(const std::string& phone, const std::string& smsCode);
// The second moves the account to the new number, and ends the session.
Request<> RequestRebindPhone(const std::string& newPhone, const std::string& smsCode);

} // namespace api
