// The pictures on the device centre's tiles.

#include "devices/DeviceFeatures.h"
#include "devices/PadPictureSource.h"
#include "players/ScreenShotAdapter.h"
#include "wiring/Feature.h"

namespace {

// Screenshots and preview streams as the device centre asks for them.
class TilePictures final : public PadPictureSource {
public:
    void SetPadList(std::vector<PadThumbItem> pads) override { m_pictures.SetPadList(std::move(pads)); }
    void SetVisiblePads(std::vector<int> padIds) override { m_pictures.SetVisiblePads(std::move(padIds)); }
    void StartPadPreview(int padId) override { m_pictures.StartPadPreview(padId); }
    void RemovePlayer(int padId) override { m_pictures.RemovePlayer(padId); }
    bool RemoveEndedPlayer(int padId, unsigned playerId) override {
        return m_pictures.RemoveEndedPlayer(padId, playerId);
    }
    void CloseAllPlayers() override { m_pictures.CloseAllPlayers(); }

private:
    ScreenShotAdapter m_pictures{[] { return DeviceFeatures::instance().isGroupMode(); }};
};

} // namespace

const app::Feature kThumbnails({.wire = [] {
    DeviceFeatures::instance().makePictureSource = [] { return std::make_unique<TilePictures>(); };
}});
