/*
 * Reads, writes, lists and removes whole files through Win32 and std::filesystem, turning UTF-8
 * paths into wide ones on the way. WriteFileSafe and ChangeFileSafe both prepare a temporary
 * sibling, which MoveOver then puts in the target's place; when a step reports failure they remove
 * the sibling and leave the target alone. Handles live in UniqueHandle and close at the end of
 * their scope, so WriteThrough has closed the sibling before it is moved.
 */
#include "base/Files.h"

#include "base/Encoding.h"
#include "base/Handles.h"
#include "base/Text.h"

#include <algorithm>

namespace base {
namespace {

// WriteFile takes a 32-bit length; capping each piece at 1 MiB keeps the cast in WriteAll from
// cutting off a larger size.
constexpr size_t kChunkBytes = 1 << 20;

UniqueHandle Open(const std::string& path, DWORD access, DWORD disposition) {
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    return AdoptFile(
        CreateFileW(U2W(path).c_str(), access, kShareAll, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool WriteAll(const UniqueHandle& file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min(bytes.size(), kChunkBytes));
        // A write may take fewer bytes than offered, and the loop goes on with the rest. Success
        // with zero bytes counts as failure, or the loop would never end.
        if (!WriteFile(file.get(), bytes.data(), size, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool WriteThrough(const std::string& path, std::string_view bytes) {
    const UniqueHandle file = Open(path, GENERIC_WRITE, CREATE_ALWAYS);
    // The flush puts the bytes on disk before the caller renames the file; otherwise a power cut
    // could leave the new name on content that was never written.
    return file && WriteAll(file, bytes) && FlushFileBuffers(file.get());
}

// A file cannot be replaced while a reader or a virus scanner has it open, which is usually for a moment.
bool MoveOver(const std::string& source, const std::string& target) {
    constexpr int kTries = 10;
    constexpr DWORD kPauseMs = 5;
    for (int tries = 1; !MoveFileExW(U2W(source).c_str(), U2W(target).c_str(), MOVEFILE_REPLACE_EXISTING); ++tries) {
        const DWORD error = GetLastError();
        // Only the two errors of a file in use are worth another try. Ten tries mean nine pauses,
        // nominally 45 ms on the calling thread.
        if (tries == kTries || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION))
            return false;
        Sleep(kPauseMs);
    }
    return true;
}

// Thread ids are unique across processes, so two writers never share a temporary file.
std::string TemporaryBeside(const std::string& path) {
    // Thread 1234 writes "a.txt" by way of "a.txt.1234.temp". Staying in the same folder keeps
    // both on one volume, which MoveFileExW needs here because it is not allowed to copy.
    return Format("%s.%lu.temp", path.c_str(), GetCurrentThreadId());
}

} // namespace

std::filesystem::path FsPath(std::string_view path) {
    return U2W(path);
}

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(U2W(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(U2W(path).c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so without the first test
    // a missing path would pass for a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool EnsureFolder(const std::string& path) {
    if (FolderExists(path))
        return true;
    std::error_code ignored;
    std::filesystem::create_directories(FsPath(path), ignored);
    // The second look decides, not the error: a folder that another process created in the
    // meantime is a success as well.
    return FolderExists(path);
}

bool RemoveFile(const std::string& path) {
    return DeleteFileW(U2W(path).c_str()) || !FileExists(path);
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With an error code in place of exceptions, a missing folder gives an empty list, and a
    // failure on the way ends the list early.
    for (std::filesystem::directory_iterator entry(FsPath(folder), error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error))
            names.push_back(W2U(entry->path().filename().native()));
    }
    std::ranges::sort(names);
    return names;
}

void RemoveOldFiles(const std::string& folder, std::string_view prefix, std::string_view suffix,
                    std::chrono::seconds age) {
    const auto limit = std::filesystem::file_time_type::clock::now() - age;
    // The list is complete before the first removal, so deleting does not disturb a running
    // directory iteration.
    for (const std::string& name : ListFiles(folder)) {
        if (!name.starts_with(prefix) || !name.ends_with(suffix))
            continue;
        const std::filesystem::path file = FsPath(folder) / FsPath(name);
        std::error_code error;
        // On failure last_write_time returns the smallest time, which lies before any limit; the
        // error test keeps such a file from being removed.
        if (std::filesystem::last_write_time(file, error) < limit && !error)
            std::filesystem::remove(file, error);
    }
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    const UniqueHandle file = Open(path, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size{};
    // A size of 4 GiB or more is refused, since one ReadFile call takes a 32-bit length.
    if (!file || !GetFileSizeEx(file.get(), &size) || size.HighPart != 0)
        return std::nullopt;

    std::string bytes(size.LowPart, '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), size.LowPart, &read, nullptr))
        return std::nullopt;
    // The file may have shrunk since its size was taken; this drops the unread zeros at the end.
    bytes.resize(read);
    return bytes;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    return bytes ? std::optional(DecodeStoredText(*bytes)) : std::nullopt;
}

bool WriteFileSafe(const std::string& path, std::string_view bytes) {
    if (path.empty())
        return false;
    const std::string temporary = TemporaryBeside(path);
    if (WriteThrough(temporary, bytes) && MoveOver(temporary, path))
        return true;
    RemoveFile(temporary);
    return false;
}

bool ChangeFileSafe(const std::string& path, const std::function<bool(const std::string&)>& change) {
    if (path.empty())
        return false;
    const std::string copy = TemporaryBeside(path);
    // FALSE lets the copy overwrite one left by an interrupted run. A missing original fails here,
    // before `change` is called.
    if (CopyFileW(U2W(path).c_str(), U2W(copy).c_str(), FALSE) && change(copy) && MoveOver(copy, path))
        return true;
    RemoveFile(copy);
    return false;
}

bool AppendToFile(const std::string& path, std::string_view bytes) {
    // Append access without general write access makes Windows place each write at the current end
    // of the file, whoever wrote last.
    const UniqueHandle file = Open(path, FILE_APPEND_DATA, OPEN_ALWAYS);
    return file && WriteAll(file, bytes);
}

std::string ProgramFolder() {
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestPath));
    // When no path was obtained, find_last_of gives npos, and adding 1 wraps to 0, so the result
    // is empty.
    return W2U(path.substr(0, path.find_last_of(L'\\') + 1));
}

} // namespace base
