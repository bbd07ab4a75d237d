#include "notices/NoticePopups.h"

#include "notices/NoticeCentre.h"
#include "notices/PopAdUI.h"
#include "notices/PopupDialogUI.h"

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

void ShowHomeAdvert(HWND owner, const AdInfo& advert, bool forced) {
    if (IsWindow(owner))
        PopAdUI(owner, advert, forced).DoModal();
}

} // namespace notices
