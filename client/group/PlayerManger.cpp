#include "group/PlayerManger.h"

#include "service/api/Play.h"

namespace {

struct Sender {
    YunPlayer& player;

    void operator()(const group::Touch& touch) const {
        const auto [width, height] = player.GetVideoSize();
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
};

} // namespace

void PlayerManger::PlayPlayer(const std::vector<PadInfo>& pads) {
    std::map<int, std::string> sessions;
    std::vector<PadInfo> paasPads;
    for (const PadInfo& pad : pads) {
        if (!CanPlayInClient(pad) || IsPlayerConnected(pad.padId))
            continue;
        RemovePlayer(pad.padId);
        if (pad.controlSource == "paas") {
            sessions.emplace(pad.padId, pad.sessionId);
            paasPads.push_back(pad);
        } else {
            m_players.AddPlayer(pad);
        }
    }
    if (sessions.empty())
        return;
    // When this fails, the old sessions may still do.
    api::RequestRefreshPaasSessionId(sessions).Send(m_group, [this, paasPads](const ServiceResult&) {
        for (const PadInfo& pad : paasPads)
            m_players.AddPlayer(pad);
    });
}

void PlayerManger::CloseAllPlayers() {
    m_group.Renew();
    m_players.CloseAllPlayers();
}

bool PlayerManger::IsPlayerConnected(int padId) const {
    const auto player = m_players.GetPlayer(padId);
    return player && player->IsConnected();
}

int PlayerManger::GetNotConnectedCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_players.GetPlayers(), [](const auto& entry) { return entry.second->IsConnecting(); }));
}

void PlayerManger::Send(const group::Command& command) const {
    for (const auto& [padId, player] : m_players.GetPlayers())
        std::visit(Sender{*player}, command);
}

void PlayerManger::SendClipboardToPads(const std::map<int, std::string>& texts) const {
    for (const auto& [padId, text] : texts) {
        if (const auto player = m_players.GetPlayer(padId))
            player->CopyToRemote(text);
    }
}
