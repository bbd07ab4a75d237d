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

const app::Feature kPopups({.wire = [] {
    MainFeatures::instance().popups = [](HWND mainWindow) { return std::make_unique<PopupsCompanion>(mainWindow); };
    PopupFeatures::instance().showNoticePopup = [](HWND owner) {
        return notices::ShowNoticePopup(owner, notices::CollectPopupNotices());
    };
    PopupFeatures::instance().requestHomeAd = notices::RequestHomeAdverts;
    PopupFeatures::instance().showHomeAd = [](HWND owner, const AdInfo& advert, bool forced) {
        notices::ShowHomeAdvert(owner, advert, forced,
                                [](const std::string& param) { MainBridge::instance().JumpToBuyPage(param); });
    };
    PlayPeers::instance().loadingImage = api::LoadingAdPicture;
}});
