/*
 * Turns a local failure into a code and a text for the user.
 */
#include "service/ServiceResult.h"

namespace {

const char* UsualText(int localCode) {
    switch (localCode) {
    case result_code::kTransferFailed:
    case result_code::kNotSent:
        return "抱歉，网络连接失败，请重试";
    case result_code::kBadStatus:
        return "抱歉，服务连接中断，请重试";
    case result_code::kBadReply:
        return "服务器返回的数据无法识别，请重试";
    case result_code::kAborted:
        return "请求已取消";
    // kNotSendable lands here, and so would a code that has no case above.
    default:
        return "请求参数不完整";
    }
}

} // namespace

void ServiceResult::Fail(int localCode, std::string text) {
    code = localCode;
    message = text.empty() ? UsualText(localCode) : std::move(text);
}
