// The notice centre beside the main window, and the guide over the cashier.

#include "main/MainBridge.h"
#include "main/MainFeatures.h"
#include "notices/NoticeCentre.h"
#include "notices/VerInfoUI.h"
#include "wiring/Feature.h"

namespace {

class MainWindowNotices final : public NoticeCompanion, private NoticeViewObserver {
public:
    explicit MainWindowNotices(HWND mainWindow) : m_centre(mainWindow, *this) {}

    void StartAccount() override { m_centre.StartAccount(); }
    void LeaveAccount() override { m_centre.LeaveAccount(); }
    void SetRunning(bool running) override { m_centre.SetRunning(running); }

    void ShowNotices() override { m_centre.ShowNotices(); }
    bool HasUnread() const override { return m_centre.HasUnread(); }
    void ReloadFirstPage() override { m_centre.ReloadFirstPage(); }

private:
    void UpdateUnreadBadge() override { MainBridge::instance().UpdateUnreadBadge(); }
    void ContinueAfterAdvert(bool afterLogin) override { MainBridge::instance().ContinueAfterAdvert(afterLogin); }

    NoticeCentre m_centre;
};

const app::Feature kNotices({.wire = [] {
    MainFeatures& features = MainFeatures::instance();
    features.notices = [](HWND mainWindow) { return std::make_unique<MainWindowNotices>(mainWindow); };
    features.showPayGuide = [](HWND owner, const std::string& startTime) {
        CVerInfoUI::PopVerInfoUI(owner, GuideType::PayGuide, startTime);
    };
}});

} // namespace
