#include "group/PlayerManger.h"

#include "base/Log.h"
#include "base/MessageWindow.h"
#include "service/api/PadCommands.h"
#include "service/api/Play.h"

#include <algorithm>

namespace {

struct Sender {
    FollowerPlayer& follower;
    player::StreamPlayer& player;

    void operator()(const group::Touch& touch) const {
        const auto [width, height] = follower.GetVideoSize();
        std::vector<wire::TouchPoint> points;
        for (const auto [x, y] : touch.points)
            points.push_back({x * width / group::kTouchSpace.width, y * height / group::kTouchSpace.height});
        player.SendTouchEvent(touch.action, points);
    }
    void operator()(const group::Key& key) const { player.SendKeyEvent(key.action, key.code); }
    void operator()(const group::Text& typed) const { player.SendInputString(typed.text); }
    void operator()(const group::Paste& pasted) const { player.CopyToRemote(pasted.text); }
    void operator()(const group::Shake& shake) const { player.SendInputAccelerometer(shake.x, shake.y, shake.z); }
    void operator()(const group::Location& place) const { player.SendInputLocation({place.longitude, place.latitude}); }
    void operator()(const group::Media& media) const {
        if (media.kind == group::Media::Kind::Audio)
            player.SendAudio(media.format, media.data);
        else
            player.SendVideo(media.format, media.data);
    }
    // These go to the service, not to the device.
    void operator()(const group::Reboot&) const {}
    void operator()(const group::Reset&) const {}
};

void LogFailure(const char* what, const ServiceResult& result) {
    if (!result.Ok())
        TS_LOG_WARNING("group %s failed: %d\n", what, result.code);
}

} // namespace

void PlayerManger::PlayPlayer(const std::vector<PadInfo>& pads) {
    std::map<int, std::string> sessions;
    std::vector<PadInfo> paasPads;
    for (const PadInfo& pad : pads) {
        if (!m_players->CanPlay(pad))
            continue;
        if (IsRecording())
            m_replay.AddSyncPad(pad.padId);
        // One that is still connecting keeps its connection; only one that has ended is replaced.
        if (m_players->GetPlayer(pad.padId) && !HasLost(pad.padId))
            continue;
        m_players->RemovePlayer(pad.padId);
        if (pad.IsPaas()) {
            sessions.emplace(pad.padId, pad.sessionId);
            paasPads.push_back(pad);
            m_awaitingSession.insert(pad.padId);
        } else {
            m_players->AddPlayer(pad);
        }
    }
    if (sessions.empty())
        return;
    // When this fails, the old sessions may still do.
    api::RequestRefreshPaasSessionId(sessions).Send(m_group, [this, paasPads](const ServiceResult&) {
        for (const PadInfo& pad : paasPads) {
            // One that has left the group meanwhile, for a window of its own, follows no more.
            if (m_awaitingSession.erase(pad.padId) > 0)
                m_players->AddPlayer(pad);
        }
    });
}

void PlayerManger::RemovePlayer(int padId) {
    m_awaitingSession.erase(padId);
    m_replay.RemoveSyncPad(padId);
    m_players->RemovePlayer(padId);
}

void PlayerManger::CloseAllPlayers() {
    m_group.Renew();
    m_awaitingSession.clear();
    m_players->CloseAllPlayers();
}

void PlayerManger::LoadSyncReportConfig(const SyncSettings& settings) {
    m_settings = settings;
    m_replay.Stop();
    m_record.Begin(m_settings);
    m_exitWarning = false;
}

void PlayerManger::RestartSyncControl() {
    if (!IsRecording())
        m_record.Begin(m_settings);
}

void PlayerManger::StartReplay() {
    if (IsRecording())
        m_replay.Start();
}

void PlayerManger::EndSyncControl() {
    // A stream that ended earlier may have dropped commands already.
    m_exitWarning = m_exitWarning || (IsRecording() && m_record.IsSyncExitTipOn() && !m_record.IsEmpty());
    m_record.Stop();
    m_replay.Stop();
    CloseAllPlayers();
}

bool PlayerManger::IsPlayerConnected(int padId) const {
    const auto player = m_players->GetPlayer(padId);
    return player && player->Stream().IsConnected();
}

bool PlayerManger::HasLost(int padId) const {
    const auto player = m_players->GetPlayer(padId);
    return player && !player->Stream().IsConnected() && !player->IsConnecting();
}

int PlayerManger::GetNotConnectedCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_players->GetPlayers(), [](const auto& entry) { return entry.second->IsConnecting(); }));
}

void PlayerManger::Send(const group::Command& command) {
    if (IsRecording() && !std::holds_alternative<group::Media>(command))
        return m_record.Record(command);
    for (const auto& [padId, player] : m_players->GetPlayers())
        std::visit(Sender{*player, player->Stream()}, command);
}

void PlayerManger::SendClipboardToPads(const std::map<int, std::string>& texts) const {
    for (const auto& [padId, text] : texts) {
        if (const auto player = m_players->GetPlayer(padId))
            player->Stream().CopyToRemote(text);
    }
}

void PlayerManger::Replay(int padId, const group::Command& command) {
    if (const auto player = m_players->GetPlayer(padId))
        std::visit(Sender{*player, player->Stream()}, command);
}

void PlayerManger::RebootPads(const std::vector<int>& padIds) {
    CMessageWindow::instance().PostTask(m_lifetime, [this, padIds] {
        api::RequestPadReboot(padIds).Send(m_lifetime,
                                           [](const ServiceResult& result) { LogFailure("restart", result); });
    });
}

void PlayerManger::ResetPads(const std::vector<int>& padIds) {
    CMessageWindow::instance().PostTask(m_lifetime, [this, padIds] {
        api::RequestPadReset(padIds).Send(m_lifetime, [](const ServiceResult& result) { LogFailure("reset", result); });
    });
}
