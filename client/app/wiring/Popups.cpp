// The pop-ups after a login. Those of features that are not there yet are passed over.

#include "main/MainFeatures.h"
#include "notices/NoticePopups.h"
#include "popups/PopupFeatures.h"
#include "popups/PopupsCompanion.h"
#include "wiring/Feature.h"

const app::Feature kPopups({.wire = [] {
    MainFeatures::instance().popups = [](HWND mainWindow) { return std::make_unique<PopupsCompanion>(mainWindow); };
    PopupFeatures::instance().showNoticePopup = [](HWND owner) {
        return notices::ShowNoticePopup(owner, notices::CollectPopupNotices());
    };
}});
