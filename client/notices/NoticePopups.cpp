#include "notices/NoticePopups.h"

#include "notices/NoticeCentre.h"
#include "notices/PopAdUI.h"
#include "notices/PopupDialogUI.h"
#include "service/DataManager.h"
#include "service/api/Adverts.h"
#include "shell/WindowMessages.h"

namespace notices {

std::vector<SystemNoticeInfo> CollectPopupNotices() {
    const NoticeCentre* centre = NoticeCentre::Current();
    return centre ? centre->CollectPopupNotices() : std::vector<SystemNoticeInfo>();
}

bool ShowNoticePopup(HWND owner, std::vector<SystemNoticeInfo> notices) {
    if (notices.empty() || !IsWindow(owner))
        return false;
    CPopupDialogUI(std::move(notices), owner).DoModal();
    return true;
}

void RequestHomeAdverts(HWND mainWindow) {
    // An answer for a session that has ended would take the advert's turn from the next one's.
    const SessionMark asked;
    for (const AdPlace place : api::kAdPlaces) {
        api::RequestHomeAd(place).Send(mainWindow, [mainWindow, place, asked](const Reply<AdList>& reply) {
            if (!asked.StillCurrent())
                return;
            const bool stored = reply.Ok() && api::HasAdPicture(place);
            PostMessageW(mainWindow, WM_PC_AD_LOADED, static_cast<WPARAM>(place), stored ? 0 : -1);
        });
    }
}

void ShowHomeAdvert(HWND owner, const AdInfo& advert, bool forced,
                    const std::function<void(const std::string& param)>& openBuyPage) {
    if (IsWindow(owner))
        PopAdUI(owner, advert, forced, openBuyPage).DoModal();
}

} // namespace notices
