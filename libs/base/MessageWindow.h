// The one route to the UI thread: runs queued and delayed tasks there, also inside modal loops.
// The UI thread makes the instance before any other thread uses it; tasks may then come from any thread.
#pragma once

#include "base/Guarded.h"
#include "base/Handles.h"
#include "base/Lifetime.h"
#include "base/Singleton.h"

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace base {

// Whom a task works for: an object, a window, or (with a null window) the process.
class TaskOwner {
public:
    TaskOwner(LifetimeToken token) : m_token(std::move(token)) {}
    TaskOwner(const Lifetime& lifetime) : m_token(lifetime.Token()) {}
    TaskOwner(HWND window) : m_window(window) {}

    bool Alive() const { return m_token.Alive() && (!m_window || IsWindow(m_window)); }

private:
    LifetimeToken m_token = LifetimeToken::Forever();
    HWND m_window = nullptr;
};

// Names a delayed task by its object and what it is for, or by a plain number.
struct TaskKey {
    TaskKey(const void* object, int64_t purpose = 0) : object(object), purpose(purpose) {}
    TaskKey(int number) : purpose(number) {}

    bool operator==(const TaskKey&) const = default;

    const void* object = nullptr;
    int64_t purpose = 0;
};

} // namespace base

class CMessageWindow : public vokt::singleton<CMessageWindow> {
public:
    using Task = std::function<void()>;

    CMessageWindow();
    ~CMessageWindow();

    // Runs the task after the present message, in order with the others, unless its owner is gone by then.
    void PostTask(base::TaskOwner owner, Task task);

    // Dropped while a task with the same key is pending for a living owner.
    void PostDelayTask(base::TaskOwner owner, std::chrono::milliseconds delay, base::TaskKey key, Task task);

    void CancelDelayTask(base::TaskKey key);

    // Drops all queued and delayed tasks.
    void ClearTasks();

    bool IsUiThread() const { return GetCurrentThreadId() == m_threadId; }

private:
    using Clock = std::chrono::steady_clock;

    struct Queued {
        base::TaskOwner owner;
        Task task;
    };

    struct Delayed {
        Clock::time_point due;
        base::TaskKey key;
        Queued work;
    };

    struct State {
        std::deque<Queued> queued;
        // By due time.
        std::vector<Delayed> delayed;
        // At most one message is under way, so a burst of tasks cannot fill the thread's message queue.
        bool wakePosted = false;
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void Wake(State& state);
    std::optional<Queued> TakeNext();
    void RunNext();

    const DWORD m_threadId = GetCurrentThreadId();
    const UINT m_taskMessage = RegisterWindowMessageW(L"CCustomTask");
    base::Guarded<State> m_state;
    base::UniqueWindow m_window;
};
