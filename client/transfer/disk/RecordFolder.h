// Where the cloud disk's transfers keep their record files: a folder of the user's own. Any thread.
#pragma once

#include <cstddef>
#include <string>

// `name` inside the user folder, created when missing; empty when the user folder is unknown, the folder cannot be made
// or its path would be longer than `mostChars`.
std::string UserRecordFolder(const std::string& userFolder, const char* name, size_t mostChars);
