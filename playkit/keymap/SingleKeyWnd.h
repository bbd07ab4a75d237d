// The marker of one mapped key over the picture: it is dragged by its face, named by a key press, renamed after a
// double click and removed by its corner. A new one waits for its key. UI thread only.
#pragma once

#include "keymap/KeyMarkerControls.h"
#include "keymap/MarkerOwner.h"
#include "popups/BaseWnd.h"

namespace playkit {

class SingleKeyWnd final : public BaseWnd {
public:
    // Unscaled; the marker is a square of twice this.
    static constexpr int kHalfSize = 20;

    SingleKeyWnd(HWND owner, MarkerOwner& markers, int id, std::string name);

    int Id() const { return m_id; }
    const std::string& Name() const { return m_name; }
    bool IsEditing() const { return m_editing; }
    void SetConflict(bool conflict);
    // Centred there, and kept inside the owner's area.
    void PlaceAt(POINT centre);
    // Waits for a key, with the keyboard.
    void BeginEdit();

private:
    void InitWnd() override;
    void OnDismiss() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnNcHitTest(POINT point) override;

    void EndEdit();
    void Refresh();
    void TrackLeave();

    MarkerOwner& m_markers;
    const int m_id;
    std::string m_name;
    bool m_editing = false;
    bool m_conflict = false;
    CVlaySingleExUI* m_face = nullptr;
};

// Keeps a marker's window rectangle inside the area, moving it without changing its size.
RECT KeptInArea(const RECT& window, const RECT& area);

} // namespace playkit
