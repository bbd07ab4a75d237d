// The adverts of the service: the home pop-up with the header's button, and the pictures of a loading play window.
// Any thread.
#pragma once

#include "service/MemberData.h"
#include "service/Request.h"

#include <array>

// The adverts of one place, in the service's order. Those who show one pick the lowest `reorder` themselves.
struct AdList {
    std::vector<AdInfo> adverts;

    // An empty or null response is a place without adverts.
    static std::optional<AdList> Parse(const Json::Value& response);
};

namespace api {

inline constexpr std::array kAdPlaces{AdPlace::FirstGuide, AdPlace::SecondGuide, AdPlace::HomePopup};

// The service's name for the place.
const char* AdModuleCode(AdPlace place);

// The file in the advert folder that keeps the picture at this address: its name, without the query, made safe,
// and only for the kinds of picture that the windows can show, so that no address can reach outside the folder or
// put anything but a picture in it. Empty when there is no such name.
std::string AdPicturePath(const std::string& pictureUrl);

// Request 28 for one place. Once the large pictures have been downloaded, the place's adverts go into
// AccountData::adverts, each with `pictureStored` as its download went.
Request<AdList> RequestHomeAd(AdPlace place);

// Whether any advert of the place has its picture stored.
bool HasAdPicture(AdPlace place);

// The picture that a loading play window of this screen direction shows: the stored one of the first advert that
// the service listed for the place with that number. Empty for none.
std::string LoadingAdPicture(int screenDirect);

} // namespace api
