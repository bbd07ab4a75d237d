#include "records/HiddenOrders.h"

#include "base/Log.h"
#include "base/Text.h"
#include "service/ServiceResult.h"

#include <algorithm>
#include <optional>

namespace hidden_orders {

namespace {

// Longer lines are no order ids.
constexpr size_t kLongestLine = 49;
// The service did not know some of the orders.
constexpr int kUnknownOrderCodes[] = {1107011, 1107029, 1107030};

} // namespace

std::vector<std::string> Parse(std::string_view text) {
    std::vector<std::string> ids;
    for (const std::string& line : util::StringU::Split(text, "\r\n")) {
        const std::string id = TrimSpace(line);
        if (!id.empty() && id.size() <= kLongestLine)
            ids.push_back(id);
    }
    return ids;
}

std::string Format(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids)
        text += id + "\r\n";
    return text;
}

std::optional<std::vector<std::string>> KeepUnreported(const std::vector<std::string>& sent,
                                                       std::string_view errorText) {
    const size_t open = errorText.find('[');
    const size_t close = open == std::string_view::npos ? open : errorText.find(']', open);
    if (close == std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> kept = sent;
    for (const std::string& reported : util::StringU::Split(errorText.substr(open + 1, close - open - 1), ",")) {
        if (const auto found = std::ranges::find(kept, TrimString(reported)); found != kept.end())
            kept.erase(found);
    }
    return kept;
}

std::optional<std::vector<std::string>> LeftAfterReply(const std::vector<std::string>& sent, int code,
                                                       std::string_view message) {
    if (code == result_code::kOk)
        return std::vector<std::string>{};
    if (std::ranges::count(kUnknownOrderCodes, code) == 0) {
        TS_LOG_ERROR("未知错误：%s code:%d", std::string(message).c_str(), code);
        return std::nullopt;
    }
    return KeepUnreported(sent, message);
}

} // namespace hidden_orders
