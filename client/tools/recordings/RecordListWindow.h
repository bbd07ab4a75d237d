// The window of the user's screen recordings: one row per recording, newest first, or a word that there are none.
// It reloads when a recording is saved, renamed or deleted, and plays one in the player, during which it stays
// disabled. UI thread.
#pragma once

#include "recordings/RecordCreateListUI.h"
#include "shell/WindowBaseUI.h"

namespace recordings {

class RecordListWindow final : public XBaseUI {
public:
    explicit RecordListWindow(HWND owner, RecordingFiles files = RecordingFiles::OfUser());

    // Empties the list and fills it from the files.
    void LoadRecordListItems();

private:
    void InitWnd() override;
    void Mark(const std::string& fileName);
    void ReloadSoon(const std::string& markedFileName);
    void PlaySoon(const std::string& videoPath);

    const RecordingFiles m_files;
    const RecordRowHost m_rows;
    // The record file of the row last acted on.
    std::string m_marked;
    ui::CContainerUI* m_list = nullptr;
    ui::CControlUI* m_empty = nullptr;
};

} // namespace recordings
