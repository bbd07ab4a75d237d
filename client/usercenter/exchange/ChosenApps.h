// The app tiles of an exchange: the devices' installed apps and those picked from the market, each with its mark.
// The new devices get the marked ones. Plain values; UI thread.
#pragma once

#include <string>
#include <vector>

struct AppTile {
    std::string name;
    std::string packageName;
    std::string iconUrl;
    bool chosen = false;
};

class ChosenApps {
public:
    // An installed app, unmarked; one tile per package and name.
    void AddInstalled(const std::string& name, const std::string& packageName, const std::string& iconUrl);
    // Marks the tile of each app, adding those that have none. The indexes of the tiles added.
    std::vector<size_t> Merge(const std::vector<AppTile>& picked);

    const std::vector<AppTile>& Tiles() const { return m_tiles; }
    void Toggle(size_t index);
    void Set(size_t index, bool chosen);
    // "全选": every tile takes the box's new state.
    void SetAll(bool chosen);

    size_t Count() const;
    // The box shows ticked only when every tile is.
    bool AllChosen() const { return !m_tiles.empty() && Count() == m_tiles.size(); }
    // Of the marked tiles, "a,b".
    std::string Packages() const;

private:
    AppTile* Find(const std::string& name, const std::string& packageName);

    std::vector<AppTile> m_tiles;
};
