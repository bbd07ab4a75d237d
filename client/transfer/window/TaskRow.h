// What one row of the upload queue shows, as a model: its phase, counts and progress. The row draws from it. Plain
// model; UI thread.
#pragma once

#include <cstdint>
#include <string>

enum class RowPhase { Checking, Waiting, Uploading, Paused, InstallWaiting, Installing, Done, Failed };

// The look of the start and stop button: what a click on it does.
enum class HandAction { Stop, Start, Retry, None };

struct TaskRow {
    int taskId = -1;
    std::string name;
    std::string md5;
    bool disk = false;
    bool sync = false;
    int64_t size = 0;
    // The most bytes that the server is known to hold, and those of the part on its way that have left so far.
    int64_t bytes = 0;
    int64_t inFlight = 0;
    int total = 0;
    int done = 0;
    int diskFileId = -1;
    RowPhase phase = RowPhase::Checking;
    std::string error;
    // 0 to 100; the upload fills the first half, the installs the second. It never falls.
    int progress = 0;

    std::string StatusText() const;
    std::string CountText() const { return std::to_string(done) + "/" + std::to_string(total); }
    HandAction Hand() const;
    bool CanDelete() const;

    void RaiseProgress(int value);
    // `sent` is what the server confirmed of the whole file, or else what has left of the present part.
    void AddUploaded(int64_t sent, bool confirmed);
    void EnterInstall(bool installing);
    void AddInstalled(int count);
    void Fail(std::string text);
};
