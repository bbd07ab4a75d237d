#include "base/MessageWindow.h"
#include "support/Faults.h"
#include "support/Processes.h"

#include <gmock/gmock.h>

int wmain(int argc, wchar_t** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The main thread is the tests' UI thread.
    CMessageWindow::instance();
    test::FailTestsOnFaults();
    test::PassDebugChannelsToChildren();
    return RUN_ALL_TESTS();
}
