// The marker of one mapped key over the picture: named by a key press, renamed after a double click and removed by
// its corner. A new one waits for its key, and goes when it loses the keyboard without one. UI thread only.
#pragma once

#include "keymap/KeyMarkerControls.h"
#include "keymap/MarkerWnd.h"

namespace playkit {

class SingleKeyWnd final : public MarkerWnd {
public:
    // Unscaled; the marker is a square of twice this.
    static constexpr int kHalfSize = 20;

    SingleKeyWnd(HWND owner, MarkerOwner& markers, int id, std::string name);

    int Id() const { return m_id; }
    const std::string& Name() const { return m_name; }
    void SetConflict(bool conflict);
    // Centred there, and kept inside the owner's area.
    void PlaceAt(POINT centre);
    void BeginEdit();

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    RECT CloseArea() const override { return m_face->CloseArea(); }
    void SetHover(bool hover) override { m_face->SetHover(hover); }
    void OnCloseClicked() override { m_markers.OnSingleRemoved(m_id); }
    bool IsWaitingForKey() const override { return m_editing; }
    void OnKeyNamed(const std::string& name) override;
    void EndEdit() override;

    void Refresh();

    const int m_id;
    std::string m_name;
    bool m_editing = false;
    bool m_conflict = false;
    CVlaySingleExUI* m_face = nullptr;
};

} // namespace playkit
