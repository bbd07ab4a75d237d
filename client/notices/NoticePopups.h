// What the pop-ups after a login need of the notices: the notices that are due to pop up, their window, and the
// home adverts with their window. Each window is modal and returns when it has closed. UI thread.
#pragma once

#include "service/MemberData.h"
#include "service/api/Notices.h"

#include <functional>

namespace notices {

// The unread notices that pop up and have not done so on this computer, in list order. Empty while the notice
// centre has not loaded them.
std::vector<SystemNoticeInfo> CollectPopupNotices();

// Pages through the notices over `owner`, marking each read as it shows. False, with nothing shown, for no notices or
// an owner that is no window.
bool ShowNoticePopup(HWND owner, std::vector<SystemNoticeInfo> notices);

// Asks for the adverts of every place, and answers `mainWindow` with WM_PC_AD_LOADED for each.
void RequestHomeAdverts(HWND mainWindow);

// The advert's picture over `owner`. `forced` when the user asked for it rather than the daily pop-up. Its buy button
// calls `openBuyPage` with the parameter that the purchase page reads back.
void ShowHomeAdvert(HWND owner, const AdInfo& advert, bool forced,
                    const std::function<void(const std::string& param)>& openBuyPage);

} // namespace notices
