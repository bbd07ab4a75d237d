// The device centre as the main window's first page.

#include "devices/DeviceFeatures.h"
#include "devices/PadCenterUI.h"
#include "main/MainBridge.h"
#include "main/MainFeatures.h"
#include "play/PlayWndMgr.h"
#include "wiring/DeviceCentre.h"
#include "wiring/Feature.h"

namespace {

PadCenterUI*& Held() {
    static PadCenterUI* page = nullptr;
    return page;
}

// The page that the main window hosts: it holds the device centre, which fills it, and passes everything on.
class MainPadCenter final : public PadCenterPage {
public:
    MainPadCenter() : m_page(*Add(ui::Make<PadCenterUI>())) {
        Held() = &m_page;
        // A click on a tile is what comes next.
        PlayWndMgr::instance().PrepareViewer();
    }
    ~MainPadCenter() override {
        if (Held() == &m_page)
            Held() = nullptr;
    }

    void RefreshPadList() override { m_page.RefreshPadList(); }
    void ScheduleDraw() override { m_page.ScheduleDraw(); }
    bool IsPlayBusy() override { return m_page.IsPlayBusy(); }
    std::vector<PadInfo> GetSelectedPads() const override { return m_page.GetSelectedPads(); }
    void RebootPads(const std::vector<PadInfo>& pads) override { m_page.RebootPads(pads); }
    void ResetPads(const std::vector<PadInfo>& pads) override { m_page.ResetPads(pads); }
    void PrepareSwitchAccount() override { m_page.PrepareSwitchAccount(); }
    void ReloadForNewAccount() override { m_page.ReloadForNewAccount(); }
    void Close() override { m_page.Close(); }

    void Notify(const ui::TNotifyUI& notification) override { m_page.Notify(notification); }
    void MesssageHandle(UINT message, WPARAM wParam, LPARAM lParam) override {
        m_page.MesssageHandle(message, wParam, lParam);
    }

private:
    PadCenterUI& m_page;
};

// The purchase pages and the upload window, through the main window.
class MainWindowHost final : public PadCenterHost {
public:
    bool CanBuy() const override { return MainBridge::instance().CanBuy(); }
    bool CanUpload() const override { return MainBridge::instance().CanUpload(); }

    void JumpToBuyPage() override { MainBridge::instance().JumpToBuyPage(); }
    void Renew(const PadInfo& pad, const std::string& startTime) override {
        MainBridge::instance().RenewSelectedDecives({pad}, startTime);
    }
    void UpgradePad(const PadInfo& pad) override { MainBridge::instance().UpgradePad(pad); }
    void OpenUploadWindow(const PadInfo& pad, const std::string& startTime) override {
        MainBridge::instance().OpenUploadWindow({pad}, startTime);
    }
};

} // namespace

PadCenterUI* app::DeviceCentre() {
    return Held();
}

const app::Feature kDevices({.wire = [] {
    PadCenterUI::RegisterControls();
    DeviceFeatures::instance().host = std::make_unique<MainWindowHost>();
    MainFeatures::instance().padCenter = [] { return std::make_unique<MainPadCenter>(); };
}});
