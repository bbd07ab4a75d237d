#include "base/MessageWindow.h"

#include <gmock/gmock.h>

int wmain(int argc, wchar_t** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The main thread is the tests' UI thread.
    CMessageWindow::instance();
    return RUN_ALL_TESTS();
}
