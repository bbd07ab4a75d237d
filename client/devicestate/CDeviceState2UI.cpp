#include "devicestate/CDeviceState2UI.h"

#include "base/Log.h"
#include "base/Text.h"
#include "service/api/PadCommands.h"

namespace {

constexpr char kWaiting[] = "等待更换中 ......";
constexpr UINT kClosed = 6;

} // namespace

void CDeviceState2UI::InitWnd() {
    Find("btn_close")->OnClick([this] { Close(kClosed); });
}

void CDeviceState2UI::Start(std::deque<PadToReplace> pads, bool migrateApps) {
    m_queue = std::move(pads);
    m_migrateApps = migrateApps;
    for (const PadToReplace& pad : m_queue)
        SetRow(pad.padCode, pad.name, kWaiting);
    if (m_queue.empty())
        return;
    const std::string first = m_queue.front().padCode;
    m_queue.pop_front();
    RenewalDevice(first);
}

void CDeviceState2UI::SetRow(const std::string& padCode, const std::string& name, const std::string& state,
                             bool failed) {
    auto* list = Find<ui::CListUI>("list_device_state");
    ui::CControlUI* row = nullptr;
    for (int i = 0; i < list->GetCount() && !row; ++i) {
        if (base::EqualsNoCase(list->GetItemAt(i)->GetUserData(), padCode))
            row = list->GetItemAt(i);
    }
    if (!row) {
        row = list->AddLayout("Main/device_state2_item.xml");
        row->SetUserData(padCode);
        row->Find("label_device_name")->SetText(name);
    }
    ui::CControlUI* cell = row->Find("label_device_state");
    cell->SetText(state);
    cell->SetToolTip(state);
    cell->SetAttribute("textcolor", failed ? "danger" : (state == kWaiting ? "muted" : "success"));
}

void CDeviceState2UI::RenewalDevice(const std::string& padCode) {
    if (padCode.empty()) {
        TS_LOG_INFO("Device code is null.");
        return;
    }
    api::RequestReplacePad(padCode, m_migrateApps).Send(Token(), [this, padCode](const Reply<>& reply) {
        TS_LOG_INFO("%s", reply.message.c_str());
        SetRow(padCode, {}, reply.message.empty() ? (reply.Ok() ? "更换成功" : "更换失败") : reply.message,
               !reply.Ok());
        if (!m_queue.empty()) {
            const std::string next = m_queue.front().padCode;
            m_queue.pop_front();
            RenewalDevice(next);
        }
        if (reply.Ok())
            SendMessageW(m_owner, WM_PC_ABNORMAL_UNMARK, 0, reinterpret_cast<LPARAM>(padCode.c_str()));
    });
}
