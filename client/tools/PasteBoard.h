// The paste board of one play window: the texts that the user copied or cut on the PC lately, to paste one of them
// into the device, and an editor for many numbered lines that go to one device or, line by line, to the devices of
// group control. It lives hidden until its play window goes. UI thread.
#pragma once

#include "tools/PasteEditor.h"
#include "tools/PlayedDevices.h"
#include "widgets/LayoutWindow.h"

class PasteIntro;

class PasteBoard : public widgets::LayoutWindow {
public:
    // A simple board has no editor.
    PasteBoard(HWND playWindow, std::string padCode, int padId, bool simple, PlayedDevices& devices);
    ~PasteBoard() override;

    // Shows the board over its play window, or refreshes it when it shows. 1 is landscape.
    void ShowPasteBoard(int direction);
    void SetPadInfo(std::string padCode, int padId);
    const std::string& GetPadCode() const { return m_padCode; }
    bool IsShown() const { return GetHWND() && IsWindowVisible(GetHWND()); }
    void Hide();

private:
    void InitWnd() override;
    void PlaceWnd() override {}
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND window) override;
    void CloseBoxes() const;

    // The saved texts.
    void RefreshHistory();
    void AddRow(const std::string& text, bool locked);
    void SelectRow(ui::CControlUI* row);
    void DeleteRow(ui::CControlUI* row);
    void Clear();
    void PasteSelected();

    // The editor.
    void LoadPanelState();
    void SavePanelState() const;
    bool TogglePanel();
    bool IsPanelOpen() const { return m_contract->GetTag() == 1; }
    void Place(int width);
    void PasteDirect();
    void PasteOrdered();
    void ShowDevices();
    void ShowIntro(bool show);
    std::string ReportParams() const;

    const HWND m_parent;
    PlayedDevices& m_devices;
    std::string m_padCode;
    int m_padId;
    const bool m_simple;
    int m_direction = -1;
    // Offsets from the play window's corner, in device pixels.
    POINT m_offset{};
    SIZE m_size{};
    bool m_tipSeen = false;

    ui::CListUI* m_history = nullptr;
    std::unique_ptr<PasteEditor> m_editor;
    ui::CControlUI* m_contract = nullptr;
    std::unique_ptr<PasteIntro> m_intro;
    // Open while its box runs; closed when the board hides.
    HWND m_limitBox = nullptr;
    HWND m_deviceList = nullptr;
};
