// The camera chooser: lists the PC's cameras over the play window of the device that asked, and starts the one that
// the user picks, remembering it when asked to. OpenCamera decides first whether it needs to show at all. UI thread.
#pragma once

#include "camera/CCamera.h"
#include "shell/WindowBaseUI.h"

struct CameraRequest {
    std::string padCode;
    int selector = 0;
    int width = 0;
    int height = 0;
};

// The user's camera settings in "System.ini".
camera::CameraSettings ReadCameraSettings();

// Tells the user when there is no camera or the camera is not allowed, starts the remembered camera without asking,
// or else shows the chooser. Returns when all that is done. `owner` answers: the play window, or the main window in
// its place when the play window's viewer has hung.
void OpenCamera(HWND owner, const CameraRequest& request, camera::CCamera& camera);

class CameraUI : public XBaseUI {
public:
    // `owner` answers: the play window, or the main window in its place.
    CameraUI(HWND owner, CameraRequest request, std::vector<camera::CameraDevice> cameras, camera::CCamera& camera);

private:
    void InitWnd() override;
    void Choose();

    const CameraRequest m_request;
    const std::vector<camera::CameraDevice> m_cameras;
    camera::CCamera& m_camera;
    std::vector<ui::CControlUI*> m_options;
};
