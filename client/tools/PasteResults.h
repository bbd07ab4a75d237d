// What became of one paste to the devices of group control: one entry for each device that was sent a text, and the
// rows that the note shows from them. Plain values; UI thread.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace paste {

enum class PasteStatus {
    Waiting,
    Succeeded,
    Failed,
    // A device that was given no line of a paste of one line per device.
    NoContent,
};

struct PasteDevice {
    int padId = -1;
    std::string padName;
};

struct PasteRow {
    int padId = -1;
    std::string padName;
    PasteStatus status = PasteStatus::Waiting;

    std::string Text() const;
    bool IsAlarming() const { return status != PasteStatus::Succeeded && status != PasteStatus::NoContent; }
};

struct PasteSummary {
    std::vector<PasteRow> rows;
    int succeeded = 0;
    int failed = 0;
    int withoutContent = 0;
    // One text went to all; there is then no row without content.
    bool singleText = false;
};

using PasteClock = std::chrono::steady_clock;

class PasteResults {
public:
    // A new paste begins.
    void Reset() { *this = {}; }
    // Nothing for a device that is not in the group, or that was already sent something.
    void Sent(const std::vector<PasteDevice>& group, int padId, bool singleText);
    // The texts went to the devices between these two instants.
    void SentBetween(PasteClock::time_point from, PasteClock::time_point to) { m_sending = {from, to}; }
    // Settles a device that still waits, with the answer to the paste sent to it at `sent`. A device answers every
    // text that it is given, the leading window's own pastes too: an answer to one sent before or after this paste
    // is another's. True when it settles the last device that waited.
    bool Answered(int padId, bool succeeded, PasteClock::time_point sent);
    // Those still waiting have failed.
    void TimeOut();
    bool IsEmpty() const { return m_entries.empty(); }

    // A row for each device of the group but the one left out.
    PasteSummary Summarise(const std::vector<PasteDevice>& group, int leftOutPadId) const;

private:
    std::vector<PasteRow> m_entries;
    bool m_singleText = false;
    std::optional<std::pair<PasteClock::time_point, PasteClock::time_point>> m_sending;
};

} // namespace paste
