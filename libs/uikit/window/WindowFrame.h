// Stands in for the system's frame: caption and sizing areas, limits, round corners, shadow and opacity. UI thread.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "uikit/window/WindowAttributes.h"

namespace ui {

class CPaintManagerUI;
class Shadow;

class WindowFrame {
public:
    explicit WindowFrame(CPaintManagerUI& manager);
    ~WindowFrame();

    void Open(const WindowAttributes& attributes);
    void Change(const WindowAttributes& attributes);
    void Close();
    const WindowAttributes& Attributes() const { return m_attributes; }

    LRESULT HitTest(POINT point) const;
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    bool FillsScreen() const;
    void LimitSize(MINMAXINFO& limits) const;
    void UpdateStyles();
    void UpdateShape();
    void UpdateShadow();
    void StepAside();
    void ComeBack();
    void NoteBands();
    void KeepPopUpsInBand();

    CPaintManagerUI& m_manager;
    HWND m_window = nullptr;
    WindowAttributes m_attributes;
    int m_radius = 0; // device pixels, as now applied
    SIZE m_shapedSize{};
    std::unique_ptr<Shadow> m_shadow;
    std::vector<HWND> m_aside;   // own pop-ups hidden while the window moves in the stacking
    std::vector<HWND> m_lowBand; // own pop-ups not on top of all others as the window began to move
    bool m_steppedAside = false; // pop-ups or the shadow hidden for a move that has not yet ended
};

} // namespace ui
