// The two files of each screen recording: the record file "<name>_<seconds>" in the record folder, which the list
// shows, and the video "<name>.mp4" in the video folder. Lists, renames and deletes them together. Any thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace recordings {

struct Recording {
    // The record file's name.
    std::string fileName;
    // The name that the user gave it, which ends at the last "_".
    std::string name;
    // The length that the record file's name carries.
    int seconds = 0;

    // Nothing for a file whose name does not end in "_" and digits.
    static std::optional<Recording> FromFileName(std::string fileName);
    // "_75" of "Demo_75": what a rename keeps.
    std::string Suffix() const { return fileName.substr(name.size()); }
};

class RecordingFiles {
public:
    // Both folders end in a separator.
    RecordingFiles(std::string recordFolder, std::string videoFolder);
    // The logged-in user's folders.
    static RecordingFiles OfUser();

    // Newest record file first.
    std::vector<Recording> List() const;
    std::string VideoPath(const Recording& recording) const;
    std::string RecordPath(const Recording& recording) const;

    // Why the recording cannot take that name, as the user is told; empty when it can. Its own name is no obstacle.
    std::string CheckRename(const Recording& recording, const std::string& name) const;
    // Both files take the new name, or neither does: nothing when either could not be renamed.
    std::optional<Recording> Rename(const Recording& recording, const std::string& name) const;
    // Both files, or neither while another program holds the video; true when both are gone.
    bool Delete(const Recording& recording) const;

private:
    const std::string m_recordFolder;
    const std::string m_videoFolder;
};

} // namespace recordings
