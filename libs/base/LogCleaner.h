// Keeps a log folder from growing for ever, on a thread of its own. Started and stopped by one thread.
#pragma once

#include <chrono>
#include <string>
#include <thread>

class LogCleaner {
public:
    static constexpr std::chrono::days kMaxAge{7};

    explicit LogCleaner(std::string folder) : m_folder(std::move(folder)) {}

    // Deletes the "*.log" files last written more than kMaxAge ago, now and every few hours.
    void Start();
    void Stop();

private:
    std::string m_folder;
    std::jthread m_thread;
};
