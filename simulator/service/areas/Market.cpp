// The app market: 230 games and 130 apps, found by a part of their names, page by page; its hot words; and the icons.
#include "base/Text.h"
#include "simulator/service/areas/Areas.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <span>

namespace sim {
namespace {

using base::JsonObject;

constexpr int kGames = 230;
constexpr int kSoftware = 130;
constexpr int kIconSize = 64;
constexpr int kMostPageSize = 100;

struct Named {
    const char* name;
    const char* packageName;
};

constexpr Named kNamedGames[] = {
    {"王者荣耀", "com.tencent.tmgp.sgame"}, {"和平精英", "com.tencent.tmgp.pubgmhd"}, {"原神", "com.miHoYo.Yuanshen"}};
constexpr Named kNamedSoftware[] = {{"微信", "com.tencent.mm"}, {"抖音", "com.ss.android.ugc.aweme"}};
constexpr const char* kHotWords[] = {"王者荣耀", "和平精英", "原神", "微信", "抖音", "热门"};

// The first few carry real names; the others "热门游戏 N" or "热门应用 N".
Json::Value App(const Call& call, bool game, int index) {
    std::string name;
    std::string packageName;
    const auto& named = game ? std::span<const Named>(kNamedGames) : std::span<const Named>(kNamedSoftware);
    if (index < std::ssize(named)) {
        name = named[index].name;
        packageName = named[index].packageName;
    } else {
        name = (game ? "热门游戏 " : "热门应用 ") + std::to_string(index + 1);
        packageName = (game ? "com.market.game" : "com.market.soft") + std::to_string(index + 1);
    }
    const int icon = (game ? 0 : kGames) + index;
    return JsonObject({{"gameAppName", name},
                       {"packageName", packageName},
                       {"gameImage", call.addresses.service + "/market/icon?id=" + std::to_string(icon)}});
}

Answer AppList(Call& call) {
    const bool game = call.Param("softType") != "soft";
    const std::string term = call.Param("gameAppName");
    const int page = call.Number("pageNum", 1);
    const int size = call.Number("pageSize", kMostPageSize);
    if (page < 1 || size < 1 || size > kMostPageSize)
        return Answer::Error(kBadParameter, "参数错误");
    Json::Value matched(Json::arrayValue);
    for (int i = 0; i < (game ? kGames : kSoftware); ++i) {
        Json::Value app = App(call, game, i);
        if (app["gameAppName"].asString().find(term) != std::string::npos)
            matched.append(std::move(app));
    }
    Json::Value list(Json::arrayValue);
    for (int i = (page - 1) * size; i < page * size && i < static_cast<int>(matched.size()); ++i)
        list.append(matched[i]);
    return Answer::Ok(list);
}

Answer HotWords(Call&) {
    Json::Value list(Json::arrayValue);
    int id = 0;
    for (const char* word : kHotWords)
        list.append(JsonObject({{"id", ++id}, {"searchName", word}}));
    return Answer::Ok(list);
}

// A rounded square in a colour of the icon's number.
Answer Icon(Call& call) {
    const int number = std::max(base::ParseNumber<int>(call.Param("id")).value_or(0), 0);
    constexpr std::array<uint32_t, 6> kColours{0x2F8CFF, 0xFF6F7D, 0x12B5A0, 0x7A5CFF, 0xFFB020, 0x3AC46B};
    const uint32_t colour = kColours[static_cast<size_t>(number) % kColours.size()];
    return Answer::File("image/png", [colour] {
        constexpr int kRadius = 14;
        std::vector<uint8_t> pixels(kIconSize * kIconSize * 4);
        for (int y = 0; y < kIconSize; ++y) {
            for (int x = 0; x < kIconSize; ++x) {
                const int dx = std::max({kRadius - x, x - (kIconSize - 1 - kRadius), 0});
                const int dy = std::max({kRadius - y, y - (kIconSize - 1 - kRadius), 0});
                const bool inside = dx * dx + dy * dy <= kRadius * kRadius;
                uint8_t* pixel = &pixels[(y * kIconSize + x) * 4];
                pixel[0] = static_cast<uint8_t>(colour >> 16);
                pixel[1] = static_cast<uint8_t>(colour >> 8);
                pixel[2] = static_cast<uint8_t>(colour);
                pixel[3] = inside ? 255 : 0;
            }
        }
        std::string png;
        const auto append = [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
        };
        stbi_write_png_to_func(append, &png, kIconSize, kIconSize, 4, pixels.data(), 0);
        return png;
    });
}

} // namespace

Routes MarketRoutes() {
    return {
        {Route::Post, "/tsr/market/post/gameAppList", Route::SignedSession, AppList},
        {Route::Post, "/tsr/market/post/hotSearchList", Route::SignedSession, HotWords},
        {Route::Get, "/market/icon", Route::Nothing, Icon},
    };
}

} // namespace sim
