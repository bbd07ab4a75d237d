#include "commerce/cashier/PageCalls.h"

#include "base/Json.h"
#include "base/OutsideInput.h"
#include "shell/WindowMessages.h"

namespace shop {
namespace {

struct PageTarget {
    const char* appPageType;
    unsigned message;
};

constexpr PageTarget kPageTargets[] = {
    {"1", WM_PC_GOTO_CASHIER},
    {"2", WM_PC_GOTO_CASHIER},
    {"3", WM_PC_GOTO_PAD_PAGE},
    {"4", WM_PC_GOTO_SPEED_CASHIER},
};

} // namespace

bool IsScriptArgument(const std::string& text) {
    return text.empty() || base::ParseJson(text).has_value();
}

std::string ReadPayInfo(const std::string& argument) {
    const std::optional<Json::Value> call = base::ParseJson(argument);
    if (!call || !call->isObject() || !(*call)["payInfo"].isString())
        return {};
    return (*call)["payInfo"].asString();
}

std::optional<AdvertTarget> ReadAdvert(const std::string& argument) {
    const std::optional<Json::Value> advert = base::ParseJson(argument);
    if (!advert || !advert->isObject())
        return std::nullopt;
    const Json::Value& text = (*advert)["linkParametersJson"];
    if (!text.isString())
        return AdvertTarget{};
    const std::optional<Json::Value> link = base::ParseJson(text.asString());
    if (!link || !link->isObject())
        return std::nullopt;
    const auto linkType = base::JsonField<std::string>(*link, "linkType");
    if (linkType == "2") {
        const auto webLink = base::JsonField<std::string>(*link, "webLink");
        return AdvertTarget{.webLink = base::IsWebUrl(webLink) ? webLink : ""};
    }
    if (linkType == "3") {
        const auto page = base::JsonField<std::string>(*link, "appPageType");
        for (const PageTarget& target : kPageTargets) {
            if (page == target.appPageType)
                return AdvertTarget{.message = target.message};
        }
    }
    return AdvertTarget{};
}

} // namespace shop
