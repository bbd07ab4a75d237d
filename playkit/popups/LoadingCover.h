// Keeps the animated cover over a play window's picture for as long as anything waits. UI thread only.
#pragma once

#include "model/PlayWindow.h"
#include "popups/PopLoadingUI.h"

#include <set>

namespace playkit {

class LoadingCover {
public:
    enum class Reason { Picture, Session, Group, KeyMapping };

    // The cover's window is made on first use, and never takes the keyboard from the play window.
    explicit LoadingCover(PlayWindow& window);

    void Show(Reason reason);
    void Hide(Reason reason);
    // For good: the window gives up, and the cover must not come back once the box that says why has gone.
    void HideAll();
    // The play window has moved, changed its size, or been shown, hidden, disabled or enabled.
    void Follow();

private:
    PlayWindow& m_window;
    std::set<Reason> m_reasons;
    PopLoadingUI m_cover;
};

} // namespace playkit
