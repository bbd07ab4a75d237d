// The key editor over a play window's picture: it shows the keys of a KeyLayout as marker windows, keeps them over
// the picture when it moves or turns, and tells which names clash. It is no window itself, only their owner.
// UI thread only.
#pragma once

#include "base/Lifetime.h"
#include "keymap/CrossKeyWnd.h"
#include "keymap/SingleKeyWnd.h"

#include <map>
#include <memory>

namespace playkit {

class KeyCoverWnd final : private MarkerOwner {
public:
    class Listener {
    public:
        // The markers have changed what may be added or saved.
        virtual void OnMarkersChanged(bool canAddSingle, bool canAddPad, bool conflict) = 0;
        // A key was just given a name that another key has.
        virtual void OnConflict() = 0;

    protected:
        ~Listener() = default;
    };

    KeyCoverWnd(HWND playWindow, Listener& listener);
    ~KeyCoverWnd();

    // The picture, in screen pixels, and how the window stands. Markers follow it to the same spots of the device.
    void SetCoverArea(const RECT& picture, bool landscape);

    // Adds the markers of a list to those shown.
    void InitCloudKeys(const std::vector<MappedKey>& keys);
    // Takes every marker away.
    void CloseMarkers();
    void Show(bool show);

    // A new key that waits for its name, centred there (screen pixels), or in the middle of the picture.
    void AddSingleKeyAt(std::optional<POINT> centre);
    void AddCrossKeyAt();

    // The keys to save; none when names clash.
    std::optional<std::vector<MappedKey>> BuildKeyList() const { return m_layout.Build(m_landscape); }

private:
    void OnSingleNamed(int id, const std::string& name) override;
    void OnSingleMoved(int id, const RECT& window) override;
    void OnSingleRemoved(int id) override;
    void OnPadNamed(int letter, const std::string& name) override;
    void OnPadMoved(const RECT& window) override;
    void OnPadRemoved() override;
    RECT MarkerArea() const override { return m_area; }

    player::Point ToPermille(POINT screen) const;
    POINT ToScreen(player::Point permille) const;
    SingleKeyWnd& MakeSingle(const SingleMarker& marker);
    void MakePad();
    void PlaceAll();
    // Marks the clashes, and tells the listener. True when a name clashes.
    bool CheckConflicts();

    const HWND m_playWindow;
    Listener& m_listener;
    KeyLayout m_layout;
    RECT m_area{};
    bool m_landscape = true;
    bool m_shown = false;
    std::map<int, std::unique_ptr<SingleKeyWnd>> m_singles;
    std::unique_ptr<CrossKeyWnd> m_pad;
    // Markers ask to be removed from within their own messages, so they end later.
    std::vector<std::unique_ptr<BaseWnd>> m_ending;
    base::Lifetime m_lifetime;
};

} // namespace playkit
