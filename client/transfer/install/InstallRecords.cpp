#include "transfer/install/InstallRecords.h"

#include "base/Json.h"
#include "base/Text.h"

void UploadFileInstallData::AddPad(const std::string& padCode, const std::string& padName) {
    if (!padCode.empty() && !padName.empty())
        pads.try_emplace(padCode, padName);
}

bool UploadFileInstallData::SetFileJson(const std::string& text) {
    const std::optional<Json::Value> json = base::ParseJson(text);
    if (!json || !json->isObject())
        return false;
    batchNo = base::JsonField(*json, "bachNo", batchNo);
    fileName = base::JsonField(*json, "fileName", fileName);
    fileJson = "[" + text + "]";
    return true;
}

std::string UploadFileInstallData::JoinPadCodes() const {
    std::vector<std::string> codes;
    for (const auto& [padCode, padName] : pads)
        codes.push_back(padCode);
    return base::Join(codes, ",");
}

void UploadFileInstallData::MergePads(const UploadFileInstallData& other) {
    if (other.id != id)
        return;
    for (const auto& [padCode, padName] : other.pads)
        AddPad(padCode, padName);
}
