// The main window with the pages and companions that it holds, as all of its components see them. UI thread.
#pragma once

#include "main/MainFeatures.h"
#include "shell/PageBaseUI.h"

struct MainParts {
    explicit MainParts(CPageBaseUI& mainWindow);

    HWND Hwnd() const { return window.GetHWND(); }
    void TellCompanions(const std::function<void(Companion&)>& tell) const;
    void RefreshPadList() const;
    // Of the device centre.
    std::vector<PadInfo> SelectedPads() const;
    // Shows a window over the main one, if that feature is there.
    void Open(const MainFeatures::Opener& opener) const;

    CPageBaseUI& window;
    const MainFeatures& features = MainFeatures::instance();

    // The layout owns these. Null when the page is not offered or could not be made.
    PadCenterPage* padCenter = nullptr;
    SpeedPage* speed = nullptr;
    BuyPage* buy = nullptr;
    ActivationPage* activation = nullptr;
    CloudDiskPage* cloudDisk = nullptr;

    // Never null.
    const std::unique_ptr<PlayCompanion> play;
    const std::unique_ptr<TrayCompanion> tray;
    const std::unique_ptr<PopupCompanion> popups;
    const std::unique_ptr<NoticeCompanion> notices;
    const std::unique_ptr<UploadCompanion> uploads;
    const std::unique_ptr<DeviceStateCompanion> deviceStates;
    const std::unique_ptr<RecordCompanion> records;
    const std::unique_ptr<Companion> commerce;
};

// A statistics event without parameters.
void ReportEvent(const char* name);
