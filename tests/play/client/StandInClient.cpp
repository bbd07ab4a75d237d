#include "play/StandInClient.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Time.h"
#include "channel/ViewerStart.h"

#include <future>

namespace test {

StandInClient::StandInClient() {
    std::promise<HWND> created;
    m_mainWindowThread = std::jthread([this, &created] {
        const WNDCLASSW windowClass{.lpfnWndProc = MainWindowProc, .lpszClassName = L"StandInClient"};
        RegisterClassW(&windowClass);
        const HWND window =
            CreateWindowW(windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        created.set_value(window);
        for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;)
            DispatchMessageW(&message);
    });
    m_mainWindow = created.get_future().get();
    m_channels.Start(
        [this](const std::string&, const channel::to_client::Any& message) { m_heard.Lock()->push_back(message); });
}

StandInClient::~StandInClient() {
    CloseMainWindow();
}

LRESULT CALLBACK StandInClient::MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_USER)
        reinterpret_cast<StandInClient*>(GetWindowLongPtrW(window, GWLP_USERDATA))
            ->m_posted.Lock()
            ->push_back({message, wParam, lParam});
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

void StandInClient::CloseMainWindow() {
    PostMessageW(m_mainWindow, WM_CLOSE, 0, 0);
}

channel::PlayParams StandInClient::ParamsFor(const sim::Phone& phone) const {
    const int number = base::ParseNumber(phone.PadCode().substr(3)).value_or(0);
    return {.padCode = phone.PadCode(),
            .padId = 100 + number,
            .userPadId = 200 + number,
            .padType = "ANDROID",
            .padGrade = "1",
            .padName = "云手机 " + std::to_string(number),
            .controlList = base::WriteJson(base::ToJson(phone.Endpoints())),
            .mainWnd = HandleToULong(m_mainWindow),
            .log = 0,
            .startTime = CommonUtil::GetTimeStampMs(),
            .externalUserId = 12345,
            .userMobilePhone = "13800000000",
            .strUserAccount = kAccount,
            .strSessionId = kSession,
            .nUserId = 7};
}

void StandInClient::Start(const channel::PlayParams& params, Secrets secrets) {
    m_heard.Exchange({});
    m_padCode = params.padCode;
    const std::string program = base::ProgramFolder() + "PadViewer.exe";
    if (secrets == Secrets::Given)
        m_viewer = channel::StartViewer(m_channels, program, params, &m_programs);
    else if (m_channels.MapDevMemory(m_padCode))
        m_viewer = base::StartProcess(program, {WritePlayParams(params, channel::ParamPart::Public)}, &m_programs);
    if (!m_viewer)
        throw std::runtime_error("the viewer cannot be started");
}

HWND StandInClient::ViewerWindow() const {
    const auto handles = Heard<channel::to_client::WndCreate>();
    return handles.empty() ? nullptr : reinterpret_cast<HWND>(handles.front());
}

void StandInClient::SwitchTo(const channel::PlayParams& params) {
    if (!m_channels.MapDevMemory(params.padCode))
        throw std::runtime_error("the next device has no mailboxes");
    Send(channel::to_viewer::SwitchDev{WritePlayParams(params)});
    m_padCode = params.padCode;
}

std::optional<sim::ScreenReading> ReadPhoneOnScreen(const RECT& area) {
    // Only what lies on the screen, for a window may reach beyond it.
    const driver::Screenshot shot(area);
    const RECT& taken = shot.Area();
    return sim::ReadScreen(sim::PixelView::TopDown(shot.Pixels().data(), driver::Width(taken), driver::Height(taken)));
}

} // namespace test
