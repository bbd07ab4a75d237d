// TessarunePlayer: the order in which the client comes up and goes down. Every way out gives exit code 0.

#include "app/ProgramFont.h"
#include "app/VerCheck.h"
#include "base/CrashHandler.h"
#include "base/Encoding.h"
#include "base/Log.h"
#include "base/LogCleaner.h"
#include "base/Path.h"
#include "base/ProgramMutex.h"
#include "base/Regedit.h"
#include "base/ThreadPool.h"
#include "base/Version.h"
#include "controls/BrowserRuntime.h"
#include "controls/DownloadImgManager.h"
#include "service/ConfigThread.h"
#include "service/DataManager.h"
#include "service/PadPrepareThread.h"
#include "service/ServiceDataManage.h"
#include "shell/PageManage.h"
#include "stream/KXRuntime.h"
#include "telemetry/MainReport.h"
#include "telemetry/Report.h"
#include "telemetry/ReportHelper.h"
#include "wiring/Feature.h"

#include <objbase.h>

namespace {

constexpr int kSharedPoolThreads = 8;
constexpr int kDevicePoolThreads = 10;
// Warnings and errors.
constexpr int kStreamLogLevel = 5;

// For the times when the window kit is not up yet, or its thread has crashed.
void ShowSystemBox(const std::string& text, const std::string& title) {
    MessageBoxW(nullptr, U2W(text).c_str(), U2W(title).c_str(), MB_OK | MB_SETFOREGROUND | MB_TOPMOST);
}

// Tells the user when it is.
bool IsSetupRunning() {
    const char* text = IsInstallerRunning() ? "安装程序正在运行, 请安装完成后再重试!"
                       : IsUpdaterRunning() ? "更新程序正在运行, 请更新并安装完成后再重试!"
                                            : nullptr;
    if (text)
        ShowSystemBox(text, "提示:");
    return text != nullptr;
}

void StartDiagnostics() {
    // The next login reports the crash from the files that the handler leaves.
    base::InstallCrashHandler({.showBox = ShowSystemBox});
    TSLog::instance().Start({.folder = util::Path::GetLogPath()});
    TSLog::instance().SetLevel(LogLevel::Warning);
    TS_LOG_WARNING("****** %s start******", base::kVersion);
}

// False when the service did not answer.
bool StartService() {
    // Replies come back through it, so it must exist, on this thread, before the first request.
    CMessageWindow::instance();
    util::regedit::GetInstallChannel();
    CDataManager::instance().Init();
    ReportHelper::instance().MarkAppStart();
    CServiceDataManage::instance().Init();
    return CServiceDataManage::instance().FetchDomainRule();
}

void InitSkin(HINSTANCE instance) {
    ui::CPaintManagerUI::SetInstance(instance);
    ui::CPaintManagerUI::SetResuoreNotify(&CPageManage::instance());
    ui::CPaintManagerUI::SetResourcePath("Skin\\");
    DownloadImgManager::instance().Start();
}

// What is started only once the version check has let the client go on.
void RunPages() {
    LogCleaner logCleaner(util::Path::GetLogPath());
    KXRuntime::getInstance().init(kStreamLogLevel, util::Path::GetLogPath());
    logCleaner.Start();
    CThreadPool::instance().init(kSharedPoolThreads);
    SDKThreadPool::instance().init(kDevicePoolThreads);
    AddProgramFont("DINCond-Bold");

    if (CPageManage::instance().ShowPage(PageId::Login))
        ui::CPaintManagerUI::MessageLoop();
    logCleaner.Stop();
}

// The program's own parts of the stop; the features add theirs. Each is harmless for what was never started.
const app::Stopper kProgramStoppers[] = {
    {.step = app::StopStep::Requests,
     .ask =
         [] {
             ConfigThread::instance().Stop();
             PadPrepareThread::instance().Stop();
             CServiceDataManage::instance().StopAll();
         },
     .join =
         [] {
             ConfigThread::instance().Join();
             PadPrepareThread::instance().Join();
         }},
    {.step = app::StopStep::Pools,
     .ask =
         [] {
             CThreadPool::instance().RequestStop();
             SDKThreadPool::instance().RequestStop();
         },
     .join =
         [] {
             CThreadPool::instance().stop();
             SDKThreadPool::instance().stop();
         }},
    {.step = app::StopStep::Reports, .join = [] { util::Report::instance().Stop(); }},
    {.step = app::StopStep::Pages, .join = [] { CPageManage::instance().CloseAllPages(); }},
    {.step = app::StopStep::Browser, .join = [] { util::util_cef::instance().Stop(); }},
    {.step = app::StopStep::LateRequests, .join = [] { CServiceDataManage::instance().StopAll(); }},
    {.step = app::StopStep::Metrics, .join = [] { MainReport::instance().Stop(); }},
    {.step = app::StopStep::Images, .join = [] { DownloadImgManager::instance().Stop(); }},
    {.step = app::StopStep::Stream, .join = [] { KXRuntime::getInstance().deinit(); }},
    {.step = app::StopStep::Log, .join = [] { TSLog::instance().Stop(); }},
};

void RunClient(HINSTANCE instance) {
    // A second client is welcome: the mutex is for the installer and the updater.
    CreateClientMutex();
    StartDiagnostics();
    const bool serviceAnswered = StartService();
    // Logging in and playing need no web page, so the client goes on whatever comes of it.
    util::util_cef::instance().Init();
    InitSkin(instance);
    app::Feature::WireAll();
    if (!VerCheck::Check(serviceAnswered))
        RunPages();
    app::Feature::StopAll(kProgramStoppers);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const bool hasCom = SUCCEEDED(CoInitialize(nullptr));
    if (!IsSetupRunning())
        RunClient(instance);
    if (hasCom)
        CoUninitialize();
    // Everything has been stopped in order; the singletons' destructors have nothing to add.
    ExitProcess(0);
}
