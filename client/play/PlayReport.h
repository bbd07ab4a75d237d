// The statistics events about an attempt to play a device. Any thread.
#pragma once

#include <string>

namespace PlayReport {

// `playType` is the stage that the attempt has reached.
void Report(const std::string& padCode, const std::string& playType, const std::string& padType,
            const std::string& errorCode = {}, const std::string& errorInfo = {});
// `code` is the one that the stream ended with.
void ReportError(const std::string& padCode, int code);

} // namespace PlayReport
