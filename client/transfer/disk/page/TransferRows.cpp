/*
 * Holds the rows in one vector, searched by id, and derives from it the set of running ids.
 * Adding, removing or SetState ends in Recount, which replaces that set; bytes and selection do
 * not touch it. The rows themselves have no lock, so an engine's thread may reach only the guarded
 * set.
 */
#include "transfer/disk/page/TransferRows.h"

#include <algorithm>

int TransferRow::Percent(int most) const {
    if (size <= 0)
        return 0;
    const int64_t shown = std::min(done + inFlight, size);
    // Rounds down: 400 done and 150 in flight of 1000 give 55. With `most` at 99, a full row still
    // shows 99.
    return static_cast<int>(std::min<int64_t>(shown * 100 / size, most));
}

bool TransferRows::Add(TransferRow row) {
    if (row.id.empty() || Find(row.id))
        return false;
    m_rows.push_back(std::move(row));
    Recount();
    return true;
}

bool TransferRows::Remove(const std::string& id) {
    const int index = IndexOf(id);
    if (index < 0)
        return false;
    m_rows.erase(m_rows.begin() + index);
    Recount();
    return true;
}

void TransferRows::Clear() {
    m_rows.clear();
    Recount();
}

TransferRow* TransferRows::Find(const std::string& id) {
    const int index = IndexOf(id);
    // Good until a row is added or removed. A state written through the pointer is not counted
    // until the next Recount, which SetState runs itself.
    return index < 0 ? nullptr : &m_rows[index];
}

const TransferRow* TransferRows::Find(const std::string& id) const {
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &m_rows[index];
}

int TransferRows::IndexOf(const std::string& id) const {
    if (id.empty())
        return -1;
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const TransferRow& row) { return row.id == id; });
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

std::vector<std::string> TransferRows::IdsByMd5(const std::string& md5) const {
    std::vector<std::string> ids;
    // An empty MD5 would match every row that has none yet.
    if (md5.empty())
        return ids;
    for (const TransferRow& row : m_rows)
        if (row.md5 == md5)
            ids.push_back(row.id);
    return ids;
}

void TransferRows::SetState(const std::string& id, RowState state, std::string status, bool failedLook) {
    TransferRow* row = Find(id);
    if (!row)
        return;
    row->state = state;
    row->status = std::move(status);
    row->failedLook = failedLook;
    row->counted = true;
    Recount();
}

int64_t TransferRows::AddBytes(const std::string& id, int64_t bytes) {
    TransferRow* row = Find(id);
    if (!row || bytes < 0)
        return -1;
    row->done = std::min(row->size, row->done + bytes);
    return row->done;
}

bool TransferRows::Confirm(const std::string& id, int64_t bytes) {
    TransferRow* row = Find(id);
    if (!row || bytes <= row->done)
        return false;
    row->done = std::min(bytes, row->size);
    // The confirmed total takes over from the part: left in place, its bytes could count twice in
    // Percent.
    row->inFlight = 0;
    return true;
}

bool TransferRows::InFlight(const std::string& id, int64_t bytes) {
    TransferRow* row = Find(id);
    if (!row || bytes < row->inFlight)
        return false;
    // Keeps done plus in flight within the size: with 800 of 1000 done, 300 becomes 200.
    row->inFlight = std::min(bytes, row->size - row->done);
    return true;
}

void TransferRows::Restart(const std::string& id) {
    if (TransferRow* row = Find(id)) {
        // Confirm and InFlight refuse lower values, so without this reset a new run's first
        // reports would change nothing.
        row->done = 0;
        row->inFlight = 0;
    }
}

void TransferRows::Select(const std::string& id, bool selected) {
    if (TransferRow* row = Find(id))
        row->selected = selected;
}

void TransferRows::SelectAll(bool selected) {
    for (TransferRow& row : m_rows)
        row.selected = selected;
}

int TransferRows::SelectedCount() const {
    return static_cast<int>(
        std::count_if(m_rows.begin(), m_rows.end(), [](const TransferRow& row) { return row.selected; }));
}

std::vector<std::string> TransferRows::SelectedIds() const {
    std::vector<std::string> ids;
    for (const TransferRow& row : m_rows)
        if (row.selected)
            ids.push_back(row.id);
    return ids;
}

bool TransferRows::AcceptClick(const std::string& id, int64_t nowMs) {
    if (id.empty())
        return false;
    // A first click at 1000 is stored and taken; one at 1300 is refused and leaves 1000 in place,
    // so one at 1500 is taken.
    const auto [entry, first] = m_lastClick.try_emplace(id, nowMs);
    if (first)
        return true;
    if (nowMs < entry->second || nowMs - entry->second < kClickGapMs)
        return false;
    entry->second = nowMs;
    return true;
}

bool TransferRows::LimitReachedBesides(const std::string& id) const {
    const auto running = m_running.Lock();
    // The count is 0 or 1. With five running, a row among them sees four and may go on; any other
    // row sees five and must wait.
    return static_cast<int>(running->size() - running->count(id)) >= kRunLimit;
}

void TransferRows::Recount() {
    std::set<std::string> running;
    for (const TransferRow& row : m_rows)
        if (row.state == RowState::Running && row.counted)
            running.insert(row.id);
    // Built aside and put in whole, so that other threads do not meet a half-filled set.
    m_running.Exchange(std::move(running));
}
