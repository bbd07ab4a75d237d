#include "playkit/PlayLog.h"

#include "base/Path.h"
#include "uikit/UiKit.h"

namespace playkit {
namespace {

class LayoutFaultLog final : public ui::IXMLLoadNotify {
    void OnXmlLoad(bool success, const std::string& text) override {
        if (!success)
            TS_LOG_ERROR("%s", text.c_str());
    }
    void OnViewShow(const std::string&, const std::string&) override {}
};

} // namespace

TSLog& Logger() {
    static std::once_flag started;
    std::call_once(started, [] { TSLog::instance().Start({Tool::Path::GetLogPath(), "playWnd", "play_wnd_log", 0}); });
    return TSLog::instance();
}

void LogForHost(LogLevel level, const char* function, const char* format, va_list arguments) {
    if (!Logger().IsEnabled(level))
        return;
    Logger().Log(level, "PlaySingleApi", 0, function, "%s", base::FormatV(format, arguments).c_str());
    Logger().Flush();
}

void LogLayoutFaults() {
    static LayoutFaultLog log;
    ui::CPaintManagerUI::SetResuoreNotify(&log);
}

} // namespace playkit
