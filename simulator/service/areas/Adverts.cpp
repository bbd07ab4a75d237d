#include "simulator/service/areas/Areas.h"

#include <windows.h>

#include <cctype>

namespace sim {
namespace {

using base::JsonObject;

struct Advert {
    const char* moduleCode;
    int pictureId;
    const char* pictureName;
    // Files under /ad/.
    const char* picture;
    const char* headerPicture;
    // On the web server.
    const char* page;
    int buyBtnStatus;
};

// One for each place: the loading screens of an iPhone upright and on its side, and the home pop-up.
constexpr Advert kAdverts[] = {
    {"IPH_YD", 301, "iPhone 云手机竖屏加载", "loading-portrait.png", "", "", 0},
    {"IPHY_YD", 302, "iPhone 云手机横屏加载", "loading-landscape.png", "", "", 0},
    {"HOME_POPUP", 201, "新用户首月五折", "popup.png", "header.png", "/activity/new-user.html", 1},
};

// The pictures are drawn at build time into the program's resources, named after their files.
std::string ResourceBytes(std::string_view file) {
    std::wstring name = L"ADVERT_";
    for (const char c : file.substr(0, file.find('.')))
        name += c == '-' ? L'_' : static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(c)));
    HRSRC found = FindResourceW(nullptr, name.c_str(), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    return bytes ? std::string(static_cast<const char*>(bytes), SizeofResource(nullptr, found)) : std::string();
}

Json::Value Describe(const Call& call, const Advert& advert) {
    const std::string pictures = call.addresses.service + "/ad/";
    const std::string page = *advert.page ? call.addresses.web + advert.page : std::string();
    return JsonObject({{"reorder", 1},
                       {"playTime", 3},
                       {"pictureId", advert.pictureId},
                       {"pictureName", advert.pictureName},
                       {"moduleCode", advert.moduleCode},
                       {"sevenPictureUrl", pictures + advert.picture},
                       {"sixSixPictureUrl", *advert.headerPicture ? pictures + advert.headerPicture : std::string()},
                       {"linkParametersJson", base::WriteJson(JsonObject({{"linkType", "1"}, {"webLink", page}}))},
                       {"buyBtnStatus", advert.buyBtnStatus}});
}

// Only accounts that are shown adverts get any.
Answer Adverts(Call& call) {
    const std::string moduleCode = call.Param("moduleCode");
    if (moduleCode.empty())
        return Answer::Error(kBadParameter, "参数错误");
    Json::Value list(Json::arrayValue);
    for (const Advert& advert : kAdverts) {
        if (call.user->adverts && moduleCode == advert.moduleCode)
            list.append(Describe(call, advert));
    }
    return Answer::Ok(list);
}

Answer Picture(Call& call) {
    std::string bytes = ResourceBytes(call.http.path.substr(call.http.path.rfind('/') + 1));
    if (bytes.empty())
        return {.code = kBadParameter, .message = "图片不存在", .status = 404};
    return Answer::File("image/png", [bytes = std::move(bytes)] { return bytes; });
}

} // namespace

Routes AdvertRoutes() {
    return {
        {Route::Post, "/tsr/resource/post/ad", Route::SignedSession, Adverts},
        {Route::Get, "/ad/popup.png", Route::Nothing, Picture},
        {Route::Get, "/ad/header.png", Route::Nothing, Picture},
        {Route::Get, "/ad/loading-portrait.png", Route::Nothing, Picture},
        {Route::Get, "/ad/loading-landscape.png", Route::Nothing, Picture},
    };
}

} // namespace sim
