#include "service/api/Adverts.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/OutsideInput.h"
#include "base/Path.h"
#include "base/Text.h"
#include "base/TextFormat.h"
#include "service/DataManager.h"
#include "service/Endpoints.h"

#include <json/writer.h>

#include <algorithm>

namespace {

// What the picture decoder of the windows reads.
constexpr std::array<std::string_view, 5> kPictureExtensions{".png", ".jpg", ".jpeg", ".bmp", ".gif"};

// The statistics take the whole response as the user's label, indented as the service's own tools write it.
std::string StyledText(const Json::Value& response) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "   ";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, response);
}

// The link comes as a JSON text, or from some versions of the service as the object itself.
void ReadLink(const Json::Value& link, AdInfo& advert) {
    std::optional<Json::Value> object = link;
    if (link.isString())
        object = base::ParseJson(link.asString());
    if (!object)
        return;
    advert.linkType = base::JsonField<std::string>(*object, "linkType");
    advert.webLink = base::JsonField<std::string>(*object, "webLink");
}

void DownloadPictures(std::vector<AdInfo>& adverts) {
    for (AdInfo& advert : adverts) {
        if (advert.picturePath.empty() || !base::IsWebUrl(advert.sevenPictureUrl))
            continue;
        const Reply<Picture> picture =
            Request<Picture>(endpoint::kAdPicture).Url(advert.sevenPictureUrl).WithoutStore().Run();
        advert.pictureStored =
            picture.Ok() && !picture->bytes.empty() && base::WriteFileSafe(advert.picturePath, picture->bytes);
        if (!advert.pictureStored)
            TS_LOG_WARNING("the picture of advert %d was not stored (%d)", advert.pictureId, picture.code);
    }
}

} // namespace

std::optional<AdList> AdList::Parse(const Json::Value& response) {
    if (!response.isArray() && !response.isNull())
        return std::nullopt;
    AdList list;
    const std::string label = StyledText(response);
    for (const Json::Value& entry : response) {
        AdInfo advert;
        if (!base::ReadJson(entry, advert))
            continue;
        ReadLink(base::JsonMember(entry, "linkParametersJson"), advert);
        advert.picturePath = api::AdPicturePath(advert.sevenPictureUrl);
        advert.userLabel = label;
        list.adverts.push_back(std::move(advert));
    }
    return list;
}

namespace api {

const char* AdModuleCode(AdPlace place) {
    constexpr std::array kCodes{"IPH_YD", "IPHY_YD", "HOME_POPUP"};
    return kCodes[static_cast<size_t>(place)];
}

std::string AdPicturePath(const std::string& pictureUrl) {
    std::string name = util::StringU::GetFileNameFromPath(pictureUrl.substr(0, pictureUrl.find_first_of("?#")));
    // The window kit reads a picture's name with quotes in it as a description of a picture.
    std::ranges::replace(name, '\'', '_');
    const size_t dot = name.rfind('.');
    if (dot == 0 || dot == name.npos || std::ranges::count(kPictureExtensions, base::ToLower(name.substr(dot))) == 0)
        return {};
    const std::string folder = util::Path::GetAdPath();
    return folder.empty() ? folder : folder + name;
}

Request<AdList> RequestHomeAd(AdPlace place) {
    // The pictures are downloaded on the same thread, which nobody else waits for. Meanwhile the user may leave, and
    // the next one must not find these adverts.
    const SessionMark asked;
    return Request<AdList>(endpoint::kHomeAd)
        .Param("moduleCode", AdModuleCode(place))
        .OnPool(ServicePool::Background)
        .Store([place, asked](const AdList& list) {
            std::vector<AdInfo> adverts = list.adverts;
            DownloadPictures(adverts);
            if (asked.StillCurrent())
                CDataManager::instance().Data()->adverts[place] = std::move(adverts);
        });
}

bool HasAdPicture(AdPlace place) {
    const auto data = CDataManager::instance().Data();
    const auto found = data->adverts.find(place);
    return found != data->adverts.end() && std::ranges::any_of(found->second, &AdInfo::pictureStored);
}

std::string LoadingAdPicture(int screenDirect) {
    if (screenDirect < 0 || screenDirect >= static_cast<int>(kAdPlaces.size()))
        return {};
    const auto data = CDataManager::instance().Data();
    const auto found = data->adverts.find(static_cast<AdPlace>(screenDirect));
    if (found == data->adverts.end() || found->second.empty() || !found->second.front().pictureStored)
        return {};
    return found->second.front().picturePath;
}

} // namespace api
