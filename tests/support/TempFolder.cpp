/*
 * Makes a folder under the program folder and removes it with its contents on destruction. Process
 * id and counter keep names apart, as in "测试 1234-1\".
 */
#include "support/TempFolder.h"

#include "base/Files.h"
#include "base/Text.h"

#include <windows.h>

#include <atomic>

namespace test {

TempFolder::TempFolder() {
    static std::atomic<int> count;
    m_path = base::ProgramFolder() + base::Format("测试 %lu-%d\\", GetCurrentProcessId(), ++count);
    base::EnsureFolder(m_path);
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports a failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(base::FsPath(m_path), ignored);
}

} // namespace test
