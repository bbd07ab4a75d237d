#include "media/CameraUI.h"

#include "base/Log.h"
#include "base/UserSettings.h"
#include "shell/MsgBoxes.h"

namespace {

constexpr int kTileColumns = 5;

constexpr char kNotOpened[] = "检测到摄像头断开连接，请重新连接";

void Tell(HWND owner, const char* text) {
    ShowMsgBox(owner, MsgBoxParam{.text = text, .width = 300, .height = 180});
}

} // namespace

camera::CameraSettings ReadCameraSettings() {
    return {.allowed = prefs::Get(prefs::kCameraOpen),
            .rememberedId = prefs::Get(prefs::kCameraId),
            .skipRemembered = prefs::Get(prefs::kCameraAskAgain)};
}

void OpenCamera(HWND owner, const CameraRequest& request, camera::CCamera& camera) {
    std::vector<camera::CameraDevice> cameras = camera.EnumCapDrv();
    const camera::OpeningChoice choice = camera::ChooseOpening(cameras, ReadCameraSettings());
    using enum camera::OpeningChoice::Kind;
    switch (choice.kind) {
    case NoCamera:
        Tell(owner, "未检测到摄像头，无法使用该功能");
        return;
    case Refused:
        Tell(owner, "检测到摄像头权限未开启，可在系统设置-常用设置-管理云手机权限中开启。");
        return;
    case StartRemembered:
        if (!camera.Start(request.padCode, choice.index, request.selector, request.width, request.height)) {
            // Forgotten, so that the next request lets the user choose another.
            prefs::Set(prefs::kCameraId, std::string());
            Tell(owner, kNotOpened);
        }
        return;
    case ShowList:
        prefs::Set(prefs::kCameraAskAgain, false);
        CameraUI(owner, request, std::move(cameras), camera).DoModal();
        return;
    }
}

CameraUI::CameraUI(HWND owner, CameraRequest request, std::vector<camera::CameraDevice> cameras,
                   camera::CCamera& camera)
    : XBaseUI(owner, "PadViewer/xml/CameraUI.xml", "CameraUI"),
      m_request(std::move(request)),
      m_cameras(std::move(cameras)),
      m_camera(camera) {}

void CameraUI::InitWnd() {
    auto* tiles = Find<ui::CTileLayoutUI>("main_tile");
    tiles->SetColumns(kTileColumns);
    for (const camera::CameraDevice& device : m_cameras) {
        auto* option = tiles->Add(ui::CDialogBuilder::Create<ui::COptionUI>("PadViewer/xml/CameraItem.xml"));
        option->SetText(device.name);
        option->SetToolTip(device.name);
        option->SetUserData(device.id);
        option->SetTag(device.index);
        m_options.push_back(option);
    }
    if (!m_options.empty())
        m_options.front()->SetSelected(true);
    SetAnswers({{"btn_cancer", IDCANCEL}});
    ui::CControlUI* confirm = Find("btn_ok");
    confirm->OnClick([this] { Choose(); });
    confirm->SetFocus();
}

void CameraUI::Choose() {
    const auto chosen = std::ranges::find_if(m_options, &ui::CControlUI::IsSelected);
    if (chosen == m_options.end())
        return;
    const int index = static_cast<int>((*chosen)->GetTag());
    if (!m_camera.Start(m_request.padCode, index, m_request.selector, m_request.width, m_request.height))
        Tell(GetHWND(), kNotOpened);
    else if (Find("opt_save")->IsSelected())
        prefs::Set(prefs::kCameraId, (*chosen)->GetUserData());
    Close(IDOK);
}
