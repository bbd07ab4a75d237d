// The faces of the key editor's markers: a single key's disc, and the ring of a direction pad with its four
// buttons laid out where they push. They only draw what their window tells them. UI thread only.
#pragma once

#include "keymap/KeyList.h"
#include "uikit/UiKit.h"

#include <array>

namespace playkit {

class CVlaySingleExUI final : public ui::CVerticalLayoutUI {
public:
    std::string_view GetKind() const override { return "VlaySingleEx"; }

    void SetKey(std::string name, bool editing, bool conflict);
    void SetHover(bool hover);
    // In the control's pixels.
    RECT CloseArea() const;

private:
    void PaintContent(ui::Canvas& canvas) override;

    std::string m_name;
    bool m_editing = false;
    bool m_conflict = false;
    bool m_hover = false;
};

class CVlayCrossExUI final : public ui::CVerticalLayoutUI {
public:
    struct Button {
        int letter = 0;
        std::string name;
        PadDirection shown = PadDirection::None; // where it lies on the ring
        bool conflict = false;
        bool editing = false;
    };

    std::string_view GetKind() const override { return "VlayCrossEx"; }

    void SetButtons(const std::array<Button, 4>& buttons);
    void SetHover(bool hover);
    // In client pixels of the pad's window.
    RECT CloseArea() const;
    // The letter of the button nearest to a point, or 0 when the point is not near one.
    int ButtonAt(POINT point) const;

private:
    void PaintContent(ui::Canvas& canvas) override;
    RECT ButtonRect(PadDirection shown) const;

    std::array<Button, 4> m_buttons{};
    bool m_hover = false;
};

// Makes them known to the window kit.
void RegisterKeyControls();

} // namespace playkit
