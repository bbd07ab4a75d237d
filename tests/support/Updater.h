// An updater for the test's program folder that only records how it was started. The target NEEDS RecordingUpdater.
#pragma once

#include "base/Files.h"
#include "base/Text.h"
#include "support/Wait.h"

namespace test {

inline void InstallUpdater() {
    std::filesystem::copy_file(base::FsPath(base::ProgramFolder() + "RecordingUpdater.exe"),
                               base::FsPath(base::ProgramFolder() + "Update.exe"));
}

// Empty when it is never started.
inline std::vector<std::string> WaitForUpdaterArguments() {
    const std::string record = base::ProgramFolder() + "updater.txt";
    if (!WaitFor([&] { return base::FileExists(record); }))
        return {};
    return base::SplitFields(base::ReadFileBytes(record).value_or(""), "\n");
}

} // namespace test
