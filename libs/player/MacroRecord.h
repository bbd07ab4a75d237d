// The user's input to one device while a macro is recorded, with the time between items, and the macro file that it
// becomes. The players of the client and of the play library append to it on their senders' threads; the rest is for
// the thread that records. Any thread.
#pragma once

#include "base/Guarded.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace player {

// Takes the items of a macro while it is recorded, on the thread of the sender.
class MacroSink {
public:
    virtual ~MacroSink() = default;

    // The kind of input and its values, separated by commas. The sink adds the timing.
    virtual void Append(std::string_view item) = 0;
};

// A touch in the fixed 288 x 512 space in which macros are replayed.
struct MacroPoint {
    int x = 0;
    int y = 0;
};

// Each item is "<fields>,<milliseconds since the item before>|"; the first counts from the start. Time spent paused
// counts for no item, and items sent meanwhile are dropped.
class MacroRecord final : public MacroSink {
public:
    // Milliseconds of a steady clock.
    using Clock = std::function<std::int64_t()>;

    explicit MacroRecord(Clock clock = SteadyMs);

    // Forgets the former recording.
    void Start();
    void Pause(bool paused);
    // Takes no more items, and gives those it took.
    std::string Finish();

    void Append(std::string_view item) override;
    bool IsRecording() const;
    std::string Text() const;

    static std::int64_t SteadyMs();

private:
    struct State {
        bool active = false;
        bool paused = false;
        std::int64_t lastMs = 0;
        std::int64_t pausedAtMs = 0;
        std::string text;
    };

    const Clock m_clock;
    base::Guarded<State> m_state;
};

// An item longer than this is cut, on a character boundary.
inline constexpr size_t kMaxMacroItem = 511;

// Macro files are scrambled with this byte, and a reader unscrambles them the same way.
inline constexpr std::uint8_t kMacroFileMask = 0x6B;
std::string ScrambleMacro(std::string_view bytes);

// "fight" recorded for 125 seconds is the file "fight_125", without an extension.
std::string MacroFileName(std::string_view name, int seconds);
// The name that the user gave a recording, which ends at the last "_"; empty for a file that has none.
std::string_view RecordingNameOf(std::string_view fileName);
// Whether a file of the record folder is a recording's: its name ends in "_" and digits. Anything else there, such
// as the temporary file of a save that did not end, belongs to no recording.
bool IsMacroFileName(std::string_view fileName);

// Replaces a file of the same name. False when the folder cannot be written.
[[nodiscard]] bool SaveMacroFile(const std::string& folder, std::string_view name, int seconds, std::string_view text);

// Why a name cannot be given to a new recording, as the user is told; empty when it can. A name must be usable as
// one file name as it stands, and no recording's macro in `macroFiles` nor video in `videoFiles` may have it.
std::string CheckRecordingName(std::string_view name, const std::vector<std::string>& macroFiles,
                               const std::vector<std::string>& videoFiles);

// The macro files in the user's record folder, and the check of a name against those and the user's videos.
std::vector<std::string> RecordingFiles();
std::string CheckNewRecordingName(const std::string& name);

} // namespace player
