#include "play/DeviceSwitch.h"

#include "base/Log.h"
#include "play/PlayParamsBuilder.h"
#include "play/PlayPeers.h"
#include "play/PlayWindows.h"
#include "service/PadDataManager.h"

#include <algorithm>

namespace {

constexpr char kNoDevice[] = "-1";

} // namespace

void DeviceSwitch::GetNextPadInfo(const std::string& padCode, bool previous) {
    const auto asker = m_windows.Find(padCode);
    if (!asker)
        return;
    // A device that has left the list has no neighbours. Its viewer, unanswered, goes on playing it.
    const auto current = PadDataManager::instance().FindByPadCode(padCode);
    if (!current)
        return TS_LOG_ERROR("not find pad info :%s", padCode.c_str());
    const int nextId = PlayPeers::instance().devices->GetNextPadId(current->padId, previous);
    const auto next = nextId >= 1 ? PadDataManager::instance().FindByPadId(nextId) : std::nullopt;
    if (nextId >= 1 && !next)
        play_window::ShowTipBox(asker->window, "播放失败,没有找到可播放的设备");

    // Two viewers that each wanted the other's device would both be closed.
    if (!next || IsInvolved(padCode) || IsInvolved(next->padCode))
        return m_windows.Send(padCode, channel::to_viewer::NextPadInfo{kNoDevice});

    m_windows.Send(padCode, channel::to_viewer::NextPadInfo{next->padCode});
    TS_LOG_INFO("rev=======%s,%s==========", current->padName.c_str(), next->padName.c_str());
    if (!m_windows.Find(next->padCode))
        return SendNextPadInfo(padCode, next->padCode);
    m_waiting.push_back({padCode, next->padCode});
    m_viewers.AskToClose(next->padCode, asker->padId);
}

void DeviceSwitch::OnWndRemoved(const std::string& padCode) {
    std::erase_if(m_waiting, [&](const Wait& wait) { return wait.padCode == padCode; });
    if (const auto found = std::ranges::find(m_waiting, padCode, &Wait::wantedCode); found != m_waiting.end()) {
        const std::string formerCode = found->padCode;
        m_waiting.erase(found);
        SendNextPadInfo(formerCode, padCode);
    }
}

bool DeviceSwitch::IsInvolved(const std::string& padCode) const {
    return std::ranges::any_of(m_waiting,
                               [&](const Wait& wait) { return wait.padCode == padCode || wait.wantedCode == padCode; });
}

// A viewer that hears nothing more goes back to its device by itself.
void DeviceSwitch::SendNextPadInfo(const std::string& formerCode, const std::string& padCode) {
    const auto former = m_windows.Find(formerCode);
    if (!former)
        return TS_LOG_ERROR("播放失败,没有找到可播放的设备;%s", formerCode.c_str());
    // The device may have left the list while its own window closed.
    const auto pad = PadDataManager::instance().FindByPadCode(padCode);
    if (!pad)
        return TS_LOG_ERROR("播放失败,没有找到可播放的设备:%s", padCode.c_str());
    // The viewer's later questions about the device are answered through its id: one that leads nowhere would leave
    // the viewer with no way to reach the device.
    if (GetConnectInfoJson(pad->padId).empty())
        return TS_LOG_ERROR("播放失败,没有可用的设备节点");
    if (!m_viewers.Switch(formerCode, GetPlayParams(*pad, {})))
        return TS_LOG_ERROR("the viewer of %s could not be given %s", formerCode.c_str(), padCode.c_str());
    TS_LOG_INFO("ReplaceWndCode=======%s,%s==========", formerCode.c_str(), padCode.c_str());

    PlayPeers& peers = PlayPeers::instance();
    peers.media->StopCapture(formerCode);
    m_windows.Change(formerCode, [&](PlayWndInfo& entry) {
        entry.padCode = padCode;
        entry.padId = pad->padId;
    });
    // A count that was sent while the viewer changed mailboxes may not have reached it.
    m_windows.Send(padCode, channel::to_viewer::SetWndCnt{static_cast<int>(m_windows.Shown().size())});
    peers.tools->UpdatePadInfo(formerCode, padCode);
    peers.devices->MarkPlaying(former->padId, false);
    peers.devices->MarkPlaying(pad->padId, true);
    play_window::Raise(former->window);
}
