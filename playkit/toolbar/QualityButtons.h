// The picture quality that the user has chosen, on the two buttons that open its chooser. UI thread only.
#pragma once

#include "model/PlayWindow.h"
#include "popups/SetqualityUI.h"

namespace playkit {

class QualityButtons {
public:
    // Starts at the level of the user's settings.
    explicit QualityButtons(PlayWindow& window);

    // 1 to 4, or 0 for automatic.
    int Level() const { return m_level; }

    // Makes the chooser's window ahead of its first use; opening it makes it too, if need be.
    void PrepareChooser();
    void ToggleChooser();
    void HideChooser() { m_chooser.Hide(); }
    bool IsChooserVisible() const { return m_chooser.IsVisible(); }

private:
    void ApplyQualityLevel(int level);
    void ShowArrow(bool open);

    PlayWindow& m_window;
    std::array<ui::CButtonUI*, 2> m_buttons; // framed, and in full screen
    CSetqualityUI m_chooser;
    int m_level = 0;
    // The press on a button closed the chooser, and so its click does not open it.
    bool m_pressClosed = false;
};

} // namespace playkit
