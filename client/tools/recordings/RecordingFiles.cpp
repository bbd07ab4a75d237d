/*
 * Turns the names of record files into recordings and works on a recording's two files by building
 * both paths from that name. Every listing goes through the parser, so what it rejects appears in
 * no result. A rename is checked against what both folders hold at that moment, then moves the
 * video before the record and takes the first move back if the second fails. No state is kept
 * between calls except the two folder strings, so each call reads the disk afresh.
 */
#include "recordings/RecordingFiles.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Path.h"
#include "base/Text.h"
#include "player/MacroRecord.h"

#include <algorithm>

namespace recordings {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kVideoExtension = ".mp4";

std::vector<std::string> FilesIn(const std::string& folder) {
    return folder.empty() ? std::vector<std::string>() : base::ListFiles(folder);
}

// A time that cannot be read becomes the smallest one, so such a recording sorts to the end of the
// list instead of dropping out of it.
fs::file_time_type WrittenAt(const std::string& path) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(base::FsPath(path), error);
    return error ? fs::file_time_type::min() : time;
}

// A rename replaces a file that already has the target name, so Rename runs CheckRename before it
// moves anything.
bool Move(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(base::FsPath(from), base::FsPath(to), error);
    if (error)
        TS_LOG_WARNING("a recording's file keeps its name: %s", error.message().c_str());
    return !error;
}

} // namespace

std::optional<Recording> Recording::FromFileName(std::string fileName) {
    // Anything else beside the record files, such as the temporary file of a save that did not end, would name the
    // video of the recording whose name it starts with.
    if (!player::IsMacroFileName(fileName))
        return std::nullopt;
    // "Demo_75" gives "75", hence 75 seconds. Digits that do not parse as a number give 0, and a
    // length below 0 is raised to 0.
    const std::string_view length = std::string_view(fileName).substr(fileName.rfind('_') + 1);
    Recording recording{.name = std::string(player::RecordingNameOf(fileName)),
                        .seconds = std::max(0, base::ParseNumber(length).value_or(0))};
    // Moved last, because the length is a view into this string.
    recording.fileName = std::move(fileName);
    return recording;
}

RecordingFiles::RecordingFiles(std::string recordFolder, std::string videoFolder)
    : m_recordFolder(std::move(recordFolder)), m_videoFolder(std::move(videoFolder)) {}

RecordingFiles RecordingFiles::OfUser() {
    return {util::Path::GetPlayRecordPath(), util::Path::GetVideoPath()};
}

std::vector<Recording> RecordingFiles::List() const {
    std::vector<std::pair<fs::file_time_type, Recording>> found;
    for (std::string& file : FilesIn(m_recordFolder)) {
        if (auto recording = Recording::FromFileName(std::move(file)))
            found.emplace_back(WrittenAt(RecordPath(*recording)), std::move(*recording));
    }
    // Compares the times alone. Files with equal times keep the order in which the folder listed
    // them.
    std::ranges::stable_sort(found, std::ranges::greater(), &std::pair<fs::file_time_type, Recording>::first);
    std::vector<Recording> recordings;
    for (auto& [time, recording] : found)
        recordings.push_back(std::move(recording));
    return recordings;
}

std::string RecordingFiles::VideoPath(const Recording& recording) const {
    return m_videoFolder + recording.name + std::string(kVideoExtension);
}

std::string RecordingFiles::RecordPath(const Recording& recording) const {
    return m_recordFolder + recording.fileName;
}

std::string RecordingFiles::CheckRename(const Recording& recording, const std::string& name) const {
    std::vector<std::string> records = FilesIn(m_recordFolder);
    std::erase(records, recording.fileName);
    std::vector<std::string> videos = FilesIn(m_videoFolder);
    const std::string ownVideo = recording.name + std::string(kVideoExtension);
    // The video's name is derived from the record's and may differ in case on the disk, so the
    // recording's own video is taken out whatever its case.
    std::erase_if(videos, [&](const std::string& video) { return base::EqualsNoCase(video, ownVideo); });
    return player::CheckRecordingName(name, records, videos);
}

std::optional<Recording> RecordingFiles::Rename(const Recording& recording, const std::string& name) const {
    if (!CheckRename(recording, name).empty())
        return std::nullopt;
    // "Demo_75" renamed to "Trip" becomes "Trip_75": the length survives because it is stored
    // nowhere but in the name.
    const auto renamed = Recording::FromFileName(name + recording.Suffix());
    const std::string video = VideoPath(recording);
    const bool hasVideo = base::FileExists(video);
    // The video goes first: when it cannot be moved, the record is still untouched and nothing has
    // to be undone.
    if (hasVideo && !Move(video, VideoPath(*renamed)))
        return std::nullopt;
    if (!Move(RecordPath(recording), RecordPath(*renamed))) {
        if (hasVideo)
            Move(VideoPath(*renamed), video);
        return std::nullopt;
    }
    return renamed;
}

bool RecordingFiles::Delete(const Recording& recording) const {
    // A video that another program holds stays, and so does its record, which would otherwise leave the name taken
    // by a file that no row shows.
    return base::RemoveFile(VideoPath(recording)) && base::RemoveFile(RecordPath(recording));
}

} // namespace recordings
