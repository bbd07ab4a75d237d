// Whole files and folders by UTF-8 path. Failure is a result, never an exception. Any thread.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// For std::filesystem, which would otherwise read a narrow path in a code page.
std::filesystem::path FsPath(std::string_view path);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// Also creates missing parents. True when the folder exists afterwards.
bool EnsureFolder(const std::string& path);

// True when the file is gone afterwards.
bool RemoveFile(const std::string& path);

// The names of the files directly in the folder, sorted.
std::vector<std::string> ListFiles(const std::string& folder);

// Removes the folder's files with that beginning and ending that were last written longer ago than `age`.
void RemoveOldFiles(const std::string& folder, std::string_view prefix, std::string_view suffix,
                    std::chrono::seconds age);

std::optional<std::string> ReadFileBytes(const std::string& path);

// As UTF-8, whichever encoding base::DecodeStoredText finds.
std::optional<std::string> ReadTextFile(const std::string& path);

// Writes beside the file and then moves, so that a reader or a crash meets the old content or the new.
[[nodiscard]] bool WriteFileSafe(const std::string& path, std::string_view bytes);

// Copies the file beside itself, lets `change` work on the copy, whose path it gets, and then moves the copy over the
// file: a reader or a crash meets the old content or the new. False, with the file as it was, when a step fails.
[[nodiscard]] bool ChangeFileSafe(const std::string& path, const std::function<bool(const std::string&)>& change);

// Creates the file when it is missing. Several processes may append at once.
bool AppendToFile(const std::string& path, std::string_view bytes);

// The folder of the running program, ending in a backslash.
std::string ProgramFolder();

} // namespace base
