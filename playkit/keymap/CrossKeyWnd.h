// The direction pad over the picture: a ring with four buttons laid out where they push. It is resized by the
// middles of its edges, always square and inside the picture; a double click on a button waits for its new key.
// UI thread only.
#pragma once

#include "keymap/KeyLayout.h"
#include "keymap/KeyMarkerControls.h"
#include "keymap/MarkerWnd.h"

namespace playkit {

class CrossKeyWnd final : public MarkerWnd {
public:
    // Unscaled size of a new pad, and the least that it may shrink to.
    static constexpr int kNewSize = 180;
    static constexpr int kMinSize = 96;

    CrossKeyWnd(HWND owner, MarkerOwner& markers);

    // How the buttons look now: their keys, where they lie and which clash.
    void Show(const PadMarker& pad, bool landscapeNow, const std::set<std::string>& conflicts);
    void PlaceAt(POINT centre, int size);
    void BeginEdit(int letter);

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnNcHitTest(POINT point) override;

    RECT CloseArea() const override { return m_face->CloseArea(); }
    void SetHover(bool hover) override { m_face->SetHover(hover); }
    void OnCloseClicked() override { m_markers.OnPadRemoved(); }
    bool IsWaitingForKey() const override { return m_editing != 0; }
    void OnKeyNamed(const std::string& name) override;
    void EndEdit() override;

    void Refresh();
    // Follows the pointer with one edge, square and inside the picture.
    void ResizeTo(int edge);
    void KeepSquare(int edge, RECT& proposed) const;

    CVlayCrossExUI* m_face = nullptr;
    std::array<CVlayCrossExUI::Button, 4> m_buttons{};
    int m_editing = 0; // the letter of the button that waits for a key
    struct Sizing {
        int edge; // WMSZ_LEFT and so on
        RECT start;
    };
    std::optional<Sizing> m_sizing;
};

} // namespace playkit
