// The statistics events of the notice windows. Any thread.
#pragma once

#include <string>

// The parameters are a JSON object's text, or nothing.
void ReportNoticeEvent(const char* event, const std::string& params = {});
