// Keeps the devices that the user marked as abnormal in the user's "CustomAbnormalDevicesData.json", so that the
// marks outlive the program. UI thread.
#pragma once

#include "service/AbnormalPads.h"

namespace abnormal_file {

// Appends the file's records to the marks. A damaged file adds nothing.
void Load(std::deque<AbnormalMark>& marks);
void Save(const std::deque<AbnormalMark>& marks);

// The file's format, apart from the file.
std::deque<AbnormalMark> Parse(std::string_view text);
std::string Write(const std::deque<AbnormalMark>& marks);

} // namespace abnormal_file
