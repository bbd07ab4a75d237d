// Windows on the client's bases whose one control is made in code, and a user for the modal boxes over them.
#pragma once

#include "driver/Driver.h"
#include "shell/PageBaseUI.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <thread>

namespace test {

template <class Base>
class Plain : public Base {
public:
    using Base::AddChildControl;
    using Base::Base;

    std::function<void(OPERATION_DATA&)> onReply = [](OPERATION_DATA&) {};

private:
    ui::WindowLayout BuildLayout() override {
        auto root = ui::Make<ui::CContainerUI>();
        root->SetName("root");
        root->SetBkColor(0xFFF6FAFF);
        return {std::move(root), {.size = {640, 600}, .caption = {0, 0, 0, 48}}};
    }
    void OperateServiceEvent(OPERATION_DATA& record) override { onReply(record); }
};

struct Dialog : Plain<XBaseUI> {
    explicit Dialog(HWND owner = nullptr) : Plain(owner, "", "Dialog") { ShowWnd(); }
};

// Works this process's windows from another thread, while the test's own waits in a modal loop.
class User {
public:
    explicit User(std::function<void(const driver::Driver&)> steps)
        : m_thread([this, steps = std::move(steps), uiThread = GetCurrentThreadId()] {
              try {
                  steps(driver::Driver().InProcess(GetCurrentProcessId()));
              } catch (const std::exception& failure) {
                  ADD_FAILURE() << failure.what();
                  PostThreadMessageW(uiThread, WM_QUIT, 0, 0);
              }
              m_done = true;
          }) {}
    ~User() {
        EXPECT_TRUE(WaitFor([this] { return m_done.load(); }, 3 * kPatience));
    }

private:
    std::atomic<bool> m_done = false;
    std::jthread m_thread;
};

// Takes the steps as the user while this thread answers the windows, and returns once they are done.
inline void ActNow(std::function<void(const driver::Driver&)> steps) {
    const User user(std::move(steps));
}

} // namespace test
