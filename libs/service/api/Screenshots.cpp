#include "service/api/Screenshots.h"

#include "service/DataManager.h"
#include "service/Endpoints.h"

namespace api {

Request<std::vector<PadScreenshotInfo>> RequestScreenshots(const std::vector<std::string>& padCodes) {
    return Request<std::vector<PadScreenshotInfo>>(endpoint::kScreenshot)
        .ListParam("padCodes", padCodes)
        .Param("rotate", "0")
        .Param("quality", "60");
}

Request<std::vector<PadScreenshotInfo>> RequestPlayScreenshots(const std::vector<std::string>& padCodes, int rotate,
                                                               int quality) {
    return Request<std::vector<PadScreenshotInfo>>(endpoint::kScreenshot)
        .ListParam("padCodes", padCodes)
        .Param("rotate", rotate)
        .Param("quality", quality);
}

Request<std::vector<PaasScreenshotToken>> RequestPaasScreenshotTokens(const std::vector<int>& padIds, bool refresh) {
    return Request<std::vector<PaasScreenshotToken>>(endpoint::kPaasScreenshotToken)
        .ListParam("padIds", padIds)
        .Param("refreshToken", refresh ? "1" : "0")
        .Param("scale", "288")
        .Param("rotate", "0")
        .Param("fullQuality", "60")
        .Param("validTime", "86400")
        .OnPool(ServicePool::Second)
        .Store([](const std::vector<PaasScreenshotToken>& tokens) {
            auto data = CDataManager::instance().Data();
            for (const PaasScreenshotToken& token : tokens)
                data->screenshotTokens[token.padId] = token;
        });
}

} // namespace api
