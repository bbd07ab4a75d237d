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
    const int nextId = PlayPeers::instance().devices->GetNextPadId(asker->padId, previous);
    const auto next = nextId >= 1 ? PadDataManager::instance().FindByPadId(nextId) : std::nullopt;
    if (nextId >= 1 && !next)
        play_window::ShowTipBox(asker->window, "播放失败,没有找到可播放的设备");

    // Two viewers that each wanted the other's device would both be closed.
    if (!next || IsInvolved(padCode) || IsInvolved(next->padCode))
        return m_windows.Send(padCode, channel::to_viewer::NextPadInfo{kNoDevice});

    m_windows.Send(padCode, channel::to_viewer::NextPadInfo{next->padCode});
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
    const auto pad = PadDataManager::instance().FindByPadCode(padCode);
    if (!former || !pad)
        return TS_LOG_ERROR("播放失败,没有找到可播放的设备:%s", padCode.c_str());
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
