#include "transfer/window/UploadFileHistoryUI.h"

#include "base/Json.h"
#include "telemetry/Report.h"

#include <algorithm>

namespace {

constexpr char kRowLayout[] = "Upload/UploadFileHistoryItem.xml";
constexpr int kEmptyPage = 0;
constexpr int kListPage = 1;

} // namespace

void UploadFileHistoryUI::InitPage() {
    m_list = Find<ui::CListUI>("list_upload_result");
    m_states = Find<ui::CTabLayoutUI>("history_states");
    m_states->SelectItem(kEmptyPage);
}

bool UploadFileHistoryUI::AddHistoryItem(int64_t taskId, const std::string& identifier, const std::string& deviceName,
                                         const std::string& fileName, bool ok, const std::string& state) {
    if (!m_list || identifier.empty() || fileName.empty() || deviceName.empty() || m_identifiers.contains(identifier))
        return false;
    const auto before = std::ranges::find_if(m_rows, [taskId](const Placed& row) { return row.taskId < taskId; });
    const int index = static_cast<int>(before - m_rows.begin());
    auto view = ui::CDialogBuilder::Create<ui::CListContainerElementUI>(kRowLayout);
    ui::CControlUI* row = m_list->AddAt(std::move(view), index);
    row->Find("lab_dev_name")->SetText(deviceName);
    ui::CControlUI* file = row->Find("lab_file_name");
    file->SetText(fileName);
    file->SetToolTip(fileName);
    auto* status = row->Find<ui::CLabelUI>("lab_state");
    status->SetText(state);
    status->SetToolTip(state);
    status->SetAttribute("textcolor", ok ? "ink" : "danger");
    status->SetIcon(ok ? "Upload/upload_finish.png" : "Upload/upload_fail.png");
    m_rows.insert(before, {taskId, row});
    m_identifiers.insert(identifier);
    ++(ok ? m_successes : m_failures);
    m_states->SelectItem(kListPage);
    return true;
}

void UploadFileHistoryUI::Reset() {
    util::Report::instance().ReportStatInfo(
        "fileuphisdialog_result_report",
        base::WriteJson(base::JsonObject({{"successNum", m_successes}, {"failNum", std::to_string(m_failures)}})));
    if (m_list)
        m_list->RemoveAll();
    m_rows.clear();
    m_identifiers.clear();
    m_successes = m_failures = 0;
    if (m_states)
        m_states->SelectItem(kEmptyPage);
}
