// The log of one program or library: callers queue lines, and a writer thread appends them to a daily file.
// Any thread. No password, digest, token, session id, typed text or clipboard text may be logged.
#pragma once

#include "base/Guarded.h"
#include "base/Text.h"

#include <atomic>
#include <condition_variable>
#include <string>
#include <thread>

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class TSLog {
public:
    struct Options {
        // Ends in a backslash.
        std::string folder;
        // The daily file is "<filePrefix>_<yyyymmdd>.log".
        std::string filePrefix = "ts";
        std::string threadName = "ts_log";
        // Files of this log older than that go when the writer starts; 0 keeps all.
        int keepDays = 7;
    };

    // Never destroyed, so that other singletons may log as they go.
    static TSLog& instance();

    // Lines logged earlier are kept and written now. A second call only changes the options.
    void Start(Options options);

    // Writes what is queued and ends the writer. Later lines are written by their callers.
    void Stop();

    // Writes what is queued, on the calling thread.
    void Flush();

    void SetLevel(LogLevel level) { m_level = level; }
    bool IsEnabled(LogLevel level) const { return level >= m_level; }

    // `function` is a qualified name or a whole signature.
    TS_PRINTF_LIKE(6, 7)
    void Log(LogLevel level, const char* file, int line, const char* function, const char* format, ...);

private:
    struct State {
        Options options;
        std::string queued;
        size_t droppedLines = 0;
        bool stopped = false;
        std::jthread writer;
    };

    void Write(const std::stop_token& stop);

    std::atomic<LogLevel> m_level = LogLevel::Info;
    base::Guarded<State> m_state;
    std::condition_variable_any m_lineQueued;
    // Keeps the batches of the writer and of Flush in order.
    std::mutex m_fileOrder;
};

// The arguments are evaluated only when the level is written.
#define TS_LOG(level, ...)                                                                                             \
    (TSLog::instance().IsEnabled(level)                                                                                \
         ? TSLog::instance().Log(level, __FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)                          \
         : void())

#define TS_LOG_DEBUG(...) TS_LOG(LogLevel::Debug, __VA_ARGS__)
#define TS_LOG_INFO(...) TS_LOG(LogLevel::Info, __VA_ARGS__)
#define TS_LOG_WARNING(...) TS_LOG(LogLevel::Warning, __VA_ARGS__)
#define TS_LOG_ERROR(...) TS_LOG(LogLevel::Error, __VA_ARGS__)
