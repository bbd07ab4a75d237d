#include "tools/DeviceTools.h"

#include "base/Log.h"
#include "base/MessageWindow.h"
#include "service/PadDataManager.h"
#include "shell/ClipboardNoteWindow.h"
#include "shell/WindowMessages.h"
#include "tools/PasteBoard.h"
#include "tools/PasteNote.h"
#include "tools/location/LocationWindow.h"

#include <algorithm>

namespace {

HWND LiveWindowOf(const PlayWindowSink& windows, const std::string& padCode) {
    const HWND window = windows.WindowOf(padCode);
    return window && IsWindow(window) ? window : nullptr;
}

} // namespace

DeviceTools::DeviceTools(PlayWindowSink& windows, ShotUpload upload)
    : m_windows(windows), m_shots(windows, std::move(upload)) {}

DeviceTools::~DeviceTools() = default;

void DeviceTools::Stop() {
    m_lifetime.End();
    if (m_location.alive.Alive())
        m_location.window->Close(IDCANCEL);
    m_shots.Stop();
    for (const auto& [window, entry] : m_boards)
        entry.Close();
    m_boards.clear();
    for (const auto& [window, entry] : m_dropped)
        entry.Close();
    m_dropped.clear();
}

void DeviceTools::ShowGps(const std::string& padCode) {
    const HWND window = LiveWindowOf(m_windows, padCode);
    if (!window)
        return;
    CMessageWindow::instance().PostTask(m_lifetime, [this, window, padCode] {
        // One at a time, however often it is asked for.
        if (m_location.alive.Alive()) {
            m_location.window->ShowWnd();
            return;
        }
        if (!IsWindow(window))
            return;
        LocationWindow location(padCode, window, *this);
        m_location = {&location, location.Token(), padCode};
        location.DoModal();
        m_location = {};
    });
}

void DeviceTools::ReqScreenShot(const std::string& padCode, int windowType, int rotation) {
    m_shots.ReqShotImages(padCode, windowType, rotation);
}

PasteBoard* DeviceTools::BoardOf(HWND window) const {
    const auto found = m_boards.find(window);
    return found != m_boards.end() && found->second.alive.Alive() ? found->second.board : nullptr;
}

void DeviceTools::ShowClipboard(const std::string& padCode, int padId, int screenDirect, bool simple) {
    const HWND window = LiveWindowOf(m_windows, padCode);
    if (!window)
        return;
    CMessageWindow::instance().PostTask(m_lifetime, [this, window, padCode, padId, screenDirect, simple] {
        if (PasteBoard* board = BoardOf(window))
            return board->ShowPasteBoard(screenDirect);
        // A board for another device than the last one begins a paste of its own.
        if (IsGroup() && padId != SecondWindowPadId())
            clipboard_note::Post(WM_PC_CLIP_OTHER_PAD, 0, 0);
        // At most one board over a window: one dropped in group control goes when the window gets a new one.
        std::erase_if(m_dropped, [window](const auto& dropped) {
            if (dropped.first == window)
                dropped.second.Close();
            return dropped.first == window;
        });
        PasteBoard* board = ui::CWindowWnd::KeepUntilClosed(
            std::make_unique<PasteBoard>(window, padCode, padId, simple && !IsGroup(), *this));
        if (!board)
            return;
        m_boards[window] = {board, board->Token()};
        board->ShowPasteBoard(screenDirect);
    });
}

void DeviceTools::RefreshClipboard(const std::string& padCode, int screenDirect) {
    if (PasteBoard* board = BoardOf(m_windows.WindowOf(padCode)); board && board->IsShown())
        board->ShowPasteBoard(screenDirect);
}

void DeviceTools::Board::Close() const {
    if (alive.Alive())
        board->Close();
}

// By the device's code: the play manager may have forgotten its window already. At once, so that a device switch
// that follows retargets the right board.
void DeviceTools::ClosePasteBoard(const std::string& padCode) {
    if (m_location.alive.Alive() && m_location.padCode == padCode)
        m_location.window->Close(IDCANCEL);
    const auto gone = [](const auto& entry) { return !entry.second.alive.Alive(); };
    std::erase_if(m_boards, gone);
    std::erase_if(m_dropped, gone);
    const auto found =
        std::ranges::find_if(m_boards, [&](const auto& entry) { return entry.second.board->GetPadCode() == padCode; });
    if (found == m_boards.end())
        return;
    const auto [window, entry] = *found;
    m_boards.erase(found);
    // In group control the board stays with the user, who may still paste to the rest of the group; the window's
    // next request opens a fresh one. Without its window there is nothing left to place it by.
    if (IsGroup() && IsWindow(window)) {
        m_dropped.emplace_back(window, entry);
        return;
    }
    entry.Close();
    if (!IsGroup() && m_noteAlive.Alive()) {
        m_note->Close();
        m_note = nullptr;
    }
}

void DeviceTools::UpdatePadInfo(const std::string& formerCode, const std::string& padCode) {
    for (auto& [window, entry] : m_boards) {
        if (!entry.alive.Alive() || entry.board->GetPadCode() != formerCode)
            continue;
        if (const auto pad = PadDataManager::instance().FindByPadCode(padCode))
            entry.board->SetPadInfo(padCode, pad->padId);
        else
            TS_LOG_ERROR("not find pad :%s", padCode.c_str());
        return;
    }
}

std::vector<PadInfo> DeviceTools::Group() const {
    return m_windows.IsGroupControl() ? m_windows.SelectedPads() : std::vector<PadInfo>();
}

int DeviceTools::SecondWindowPadId() const {
    return m_windows.SecondWindowPadId();
}

HWND DeviceTools::WindowOf(const std::string& padCode) const {
    return m_windows.WindowOf(padCode);
}

HWND DeviceTools::AnsweringOwner(HWND window) const {
    return m_windows.AnsweringOwner(window);
}

void DeviceTools::SendVideo(const std::string& padCode, int kind, std::string_view frame) {
    m_windows.SendVideo(padCode, kind, frame);
}

void DeviceTools::SendAudio(const std::string& padCode, int kind, std::string_view frame) {
    m_windows.SendAudio(padCode, kind, frame);
}

PasteNote* DeviceTools::Note(HWND beside) {
    if (!IsGroup())
        return nullptr;
    if (!m_noteAlive.Alive()) {
        m_note = ui::CWindowWnd::KeepUntilClosed(std::make_unique<PasteNote>(beside, *this));
        m_noteAlive = m_note ? m_note->Token() : base::LifetimeToken();
    }
    return m_noteAlive.Alive() ? m_note : nullptr;
}

void DeviceTools::SendClipboardText(int padId, const std::string& padCode, const std::string& text) {
    if (!IsGroup() || padId == SecondWindowPadId())
        return m_windows.SendClipboardText(padCode, text);
    std::map<int, std::string> texts;
    for (const PadInfo& pad : Group()) {
        if (pad.padId != SecondWindowPadId())
            texts[pad.padId] = text;
    }
    SendToGroup(padId, padCode, texts, true);
}

void DeviceTools::SendClipboardTexts(int padId, const std::string& padCode, const std::map<int, std::string>& texts) {
    if (!IsGroup() || padId == SecondWindowPadId()) {
        if (const auto own = texts.find(padId); own != texts.end())
            m_windows.SendClipboardText(padCode, own->second);
        return;
    }
    SendToGroup(padId, padCode, texts, false);
}

void DeviceTools::SendLocation(const std::string& padCode, float longitude, float latitude) {
    m_windows.SendLocation(padCode, longitude, latitude);
}

void DeviceTools::SendToGroup(int padId, const std::string& padCode, const std::map<int, std::string>& texts,
                              bool singleText) {
    PasteNote* note = Note(m_windows.WindowOf(padCode));
    if (note) {
        note->Reset();
        // The device whose window leads answers through that window; the note hears the rest from their players.
        for (const auto& [target, text] : texts)
            SendMessageW(note->GetHWND(), WM_PC_CLIPBOARD_SENT, static_cast<WPARAM>(target), singleText ? 1 : 0);
    }
    const auto from = paste::PasteClock::now();
    m_windows.SendClipboardTextToAll(padId, padCode, texts);
    if (note)
        note->Sent(from, paste::PasteClock::now());
}
