#include "usercenter/lossless/LosslessResultTipUI.h"

namespace {

constexpr TimedNote::Look kAcceptedLook{"Batch/LosslessResultTipUI.xml", "LosslessResultTipUI", 73};
// With a warning in place of the tick.
constexpr TimedNote::Look kRefusedLook{"Batch/LosslessFailedTipUI.xml", "LosslessResultTipUI", 73};

} // namespace

std::string LosslessResultText(int accepted, int failed) {
    std::string text;
    if (accepted > 0)
        text += std::to_string(accepted) + " 台成功，";
    if (failed > 0)
        text += std::to_string(failed) + " 台失败，";
    return text + "可在云手机页面查看状态";
}

LosslessResultTipUI::LosslessResultTipUI(HWND owner, int accepted, int failed)
    : TimedNote(owner, accepted > 0 ? kAcceptedLook : kRefusedLook, LosslessResultText(accepted, failed)) {}
