// The pop-ups after a login, and the adverts that play windows show while they load. The pop-ups of features that
// are not there yet are passed over.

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
    PopupFeatures::instance().showHomeAd = notices::ShowHomeAdvert;
    PlayPeers::instance().loadingImage = api::LoadingAdPicture;
}});
