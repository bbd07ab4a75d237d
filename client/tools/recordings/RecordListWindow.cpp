#include "recordings/RecordListWindow.h"

#include "base/MessageWindow.h"
#include "recordings/VideoPlayer.h"
#include "shell/ProgramIdentity.h"

namespace recordings {

RecordListWindow::RecordListWindow(HWND owner, RecordingFiles files)
    : XBaseUI(owner, "Macro/RecordListUI.xml", "RecordListUI", WS_POPUP | WS_MINIMIZEBOX),
      m_files(std::move(files)),
      m_rows{.alive = Token(),
             .files = m_files,
             .acted = [this](const std::string& fileName) { Mark(fileName); },
             .changed = [this](const std::string& fileName) { ReloadSoon(fileName); },
             .play = [this](const std::string& videoPath) { PlaySoon(videoPath); }} {
    SetWindowTitle("录屏列表");
}

void RecordListWindow::InitWnd() {
    SetIcon(kProgramIconId);
    m_list = Find<ui::CContainerUI>("vlay_record_list");
    m_empty = Find("record_empty");
    LoadRecordListItems();
}

void RecordListWindow::LoadRecordListItems() {
    if (!m_list)
        return;
    m_list->RemoveAll();
    for (Recording& recording : m_files.List()) {
        auto* row = m_list->Add(ui::Make<RecordCreateListUI>(m_rows, std::move(recording)));
        row->SetMarked(row->Shown().fileName == m_marked);
    }
    m_empty->SetVisible(m_list->GetCount() == 0);
}

void RecordListWindow::Mark(const std::string& fileName) {
    m_marked = fileName;
    for (int index = 0; index < m_list->GetCount(); ++index) {
        auto* row = static_cast<RecordCreateListUI*>(m_list->GetItemAt(index));
        row->SetMarked(row->Shown().fileName == fileName);
    }
}

void RecordListWindow::ReloadSoon(const std::string& markedFileName) {
    if (!markedFileName.empty())
        m_marked = markedFileName;
    // A row's own handler asks for it, and the row must outlive its handler.
    CMessageWindow::instance().PostTask(Token(), [this] { LoadRecordListItems(); });
}

void RecordListWindow::PlaySoon(const std::string& videoPath) {
    // The click's handler returns before the player's modal loop runs.
    CMessageWindow::instance().PostTask(Token(), [this, videoPath] { VideoPlayer(GetHWND(), videoPath).DoModal(); });
}

} // namespace recordings
