#include "devicestate/DeviceStates.h"

#include "base/Log.h"
#include "devicestate/AbnormalFile.h"
#include "devicestate/CDeviceState2UI.h"

namespace {

AbnormalPads& Pads() {
    return AbnormalPads::instance();
}

} // namespace

DeviceStates::~DeviceStates() {
    if (m_windowAlive.Alive())
        m_window->Close();
}

void DeviceStates::StartAccount() {
    Pads().marks.clear();
    abnormal_file::Load(Pads().marks);
}

void DeviceStates::LeaveAccount() {
    if (m_windowAlive.Alive())
        m_window->Close();
    // The close is only posted: what is queued before it must find no window.
    m_window = nullptr;
    m_windowAlive = {};
}

void DeviceStates::ShowAndRefresh() {
    if (!m_windowAlive.Alive()) {
        auto window = std::make_unique<CDeviceStateUI>(m_main);
        if (!window->CreateWnd())
            return;
        m_window = ui::CWindowWnd::KeepUntilClosed(std::move(window));
        m_windowAlive = m_window->Token();
    }
    m_window->ShowAndRefresh();
}

void DeviceStates::RequestRenewPadList() {
    api::RequestRenewPadList().Send(m_lifetime, [](const Reply<std::vector<RenewPadCandidate>>& reply) {
        if (!reply.Ok())
            return;
        Pads().detected.clear();
        for (const RenewPadCandidate& candidate : reply.value)
            Pads().detected.insert(candidate.padCode);
    });
}

void DeviceStates::ClearMarks() {
    Pads().marks.clear();
}

void DeviceStates::SaveMarks() {
    abnormal_file::Save(Pads().marks);
}

void DeviceStates::FillMarkList() {
    if (m_windowAlive.Alive())
        m_window->FillMarkList();
}

void DeviceStates::RemoveStateRow(const std::string& padCode) {
    if (m_windowAlive.Alive())
        m_window->RemoveStateRow(padCode);
}

void DeviceStates::ReplaceSelectedPads(bool migrateApps) {
    if (!m_windowAlive.Alive())
        return;
    const std::deque<PadToReplace> pads = m_window->GetSelectedPads();
    if (pads.empty()) {
        TS_LOG_INFO("Renewal Device Size = 0");
        return;
    }
    if (!m_window->IsReplaceStarted())
        return;
    CDeviceState2UI progress(m_main);
    if (!progress.CreateWnd())
        return;
    progress.Start(pads, migrateApps);
    progress.DoModal();
}
