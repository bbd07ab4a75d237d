// One row of the recording list: the recording's name and length, and its rename, view and delete. The boxes it
// opens are modal, and the row may be gone when they return. UI thread.
#pragma once

#include "recordings/RecordingFiles.h"
#include "shell/UControlBase.h"

#include <functional>

namespace recordings {

// What a row asks of its list.
struct RecordRowHost {
    // Dead once the list has ended: a row's box may outlive the row, which a reload takes away.
    base::LifetimeToken alive;
    const RecordingFiles& files;
    // The user acted on the recording of that file, which the list marks.
    std::function<void(const std::string& fileName)> acted;
    // The files have changed: the list reloads once the present message is done, marking that file's row.
    std::function<void(const std::string& markedFileName)> changed;
    // Plays the video once the present message is done.
    std::function<void(const std::string& videoPath)> play;
};

class RecordCreateListUI final : public UControlBase {
public:
    RecordCreateListUI(const RecordRowHost& host, Recording recording);

    const Recording& Shown() const { return m_recording; }
    // Whether this is the row that the list marks.
    void SetMarked(bool marked);

private:
    void Rename();
    void Look();
    void Delete();
    HWND Owner() const { return GetPaintWindow(); }

    const RecordRowHost& m_host;
    const Recording m_recording;
    ui::COptionUI* const m_option = Find<ui::COptionUI>("opt_record_sel");
};

} // namespace recordings
