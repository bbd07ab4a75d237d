#include "player/MacroRecord.h"

#include "base/Files.h"
#include "base/OutsideInput.h"
#include "base/Path.h"
#include "base/Text.h"

#include <algorithm>
#include <chrono>

namespace player {

constexpr std::string_view kVideoExtension = ".mp4";

MacroRecord::MacroRecord(Clock clock) : m_clock(std::move(clock)) {}

std::int64_t MacroRecord::SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void MacroRecord::Start() {
    State fresh{.active = true, .lastMs = m_clock()};
    std::swap(*m_state.Lock(), fresh);
}

void MacroRecord::Pause(bool paused) {
    const std::int64_t now = m_clock();
    const auto state = m_state.Lock();
    if (!state->active || state->paused == paused)
        return;
    state->paused = paused;
    if (paused)
        state->pausedAtMs = now;
    else
        state->lastMs += now - state->pausedAtMs;
}

std::string MacroRecord::Finish() {
    const auto state = m_state.Lock();
    state->active = false;
    return state->text;
}

void MacroRecord::Append(std::string_view item) {
    const std::int64_t now = m_clock();
    const auto state = m_state.Lock();
    if (!state->active || state->paused)
        return;
    state->text += base::CutText(item, kMaxMacroItem);
    state->text += ',' + std::to_string(now - state->lastMs) + '|';
    state->lastMs = now;
}

bool MacroRecord::IsRecording() const {
    const auto state = m_state.Lock();
    return state->active && !state->paused;
}

std::string MacroRecord::Text() const {
    return m_state.Lock()->text;
}

std::string ScrambleMacro(std::string_view bytes) {
    std::string scrambled(bytes);
    for (char& byte : scrambled)
        byte = static_cast<char>(static_cast<std::uint8_t>(byte) ^ kMacroFileMask);
    return scrambled;
}

std::string MacroFileName(std::string_view name, int seconds) {
    return std::string(name) + '_' + std::to_string(seconds);
}

std::string_view RecordingNameOf(std::string_view fileName) {
    const size_t end = fileName.rfind('_');
    return end == std::string_view::npos ? std::string_view() : fileName.substr(0, end);
}

bool IsMacroFileName(std::string_view fileName) {
    const size_t end = fileName.rfind('_');
    if (end == std::string_view::npos)
        return false;
    const std::string_view length = fileName.substr(end + 1);
    return !length.empty() && std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; });
}

bool SaveMacroFile(const std::string& folder, std::string_view name, int seconds, std::string_view text) {
    return !folder.empty() && base::WriteFileSafe(folder + MacroFileName(name, seconds), ScrambleMacro(text));
}

std::string CheckRecordingName(std::string_view name, const std::vector<std::string>& macroFiles,
                               const std::vector<std::string>& videoFiles) {
    if (name.empty())
        return "请输入录屏名称";
    if (base::SafeFileName(name) != name)
        return R"(录屏名称不能含有 \ / : * ? " < > | 等字符)";
    const auto sameName = [name](std::string_view file) { return base::EqualsNoCase(file, name); };
    const auto macroHas = [&](const std::string& file) {
        return IsMacroFileName(file) && sameName(RecordingNameOf(file));
    };
    const auto videoHas = [&](const std::string& file) {
        return file.size() > kVideoExtension.size() && base::ToLower(file).ends_with(kVideoExtension) &&
               sameName(std::string_view(file).substr(0, file.size() - kVideoExtension.size()));
    };
    const bool taken = std::ranges::any_of(macroFiles, macroHas) || std::ranges::any_of(videoFiles, videoHas);
    return taken ? "该录屏名称已存在" : "";
}

namespace {

std::vector<std::string> FilesIn(const std::string& folder) {
    return folder.empty() ? std::vector<std::string>() : base::ListFiles(folder);
}

} // namespace

std::vector<std::string> RecordingFiles() {
    return FilesIn(util::Path::GetPlayRecordPath());
}

std::string CheckNewRecordingName(const std::string& name) {
    return CheckRecordingName(name, RecordingFiles(), FilesIn(util::Path::GetVideoPath()));
}

} // namespace player
