#include "model/PlayHost.h"

#include "session/DataManager.h"

namespace playkit {

void PlayHost::Report(const std::string& event, const Json::Value& data) {
    OnReport(event, data.isNull() ? std::string() : base::WriteJson(data) + '\n');
}

void PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const HWND mainWindow = DataManager::instance().mainWnd; IsWindow(mainWindow))
        PostMessageW(mainWindow, message, wParam, lParam);
}

} // namespace playkit
