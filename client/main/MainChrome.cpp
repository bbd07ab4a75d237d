#include "main/MainChrome.h"

#include "base/Path.h"
#include "service/DataManager.h"

namespace {

constexpr char kDefaultHead[] = "MainUI/header.png";
constexpr std::chrono::minutes kSignTipTime{1};

} // namespace

MainChrome::MainChrome(MainParts& parts) : m_parts(parts) {}

void MainChrome::ShowUser() {
    const UserInfo user = CDataManager::instance().GetUserInfo();
    m_name->SetText(user.DisplayName());
    m_name->SetToolTip(user.DisplayName());
    if (user.imageUrl != m_headUrl)
        ShowHead(user.imageUrl);
}

void MainChrome::ShowHead(const std::string& url) {
    m_headUrl = url;
    m_head->SetBkImage(kDefaultHead);
    m_head->SetAttribute("url", url);
}

void MainChrome::ShowDownloadedHead() {
    // The file keeps its name when the picture changes.
    const std::string file = util::Path::GetUserHeadPath();
    m_parts.window.GetManager().RemoveImage(file);
    m_head->SetBkImage(file);
    m_head->Invalidate();
}

void MainChrome::Clear() {
    ShowHead({});
    m_advert->SetVisible(false);
    ShowUnreadBadge(false);
    ShowFreeSpeedBadge(false);
    HideSignTip();
    m_signTipWasShown = false;
    m_signTipEnd.Stop();
}

POINT MainChrome::AccountMenuCorner() const {
    const RECT button = m_account->GetScreenPos();
    return {button.left, button.bottom};
}

void MainChrome::ShowSignTip() {
    if (std::exchange(m_signTipWasShown, true))
        return;
    // Counted from the right edge, as the button is, so that the two stay together when the window is resized.
    m_parts.window.GetManager().UpdateLayout();
    const RECT button = m_account->GetPos();
    const int toEdge = m_signTip->DivScale<int>(m_mask->GetParent()->GetPos().right - (button.left + button.right) / 2);
    m_signTip->SetPadding({0, m_signTip->DivScale<int>(button.bottom), toEdge - m_signTip->GetFixedWidth() / 2, 0});
    m_signTip->SetVisible(true);
    m_signTipEnd.Start(kSignTipTime, [this] { HideSignTip(); });
}

void MainChrome::ShowAdvert(const std::string& pictureUrl) {
    // An advert without a small picture leaves the button as it was.
    if (pictureUrl.empty())
        return;
    m_advert->SetBkImage({});
    m_advert->SetAttribute("url", pictureUrl);
    m_advert->SetVisible(true);
}

void MainChrome::ShowMaximised(bool maximised) {
    m_maximise->SetAttribute("icon", maximised ? "MainUI/max.png" : "MainUI/max_2.png");
    m_maximise->SetToolTip(maximised ? "还原" : "最大化");
}
