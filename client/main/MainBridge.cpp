#include "main/MainBridge.h"

#include "main/MainComponents.h"
#include "main/MainUI.h"

namespace {

MainComponents* Main() {
    const CMainUI* window = GetMainUI();
    return window ? window->Components() : nullptr;
}

} // namespace

bool MainBridge::CanBuy() const {
    return !!MainFeatures::instance().buy;
}

bool MainBridge::CanUpload() const {
    return !!MainFeatures::instance().uploads;
}

bool MainBridge::CanOpenSettings() const {
    return !!MainFeatures::instance().showSettings;
}

void MainBridge::JumpToBuyPage() const {
    if (MainComponents* main = Main())
        main->navigator.JumpToBuyPage();
}

void MainBridge::JumpToBuyCenter(const std::string& query) const {
    if (MainComponents* main = Main())
        main->navigator.JumpToBuyCenter(query);
}

bool MainBridge::RenewSelectedDecives(const std::vector<PadInfo>& pads, const std::string& startTime) const {
    MainComponents* main = Main();
    return main && main->navigator.RenewSelectedDecives(pads, startTime);
}

void MainBridge::UpgradePad(const PadInfo& pad) const {
    if (MainComponents* main = Main())
        main->pads.UpgradePad(pad);
}

void MainBridge::OpenUploadWindow(const std::vector<PadInfo>& pads, const std::string& startTime) const {
    if (MainComponents* main = Main())
        main->pads.OpenUploadWindow(pads, startTime);
}

void MainBridge::OpenSettings() const {
    if (MainComponents* main = Main())
        OpenSettingsWindow(*main);
}

void MainBridge::UpdateUnreadBadge() const {
    if (MainComponents* main = Main())
        main->popups.UpdateUnreadBadge();
}

void MainBridge::ContinueAfterAdvert(bool afterLogin) const {
    if (MainComponents* main = Main())
        main->popups.ContinueAfterAdvert(afterLogin);
}

void MainBridge::Quit() const {
    if (MainComponents* main = Main())
        main->session.Quit();
}
