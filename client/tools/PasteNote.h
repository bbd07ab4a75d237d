// The note beside the window that leads group control: after a paste it lists which devices received the text. It is
// made once, hidden, and only hides when closed. Its handle is the one the players report to. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"
#include "tools/PasteResults.h"
#include "tools/PlayedDevices.h"

class PasteNote : public XBaseUI {
public:
    PasteNote(HWND playWindow, const PlayedDevices& devices);
    ~PasteNote() override;

    // A paste begins.
    void Reset();
    // Its texts went out between `from` and `to`. In group control the results come within 15 seconds or count as
    // failures.
    void Sent(paste::PasteClock::time_point from, paste::PasteClock::time_point to);
    void MoveBesideParent();

private:
    void InitWnd() override;
    void PlaceWnd() override { MoveBesideParent(); }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND window) override;

    std::vector<paste::PasteDevice> GroupDevices() const;
    void ShowList();
    void HideNote();

    const HWND m_parent;
    const PlayedDevices& m_devices;
    paste::PasteResults m_results;
};
