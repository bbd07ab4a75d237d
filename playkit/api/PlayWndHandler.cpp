#include "playkit/PlayWndHandler.h"

#include "playkit/GroupHost.h"
#include "playkit/PlayLog.h"
#include "playkit/WindowLink.h"
#include "telemetry/MainReport.h"

namespace playkit {
namespace {

constexpr int kMainWindow = 0;
constexpr int kSecondWindow = 1;

std::span<const std::uint8_t> Frame(const char* data, int length) {
    return {reinterpret_cast<const std::uint8_t*>(data), static_cast<std::size_t>(std::max(length, 0))};
}

void CloseWithReport(PlayWnd& window) {
    window.ReportPicQuality();
    window.ClosePlayWindow();
}

} // namespace

struct PlayWndHandler::Windows {
    // As it stands here, it is that of a window that does not exist.
    struct Entry {
        std::string padCode;
        int padId = -1;
        int uType = -1;
        std::shared_ptr<WindowLink> link = std::make_shared<WindowLink>();
    };

    template <class Key>
    Entry Find(Key Entry::*member, const Key& key) const {
        const auto all = entries.Lock();
        const auto found = std::ranges::find(*all, key, member);
        return found == all->end() ? Entry() : *found;
    }
    Entry OfType(int uType) const { return Find(&Entry::uType, uType); }
    std::shared_ptr<WindowLink> LinkOf(const std::string& padCode) const { return Find(&Entry::padCode, padCode).link; }

    void Remove(const std::string& padCode) {
        LinkOf(padCode)->Detach();
        std::erase_if(*entries.Lock(), [&](const Entry& entry) { return entry.padCode == padCode; });
    }

    base::Guarded<std::vector<Entry>> entries;
};

PlayWndHandler::PlayWndHandler() : m_windows(std::make_unique<Windows>()) {
    // The library has a task window and a log of its own.
    CMessageWindow::instance();
    Logger().SetLevel(LogLevel::Info);
}

PlayWndHandler::~PlayWndHandler() {
    MainReport::instance().Stop();
    Logger().Stop();
}

void PlayWndHandler::Play(const std::map<std::string, std::string>& params) {
    if (PlayWnd* const second = m_windows->OfType(kSecondWindow).link->Window())
        return second->SwitchPad(params);
    PlayWnd::Open(
        params, [this](PlayWnd& window) { return std::make_unique<GroupHost>(*this, window); }, GetIconId());
}

// Before the window asks anything for its device, so that no answer is lost.
void PlayWndHandler::OnRecvOpen(PlayWnd& window) {
    const PlayState& state = window.State();
    const Windows::Entry entry{state.pad.padCode, state.pad.padId, state.uType};
    entry.link->Attach(window);
    const Windows::Entry former = m_windows->OfType(state.uType);
    const bool switched = former.link->Window() == &window;
    if (switched)
        m_windows->Remove(former.padCode);
    m_windows->entries.Lock()->push_back(entry);

    if (state.uType == kMainWindow)
        m_bClosingAll = false;
    if (switched) {
        OnReplacePadCode(former.padCode.c_str(), entry.padCode.c_str());
        OnRecvSyncPadRemoved(former.padId);
    }
}

void PlayWndHandler::OnRecvClose(const std::string& padCode) {
    const Windows::Entry entry = m_windows->Find(&Windows::Entry::padCode, padCode);
    if (entry.padCode.empty()) {
        TS_LOG_WARNING("not find pad:%s", padCode.c_str());
        return;
    }
    m_windows->Remove(padCode);
    OnWndDestroyed(padCode.c_str());
    if (entry.uType == kMainWindow) {
        m_bClosingAll = true;
        OnShowSyncExitWarn();
        if (PlayWnd* const second = m_windows->OfType(kSecondWindow).link->Window()) {
            CloseWithReport(*second);
            OnReport("shutmain_report", "");
        }
    } else if (GetAmount() > 0 && !m_bClosingAll) {
        OnRecvSyncPadRemoved(entry.padId);
    }
}

void PlayWndHandler::ExitSync() {
    if (PlayWnd* const window = m_windows->OfType(kMainWindow).link->Window())
        CloseWithReport(*window);
}

void PlayWndHandler::DestroyWindows() {
    for (const Windows::Entry& entry : m_windows->entries.Snapshot()) {
        if (PlayWnd* const window = entry.link->Window())
            DestroyWindow(window->Handle());
    }
}

int PlayWndHandler::GetAmount() const {
    return static_cast<int>(m_windows->entries.Lock()->size());
}

int PlayWndHandler::GetMainPlayPadId() const {
    return m_windows->OfType(kMainWindow).padId;
}

int PlayWndHandler::GetSecondPlayPadId() const {
    return m_windows->OfType(kSecondWindow).padId;
}

void PlayWndHandler::GetMainPlayPadCode(std::string& out) const {
    if (Windows::Entry entry = m_windows->OfType(kMainWindow); entry.uType == kMainWindow)
        out = std::move(entry.padCode);
}

void PlayWndHandler::GetSecondPlayPadCode(std::string& out) const {
    if (Windows::Entry entry = m_windows->OfType(kSecondWindow); entry.uType == kSecondWindow)
        out = std::move(entry.padCode);
}

bool PlayWndHandler::IsExit(int padId, bool activate) {
    const Windows::Entry entry = m_windows->Find(&Windows::Entry::padId, padId);
    if (entry.uType < 0)
        return false;
    if (PlayWnd* const window = entry.link->Window(); activate && window && IsWindow(window->Handle())) {
        ShowWindow(window->Handle(), SW_RESTORE);
        BringWindowToTop(window->Handle());
    }
    return true;
}

bool PlayWndHandler::IsExitDev(int padId) const {
    return m_windows->Find(&Windows::Entry::padId, padId).uType >= 0;
}

bool PlayWndHandler::IsDevConnected(int padId) const {
    return m_windows->Find(&Windows::Entry::padId, padId).link->Online() != nullptr;
}

void PlayWndHandler::MainSendClipboardEvent(const char* padCode, const std::string& text) {
    if (const auto player = m_windows->LinkOf(padCode)->Online())
        player->CopyToRemote(text);
}

void PlayWndHandler::MainSendInputLocation(const char* padCode, float longitude, float latitude) {
    if (const auto player = m_windows->LinkOf(padCode)->Online())
        player->SendInputLocation({longitude, latitude});
}

void PlayWndHandler::MainSendVideo(const char* padCode, int kind, const char* data, int length) {
    if (const auto player = m_windows->LinkOf(padCode)->Online())
        player->SendVideo(kind, Frame(data, length));
}

void PlayWndHandler::MainSendAudio(const char* padCode, int kind, const char* data, int length) {
    if (const auto player = m_windows->LinkOf(padCode)->Online())
        player->SendAudio(kind, Frame(data, length));
}

void PlayWndHandler::MainShowShutcutWaiting(const char* padCode) {
    m_windows->LinkOf(padCode)->Post([](PlayWnd& window) { window.Toolbar().ShowShutcutWaiting(); });
}

void PlayWndHandler::MainRecvSendUpdateDirImg(const char* padCode, int value) {
    m_windows->LinkOf(padCode)->Post([value](PlayWnd& window) { window.Toolbar().UpdateDirImg(value); });
}

void PlayWndHandler::MainUpdateApassSessionIdInfo(const char* padCode, const std::string& json) {
    m_windows->LinkOf(padCode)->Post([json](PlayWnd& window) { window.OnRecvApassSessionIdInfo(json); });
}

void PlayWndHandler::MainSendScreenshotClick(const char* padCode) {
    m_windows->LinkOf(padCode)->Post([](PlayWnd& window) { window.Toolbar().ScreenshotClick(); });
}

void PlayWndHandler::MainOnRecvReloadToopBar(const char* padCode) {
    m_windows->LinkOf(padCode)->Post(&PlayWnd::RelayoutBars);
}

void PlayWndHandler::MainGetPadInfo(const char* padCode, const std::string& json) {
    m_windows->LinkOf(padCode)->Post([json](PlayWnd& window) { window.OnRecvPadInfo(json); });
}

void PlayWndHandler::MainListKeyMapping(const char* padCode, const std::string& json) {
    m_windows->LinkOf(padCode)->Post([json](PlayWnd& window) { window.Keys().ApplyKeyMappingList(json); });
}

void PlayWndHandler::MainSwitchKeyMapping(const char* padCode) {
    m_windows->LinkOf(padCode)->Post(&PlayWnd::OnKeyMappingSwitched);
}

void PlayWndHandler::MainSaveKeyMapping(const char* padCode, int result) {
    m_windows->LinkOf(padCode)->Post([result](PlayWnd& window) { window.Keys().OnKeyMappingSaved(result); });
}

void PlayWndHandler::MainUpdateSwitchDevBtnToolTip(const char* padCode, const std::string& json) {
    m_windows->LinkOf(padCode)->Post([json](PlayWnd& window) { window.Toolbar().OnRecvHotKeyInfo(json); });
}

void PlayWndHandler::MainCheckDevConnectAll(int count) {
    for (const Windows::Entry& entry : m_windows->entries.Snapshot())
        entry.link->Post([count](PlayWnd& window) { window.CheckGroup(count); });
}

} // namespace playkit
