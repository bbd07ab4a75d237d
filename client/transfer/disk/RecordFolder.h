// Where the cloud disk's transfers keep their record files: a folder of the user's own. Any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// `name` inside the user folder, created when missing; empty when the user folder is unknown, the folder cannot be made
// or its path would be longer than `mostChars`.
std::string UserRecordFolder(const std::string& userFolder, const char* name, size_t mostChars);

// The record file of `key` in the folder: "\", the key's MD5 in hex and ".txt". Empty for an empty folder or key.
std::string RecordFileIn(const std::string& folder, std::string_view key);

// Every record file of the folder, as full paths.
std::vector<std::string> RecordFilesIn(const std::string& folder);
