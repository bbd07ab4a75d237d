#include "players/PlayerRegistry.h"

namespace {

constexpr int kWorkers = 10;

} // namespace

PlayerRegistry::~PlayerRegistry() {
    for (const auto& [padId, player] : m_players.Snapshot())
        player->Cancel();
}

void PlayerRegistry::AddPlayer(const PadInfo& pad) {
    if (GetPlayer(pad.padId))
        return;
    const auto player = std::make_shared<YunPlayer>(pad, m_type);
    if (m_players.Lock()->emplace(pad.padId, player).second)
        Run(pad.padId, player, &YunPlayer::Start);
}

void PlayerRegistry::RemovePlayer(int padId) {
    auto entry = m_players.Lock()->extract(padId);
    if (entry)
        Stop(padId, std::move(entry.mapped()));
}

bool PlayerRegistry::RemovePlayer(int padId, unsigned playerId) {
    std::shared_ptr<YunPlayer> player;
    {
        auto players = m_players.Lock();
        const auto found = players->find(padId);
        if (found == players->end() || found->second->getId() != playerId)
            return false;
        player = std::move(found->second);
        players->erase(found);
    }
    Stop(padId, std::move(player));
    return true;
}

void PlayerRegistry::CloseAllPlayers() {
    for (auto& [padId, player] : m_players.Exchange({}))
        Stop(padId, std::move(player));
}

std::shared_ptr<YunPlayer> PlayerRegistry::GetPlayer(int padId) const {
    const auto players = m_players.Lock();
    const auto found = players->find(padId);
    return found == players->end() ? nullptr : found->second;
}

void PlayerRegistry::Stop(int padId, std::shared_ptr<YunPlayer> player) {
    // The stop waits for the start, which may be waiting for the network.
    player->Cancel();
    // Counts until the task has run, or has been dropped.
    struct Mark {
        explicit Mark(std::shared_ptr<std::atomic<int>> count) : count(std::move(count)) { ++*this->count; }
        ~Mark() { --*count; }
        std::shared_ptr<std::atomic<int>> count;
    };
    m_workers.init(kWorkers);
    std::string purpose = std::to_string(player->getId());
    m_workers.add_task(padId, std::move(purpose),
                       [player = std::move(player), mark = std::make_shared<Mark>(m_stopping)] { player->stop(); });
}

// A player's stop takes the place of its start, if that still waits.
void PlayerRegistry::Run(int padId, std::shared_ptr<YunPlayer> player, void (YunPlayer::*step)()) {
    m_workers.init(kWorkers);
    std::string purpose = std::to_string(player->getId());
    m_workers.add_task(padId, std::move(purpose), [player = std::move(player), step] { std::invoke(step, *player); });
}
