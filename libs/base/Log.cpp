#include "base/Log.h"

#include "base/Files.h"
#include "base/Threads.h"

#include <windows.h>

namespace {

constexpr size_t kMaxQueuedBytes = 4 << 20;
constexpr const char* kLevelTags[] = {"[DEBUG]", "[INFO]", "[WARN]", "[ERROR]", "[ERROR]"};

SYSTEMTIME LocalNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now;
}

std::string SourceName(std::string_view path) {
    path.remove_prefix(path.find_last_of("/\\") + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

// "bool Player::Start(int)" gives "Player::Start".
std::string QualifiedName(std::string_view signature) {
    signature = signature.substr(0, signature.find('('));
    return std::string(signature.substr(signature.find_last_of(" *&") + 1));
}

std::string DailyFile(const TSLog::Options& options) {
    const SYSTEMTIME now = LocalNow();
    return base::Format("%s%s_%04d%02d%02d.log", options.folder.c_str(), options.filePrefix.c_str(), now.wYear,
                        now.wMonth, now.wDay);
}

} // namespace

TSLog& TSLog::instance() {
    static union Immortal {
        Immortal() : log() {}
        ~Immortal() {}
        TSLog log;
    } holder;
    return holder.log;
}

void TSLog::Start(Options options) {
    auto state = m_state.Lock();
    state->options = std::move(options);
    state->stopped = false;
    if (!state->writer.joinable())
        state->writer =
            base::StartThread(state->options.threadName, [this](const std::stop_token& stop) { Write(stop); });
}

void TSLog::Stop() {
    std::jthread writer;
    {
        auto state = m_state.Lock();
        state->stopped = true;
        writer.swap(state->writer);
    }
    Flush();
}

void TSLog::Flush() {
    const std::scoped_lock order(m_fileOrder);
    std::string batch;
    std::string file;
    {
        auto state = m_state.Lock();
        if (state->options.folder.empty() || state->queued.empty())
            return;
        file = DailyFile(state->options);
        batch.swap(state->queued);
        if (const size_t dropped = std::exchange(state->droppedLines, 0))
            batch += base::Format("[Tessarune] %zu lines were dropped\r\n", dropped);
    }
    base::AppendToFile(file, batch);
}

void TSLog::Log(LogLevel level, const char* file, int line, const char* function, const char* format, ...) {
    if (!IsEnabled(level))
        return;

    va_list arguments;
    va_start(arguments, format);
    std::string message = base::FormatV(format, arguments);
    va_end(arguments);
    message.erase(message.find_last_not_of("\r\n") + 1);

    const SYSTEMTIME now = LocalNow();
    const std::string record = base::Format(
        "[Tessarune]%s[%.4d-%.2d-%.2d %.2d:%.2d:%.2d %.3d][%s:%d] %s: %s\r\n", kLevelTags[static_cast<int>(level)],
        now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds,
        SourceName(file).c_str(), line, QualifiedName(function).c_str(), message.c_str());

    bool writeHere = false;
    {
        auto state = m_state.Lock();
        if (state->queued.size() < kMaxQueuedBytes)
            state->queued += record;
        else
            ++state->droppedLines;
        writeHere = state->stopped;
    }
    if (writeHere)
        Flush();
    else
        m_lineQueued.notify_one();
}

void TSLog::Write(const std::stop_token& stop) {
    if (const Options options = m_state.Lock()->options; options.keepDays > 0 && !options.folder.empty())
        base::RemoveOldFiles(options.folder, options.filePrefix + '_', ".log", std::chrono::days(options.keepDays));

    while (!stop.stop_requested()) {
        {
            auto state = m_state.Lock();
            m_lineQueued.wait(state.Lock(), stop,
                              [&] { return !state->queued.empty() && !state->options.folder.empty(); });
        }
        Flush();
    }
}
