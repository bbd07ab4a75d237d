// The main window's small files.

#include "main/MainFeatures.h"
#include "records/MainRecords.h"
#include "wiring/Feature.h"

namespace {

class MainWindowRecords final : public RecordCompanion {
public:
    void StartAccount() override { m_records.StartAccount(); }
    void StampExpireReminderDate() override { m_records.StampExpireReminderDate(); }

private:
    MainRecords m_records;
};

} // namespace

const app::Feature kRecords({.wire = [] {
    MainFeatures::instance().records = [](HWND) { return std::make_unique<MainWindowRecords>(); };
}});
