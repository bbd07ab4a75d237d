#include "transfer/disk/DownloadTask.h"

#include <array>

namespace {

constexpr std::array kStateTexts = {"正在下载", "下载成功",     "暂停下载",    "等待下载",
                                    "下载失败", "任务已被删除", "本地空间不足"};

} // namespace

const char* DownloadStateText(DownloadState state) {
    const auto index = static_cast<size_t>(state);
    return index < kStateTexts.size() ? kStateTexts[index] : "";
}

bool HasPartialExtension(std::string_view path) {
    return path.size() > kPartialExtension.size() && path.ends_with(kPartialExtension);
}
