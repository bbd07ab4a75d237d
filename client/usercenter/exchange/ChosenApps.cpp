#include "usercenter/exchange/ChosenApps.h"

#include <algorithm>

AppTile* ChosenApps::Find(const std::string& name, const std::string& packageName) {
    const auto found = std::ranges::find_if(
        m_tiles, [&](const AppTile& tile) { return tile.name == name && tile.packageName == packageName; });
    return found == m_tiles.end() ? nullptr : &*found;
}

void ChosenApps::AddInstalled(const std::string& name, const std::string& packageName, const std::string& iconUrl) {
    if (!Find(name, packageName))
        m_tiles.push_back({name, packageName, iconUrl, false});
}

std::vector<size_t> ChosenApps::Merge(const std::vector<AppTile>& picked) {
    std::vector<size_t> added;
    for (const AppTile& app : picked) {
        if (AppTile* tile = Find(app.name, app.packageName)) {
            tile->chosen = true;
            continue;
        }
        added.push_back(m_tiles.size());
        m_tiles.push_back({app.name, app.packageName, app.iconUrl, true});
    }
    return added;
}

void ChosenApps::Toggle(size_t index) {
    if (index < m_tiles.size())
        m_tiles[index].chosen = !m_tiles[index].chosen;
}

void ChosenApps::Set(size_t index, bool chosen) {
    if (index < m_tiles.size())
        m_tiles[index].chosen = chosen;
}

void ChosenApps::SetAll(bool chosen) {
    for (AppTile& tile : m_tiles)
        tile.chosen = chosen;
}

size_t ChosenApps::Count() const {
    return static_cast<size_t>(std::ranges::count(m_tiles, true, &AppTile::chosen));
}

std::string ChosenApps::Packages() const {
    std::string joined;
    for (const AppTile& tile : m_tiles) {
        if (tile.chosen && !tile.packageName.empty())
            joined += (joined.empty() ? "" : ",") + tile.packageName;
    }
    return joined;
}
