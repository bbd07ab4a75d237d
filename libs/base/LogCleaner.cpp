#include "base/LogCleaner.h"

#include "base/Files.h"
#include "base/Threads.h"

void LogCleaner::Start() {
    if (m_thread.joinable() || m_folder.empty())
        return;
    m_thread = base::StartThread("log_cleaner", [folder = m_folder](const std::stop_token& stop) {
        constexpr std::chrono::hours kPeriod{6};
        do
            base::RemoveOldFiles(folder, "", ".log", kMaxAge);
        while (base::SleepFor(stop, kPeriod));
    });
}

void LogCleaner::Stop() {
    m_thread = std::jthread();
}
