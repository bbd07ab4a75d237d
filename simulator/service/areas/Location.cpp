#include "simulator/service/areas/Areas.h"

namespace sim {
namespace {

using base::JsonObject;

// Each user's favourite places, in the order in which they were saved.
struct Favourites {
    std::map<int64_t, std::vector<Json::Value>> byUser;
    int lastId = 0;
};

std::vector<Json::Value>& FavouritesOf(Call& call) {
    return call.world.State<Favourites>().byUser[call.user->userId];
}

Json::Value* FindFavourite(Call& call) {
    const int id = call.Number("collectId", -1);
    for (Json::Value& place : FavouritesOf(call)) {
        if (place["collectId"].asInt() == id)
            return &place;
    }
    return nullptr;
}

Answer NoSuchFavourite() {
    return Answer::Error(kBadParameter, "收藏地址不存在");
}

Answer List(Call& call) {
    Json::Value list(Json::arrayValue);
    for (const Json::Value& place : FavouritesOf(call))
        list.append(place);
    return Answer::Ok(JsonObject({{"list", list}, {"total", list.size()}}));
}

Answer Save(Call& call) {
    bool valid = true;
    const auto coordinate = [&](const char* name) {
        const auto value = base::ParseNumber<double>(call.Param(name));
        valid = valid && value.has_value();
        return value.value_or(0);
    };
    const double longitude = coordinate("longitude");
    const double latitude = coordinate("latitude");
    if (!valid || call.Param("accessToken").empty())
        return Answer::Error(kBadParameter, "参数错误");
    const int id = ++call.world.State<Favourites>().lastId;
    FavouritesOf(call).push_back(JsonObject({{"userId", call.user->userId},
                                             {"collectId", id},
                                             {"longitude", longitude},
                                             {"latitude", latitude},
                                             {"alias", call.Param("alias")}}));
    return Answer::Ok(JsonObject({{"Id", std::to_string(id)}}));
}

Answer Rename(Call& call) {
    Json::Value* place = FindFavourite(call);
    if (!place)
        return NoSuchFavourite();
    (*place)["alias"] = call.Param("alias");
    return Answer::Ok(JsonObject({{"result", "1"}}));
}

Answer Delete(Call& call) {
    const Json::Value* place = FindFavourite(call);
    if (!place)
        return NoSuchFavourite();
    std::erase_if(FavouritesOf(call), [&](const Json::Value& each) { return &each == place; });
    return Answer::Ok(JsonObject({{"result", "1"}}));
}

} // namespace

Routes LocationRoutes() {
    return {
        {Route::Post, "/tsr/resource/post/findLbsCollect", Route::SignedSession, List},
        {Route::Post, "/tsr/resource/post/saveLbsCollect", Route::Session, Save},
        {Route::Post, "/tsr/resource/post/updateLbsCollect", Route::Session, Rename},
        {Route::Post, "/tsr/resource/post/delLbsCollect", Route::Session, Delete},
    };
}

} // namespace sim
