// The cloud-phone status window as the main window keeps it.
#include "devicestate/DeviceStates.h"
#include "../../libs/service/ServiceTest.h"

namespace {

class StatusWindow : public ServiceTest {
protected:
    StatusWindow() { LogIn(); }
};

// Leaving only asks the window to close. What was queued before that close still comes, and finds no window.
TEST_F(StatusWindow, WhatComesAfterTheAccountWasLeftFindsNoWindow) {
    DeviceStates states(nullptr);
    states.ShowAndRefresh();
    states.LeaveAccount();
    states.FillMarkList();
    states.RemoveStateRow("PAD0001");
    states.ReplaceSelectedPads(false);
    EXPECT_TRUE(test::WaitFor([] { return !FindWindowW(nullptr, L"云手机状态"); }));
    Drain();
}

} // namespace
