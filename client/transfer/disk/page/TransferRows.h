// The rows of a cloud-disk transfer list (uploads to the disk or downloads to this PC): each row's state, bytes and
// selection, and how many run. A row control holds only its row's id; everything else is here. UI thread, except
// RunningCount and the limits, which the engines read from their threads.
#pragma once

#include "base/Guarded.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

enum class RowState : int { Paused = 1, Running = 2, Waiting = 3, Failed = 4 };

struct TransferRow {
    // An upload's task id in decimal, a download's partial-file path.
    std::string id;
    // The cloud file's MD5, by which a file that left the disk finds its rows; empty while an upload is checked.
    std::string md5;
    std::string name;
    int64_t size = 0;
    // Confirmed bytes.
    int64_t done = 0;
    // Bytes of an upload's part on its way, on top of `done`.
    int64_t inFlight = 0;
    RowState state = RowState::Waiting;
    std::string status;
    bool failedLook = false;
    bool selected = false;
    // A row that an engine drives without the list having counted it yet (it shows running, but is checked).
    bool counted = false;

    // 0 to 100; an upload reaches 100 only when it is finished.
    int Percent(int most = 100) const;
};

class TransferRows {
public:
    static constexpr int kRunLimit = 5;
    // A second click on the same row's button within this time is taken for a bounce.
    static constexpr int64_t kClickGapMs = 500;

    // Appends; false for an empty or repeated id.
    bool Add(TransferRow row);
    bool Remove(const std::string& id);
    void Clear();

    TransferRow* Find(const std::string& id);
    const TransferRow* Find(const std::string& id) const;
    int IndexOf(const std::string& id) const;
    // The ids of a cloud file's rows, in list order.
    std::vector<std::string> IdsByMd5(const std::string& md5) const;

    const std::vector<TransferRow>& Rows() const { return m_rows; }
    size_t Count() const { return m_rows.size(); }
    bool Empty() const { return m_rows.empty(); }

    // Running rows are counted, so that the count never drifts from what the list shows.
    void SetState(const std::string& id, RowState state, std::string status, bool failedLook = false);
    int RunningCount() const { return static_cast<int>(m_running.Lock()->size()); }
    bool LimitReached() const { return RunningCount() >= kRunLimit; }
    // The limit as the transfer of row `id` meets it: its own row, set running before its engine asks, takes no place
    // from it.
    bool LimitReachedBesides(const std::string& id) const;

    // Adds received bytes, capped at the size. The new total, or -1 for an unknown row.
    int64_t AddBytes(const std::string& id, int64_t bytes);
    // Confirmed bytes of an upload; a value not above what is confirmed changes nothing. False then.
    bool Confirm(const std::string& id, int64_t bytes);
    // Bytes of the part in flight; a value below the last one changes nothing. False then.
    bool InFlight(const std::string& id, int64_t bytes);
    // A transfer that starts again from its first byte.
    void Restart(const std::string& id);

    void Select(const std::string& id, bool selected);
    void SelectAll(bool selected);
    int SelectedCount() const;
    bool AllSelected() const { return !m_rows.empty() && SelectedCount() == static_cast<int>(m_rows.size()); }
    std::vector<std::string> SelectedIds() const;

    // False for an empty id, for a click within kClickGapMs of the last one taken, and for a clock that went back.
    bool AcceptClick(const std::string& id, int64_t nowMs);

private:
    void Recount();

    std::vector<TransferRow> m_rows;
    std::map<std::string, int64_t> m_lastClick;
    // The ids of the running rows that are counted.
    base::Guarded<std::set<std::string>> m_running;
};
