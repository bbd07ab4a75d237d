#include "base/MessageWindow.h"

#include "base/Threads.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const wchar_t* kClassName = L"CMessageWindow";
constexpr UINT_PTR kDelayTimer = 1;

} // namespace

CMessageWindow::CMessageWindow() {
    // The class is this module's, so the client and the play library each have their own.
    const WNDCLASSW windowClass{
        .lpfnWndProc = WindowProc, .hInstance = base::ThisModule(), .lpszClassName = kClassName};
    RegisterClassW(&windowClass);
    m_window.reset(
        CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, base::ThisModule(), nullptr));
    SetWindowLongPtrW(m_window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

CMessageWindow::~CMessageWindow() {
    SetWindowLongPtrW(m_window.get(), GWLP_USERDATA, 0);
}

void CMessageWindow::PostTask(base::TaskOwner owner, Task task) {
    auto state = m_state.Lock();
    state->queued.push_back({std::move(owner), std::move(task)});
    Wake(*state);
}

void CMessageWindow::PostDelayTask(base::TaskOwner owner, std::chrono::milliseconds delay, base::TaskKey key,
                                   Task task) {
    auto state = m_state.Lock();
    // A dead owner's task does not count: a new object may have its address.
    const auto holdsKey = [&](const Delayed& pending) { return pending.key == key && pending.work.owner.Alive(); };
    if (std::ranges::any_of(state->delayed, holdsKey))
        return;

    const Clock::time_point due = Clock::now() + delay;
    const auto place = std::ranges::upper_bound(state->delayed, due, {}, &Delayed::due);
    state->delayed.insert(place, {due, key, {std::move(owner), std::move(task)}});
    Wake(*state);
}

void CMessageWindow::CancelDelayTask(base::TaskKey key) {
    // Tasks are destroyed outside the lock: what they hold may post another as it goes.
    std::vector<Delayed> dropped;
    auto state = m_state.Lock();
    auto& delayed = state->delayed;
    const auto matching = std::stable_partition(delayed.begin(), delayed.end(),
                                                [&](const Delayed& pending) { return pending.key != key; });
    std::move(matching, delayed.end(), std::back_inserter(dropped));
    delayed.erase(matching, delayed.end());
}

void CMessageWindow::ClearTasks() {
    m_state.Exchange({});
}

LRESULT CALLBACK CMessageWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* const self = reinterpret_cast<CMessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || (message != self->m_taskMessage && message != WM_TIMER))
        return DefWindowProcW(window, message, wParam, lParam);

    if (message != WM_TIMER)
        self->m_state.Lock()->wakePosted = false;
    self->RunNext();
    return 0;
}

void CMessageWindow::Wake(State& state) {
    if (!state.wakePosted)
        state.wakePosted = PostMessageW(m_window.get(), m_taskMessage, 0, 0);
}

// The next wake-up is arranged before the task runs, because the task may open a modal loop.
std::optional<CMessageWindow::Queued> CMessageWindow::TakeNext() {
    auto state = m_state.Lock();
    const Clock::time_point now = Clock::now();

    std::optional<Queued> next;
    if (!state->delayed.empty() && state->delayed.front().due <= now) {
        next = std::move(state->delayed.front().work);
        state->delayed.erase(state->delayed.begin());
    } else if (!state->queued.empty()) {
        next = std::move(state->queued.front());
        state->queued.pop_front();
    }

    if (!state->queued.empty())
        Wake(*state);
    if (state->delayed.empty()) {
        KillTimer(m_window.get(), kDelayTimer);
    } else if (const auto wait = state->delayed.front().due - now; wait > wait.zero()) {
        const auto waitMs = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
        SetTimer(m_window.get(), kDelayTimer, static_cast<UINT>(std::min<int64_t>(waitMs, USER_TIMER_MAXIMUM)),
                 nullptr);
    } else {
        Wake(*state);
    }
    return next;
}

void CMessageWindow::RunNext() {
    if (const std::optional<Queued> next = TakeNext(); next && next->owner.Alive())
        base::RunTask(next->task);
}
