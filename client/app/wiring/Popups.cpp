// The pop-ups after a login, and the adverts that play windows show while they load. The pop-ups of features that
// are not there yet are passed over.

#include "main/MainBridge.h"
#include "main/MainFeatures.h"
#include "notices/NoticePopups.h"
#include "play/PlayPeers.h"
#include "popups/PopupFeatures.h"
#include "popups/PopupsCompanion.h"
#include "service/api/Adverts.h"
#include "wiring/Feature.h"

namespace {

class MainWindowPopups final : public PopupCompanion, private PopupHost {
public:
    explicit MainWindowPopups(HWND mainWindow) : m_popups(mainWindow, *this) {}

    void LeaveAccount() override { m_popups.LeaveAccount(); }

    void SetCurrentPage(MainPage page) override { m_popups.SetCurrentPage(static_cast<int>(page)); }
    void SetSpeedSwitch(bool on) override { m_popups.SetSpeedSwitch(on); }
    void ReportBuyPageAbTest() override { m_popups.ReportBuyPageAbTest(); }

    bool ShowUserProtocol(const UserProtocolList& agreements) override { return m_popups.ShowUserProtocol(agreements); }
    void RequestHomeAd() override { m_popups.RequestHomeAd(); }
    bool ShowHomeAd(const AdInfo& advert, bool forced) override { return m_popups.ShowHomeAd(advert, forced); }
    bool TakeAdvertTurn() override { return m_popups.TakeAdvertTurn(); }
    bool QueueNoticePopups(bool afterLogin) override { return m_popups.QueueNoticePopups(afterLogin); }
    void RequestTreasureActivityInfo() override { m_popups.RequestTreasureActivityInfo(); }
    void OnGiftBoxData(WPARAM ticket) override { m_popups.OnGiftBoxData(ticket); }
    void ShowFreeSpeed(int minutes, bool granted) override { m_popups.ShowFreeSpeed(minutes, granted); }
    void ShowCloudDiskNotice(int padCount, const std::string& text) override {
        m_popups.ShowCloudDiskNotice(padCount, text);
    }
    void RequestExpiringPads() override { m_popups.RequestExpiringPads(); }

private:
    bool CanBuy() const override { return MainBridge::instance().CanBuy(); }
    void JumpToBuyCenter(const std::string& query) override { MainBridge::instance().JumpToBuyCenter(query); }
    bool CanOpenSettings() const override { return MainBridge::instance().CanOpenSettings(); }
    void OpenSettings() override { MainBridge::instance().OpenSettings(); }

    PopupsCompanion m_popups;
};

const app::Feature kPopups({.wire = [] {
    MainFeatures::instance().popups = [](HWND mainWindow) { return std::make_unique<MainWindowPopups>(mainWindow); };
    PopupFeatures::instance().showNoticePopup = [](HWND owner) {
        return notices::ShowNoticePopup(owner, notices::CollectPopupNotices());
    };
    PopupFeatures::instance().requestHomeAd = notices::RequestHomeAdverts;
    PopupFeatures::instance().showHomeAd = [](HWND owner, const AdInfo& advert, bool forced) {
        notices::ShowHomeAdvert(owner, advert, forced,
                                [](const std::string&) { MainBridge::instance().JumpToBuyPage(); });
    };
    PlayPeers::instance().loadingImage = api::LoadingAdPicture;
}});

} // namespace
