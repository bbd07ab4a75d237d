#include "playkit/PlaySingleHandler.h"

#include "base/CrashHandler.h"
#include "base/Log.h"
#include "base/Path.h"
#include "playkit/PlayLog.h"
#include "playkit/SingleHost.h"
#include "session/DataManager.h"
#include "stream/KXRuntime.h"
#include "telemetry/MainReport.h"

namespace playkit {
namespace {

std::span<const std::uint8_t> Bytes(const char* data, int length) {
    return {reinterpret_cast<const std::uint8_t*>(data), data && length > 0 ? static_cast<std::size_t>(length) : 0};
}

std::string Text(const char* text) {
    return text ? text : "";
}

} // namespace

PlaySingleHandler::PlaySingleHandler() : m_link(std::make_shared<WindowLink>()) {}

PlaySingleHandler::~PlaySingleHandler() = default;

void PlaySingleHandler::InitUI(HINSTANCE instance) {
    base::InstallCrashHandler(
        {.program = base::CrashProgram::Viewer, .version = [] { return DataManager::instance().GetVerFormat(); }});
    CMessageWindow::instance();
    ui::CPaintManagerUI::SetInstance(instance);
    ui::CPaintManagerUI::SetResourcePath("Skin\\");
    LogLayoutFaults();
}

void PlaySingleHandler::InitSdk() {
    constexpr int kStreamWarnings = 5;
    const std::string folder = Tool::Path::GetLogPath();
    Logger().SetLevel(LogLevel::Info);
    KXRuntime::getInstance().init(kStreamWarnings, folder);
    TS_LOG_WARNING("%s", folder.c_str());
}

void PlaySingleHandler::DeInitSdk() {
    MainReport::instance().Stop();
    KXRuntime::getInstance().deinit();
    Logger().Stop();
}

void PlaySingleHandler::Play(const std::map<std::string, std::string>& params) {
    PlayWnd::Open(
        params, [this](PlayWnd& window) { return std::make_unique<SingleHost>(*this, *m_link, window); }, GetIconId());
}

void PlaySingleHandler::MessageLoop() {
    ui::CPaintManagerUI::MessageLoop();
    // The loop also ends when the client has gone, and then the window is still there.
    if (PlayWnd* const window = m_link->Window())
        DestroyWindow(window->Handle());
}

void PlaySingleHandler::GetPadCode(std::string& out) const {
    out = m_link->PadCode().value_or(out);
}

void PlaySingleHandler::SLOG(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    LogForHost(LogLevel::Debug, "PlaySingleHandler::SLOG", format, arguments);
    va_end(arguments);
}

void PlaySingleHandler::SLOGW(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    LogForHost(LogLevel::Warning, "PlaySingleHandler::SLOGW", format, arguments);
    va_end(arguments);
}

void PlaySingleHandler::SLOGE(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    LogForHost(LogLevel::Error, "PlaySingleHandler::SLOGE", format, arguments);
    va_end(arguments);
}

void PlaySingleHandler::MainSendVideo(int kind, const char* data, int length) {
    if (const auto player = m_link->Online())
        player->SendVideo(kind, Bytes(data, length));
}

void PlaySingleHandler::MainSendAudio(int kind, const char* data, int length) {
    if (const auto player = m_link->Online())
        player->SendAudio(kind, Bytes(data, length));
}

void PlaySingleHandler::MainSetWndCnt(int count) {
    if (m_link->Window())
        DataManager::instance().windowCount = count;
}

void PlaySingleHandler::MainSetRecordCnt(int count) {
    if (m_link->Window())
        DataManager::instance().recordCount = count;
}

void PlaySingleHandler::MainSwitchDev(const char* json) {
    m_link->Post([json = Text(json)](PlayWnd& window) { window.Toolbar().SwitchDev(json); });
}

void PlaySingleHandler::MainListKeyMapping(const char* json) {
    m_link->Post([json = Text(json)](PlayWnd& window) { window.Keys().ApplyKeyMappingList(json); });
}

void PlaySingleHandler::MainSwitchKeyMapping() {
    m_link->Post(&PlayWnd::OnKeyMappingSwitched);
}

void PlaySingleHandler::MainSaveKeyMapping(int result) {
    m_link->Post([result](PlayWnd& window) { window.Keys().OnKeyMappingSaved(result); });
}

void PlaySingleHandler::MainOnRecvHotKeyInfo(const std::string& json) {
    m_link->Post([json](PlayWnd& window) { window.Toolbar().OnRecvHotKeyInfo(json); });
}

void PlaySingleHandler::MainOnRecvPadInfo(const std::string& json) {
    m_link->Post([json](PlayWnd& window) { window.OnRecvPadInfo(json); });
}

void PlaySingleHandler::MainOnRecvReloadToopBar() {
    m_link->Post(&PlayWnd::RelayoutBars);
}

void PlaySingleHandler::MainSendShowShutcutWaiting() {
    m_link->Post([](PlayWnd& window) { window.Toolbar().ShowShutcutWaiting(); });
}

void PlaySingleHandler::MainSendScreenshotClick() {
    m_link->Post([](PlayWnd& window) { window.Toolbar().ScreenshotClick(); });
}

void PlaySingleHandler::MainSendUpdateDirImg(int value) {
    m_link->Post([value](PlayWnd& window) { window.Toolbar().UpdateDirImg(value); });
}

void PlaySingleHandler::MainOnRecvGetNextPadInfo(const char* text) {
    m_link->Post([text = Text(text)](PlayWnd& window) { window.Toolbar().OnRecvGetNextPadInfo(text); });
}

void PlaySingleHandler::MainOnRecvSetMacroMode(bool on) {
    m_link->Post([on](PlayWnd& window) { window.SetMacroMode(on); });
}

void PlaySingleHandler::MainOnRecvSendGetIOSADBk(const char* path) {
    m_link->Post([path = Text(path)](PlayWnd& window) { window.OnRecvSendGetIOSADBk(path); });
}

void PlaySingleHandler::MainOnRecvApassSessionIdInfo(const std::string& json) {
    m_link->Post([json](PlayWnd& window) { window.OnRecvApassSessionIdInfo(json); });
}

void PlaySingleHandler::MainOnDeepReboot(const std::string& json) {
    m_link->Post([json](PlayWnd& window) { window.Toolbar().OnDeepReboot(json); });
}

void PlaySingleHandler::MainOnRecvSendTouchEvent(int action, int count, int x, int y, float pressure) {
    m_link->PostToDevice([=](YunPlayer& player) {
        const wire::TouchPoint points[3] = {{x, y, pressure}};
        player.SendTouchEvent(static_cast<wire::TouchAction>(action), std::span(points).first(std::clamp(count, 0, 3)));
    });
}

void PlaySingleHandler::MainOnRecvSendKeyEvent(int action, int key) {
    m_link->PostToDevice([=](YunPlayer& player) { player.SendKeyEvent(action, key); });
}

void PlaySingleHandler::MainOnRecvSendInputAccelerometer(float x, float y, float z) {
    m_link->PostToDevice([=](YunPlayer& player) { player.SendInputAccelerometer(x, y, z); });
}

void PlaySingleHandler::MainOnRecvClipBoardText(const char* text) {
    if (text && *text)
        m_link->PostToDevice([text = Text(text)](YunPlayer& player) { player.CopyToRemote(text); });
}

void PlaySingleHandler::MainOnRecvSendInputLocation(float latitude, float longitude) {
    m_link->PostToDevice([=](YunPlayer& player) { player.SendInputLocation({longitude, latitude}); });
}

} // namespace playkit
