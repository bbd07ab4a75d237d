#include "popups/PopupWindows.h"

#include "base/Files.h"
#include "base/HotKeyManger.h"
#include "popups/DailyStamp.h"
#include "popups/PopupFeatures.h"
#include "popups/agreements/CheckUserProtocelUI.h"
#include "popups/expiring/PadTimeExpireUI.h"
#include "service/CfgDtMgr.h"
#include "service/api/Home.h"
#include "shell/MainMask.h"
#include "shell/WindowMessages.h"
#include "telemetry/Report.h"
#include "widgets/MsgBox.h"

#include <algorithm>

namespace {

constexpr char kExpireRemindTimes[] = "config_about_to_expire_remind_time";
constexpr widgets::MsgBoxKind kKeyConflictBox{"MsgBox", {360, 168}, 0, "提示", "MainUI/KeyConflictBox.xml"};

const PopupFeatures& Features() {
    return PopupFeatures::instance();
}

} // namespace

void PopupWindows::RequestHomeAd() const {
    if (Features().requestHomeAd)
        return Features().requestHomeAd(m_main);
    // Without adverts, the step has nothing to show.
    PostMessageW(m_main, WM_PC_AD_LOADED, static_cast<WPARAM>(AdPlace::HomePopup), -1);
}

void PopupWindows::RequestGiftBox() const {
    if (Features().requestGiftBox)
        return Features().requestGiftBox(m_main);
    PostMessageW(m_main, WM_PC_GIFT_BOX_DATA, 0, 1);
}

bool PopupWindows::ShowAgreements(const UserProtocolList& agreements) {
    const MainMask mask(m_main);
    CheckUserProtocelUI dialog(m_main, agreements);
    dialog.DoModal();
    return !dialog.IsRefused();
}

bool PopupWindows::ShowHomeAd(const AdInfo& advert, bool forced) {
    const DailyStamp shown("PopAdTime");
    if (advert.sixSixPictureUrl.empty() || !base::FileExists(advert.picturePath) || !Features().showHomeAd)
        return false;
    if (!forced && shown.IsToday())
        return true;
    RestoreMain();
    Features().showHomeAd(m_main, advert, forced);
    shown.Stamp();
    return true;
}

bool PopupWindows::ShowNoticePopup() {
    return Features().showNoticePopup && Features().showNoticePopup(m_main);
}

bool PopupWindows::CanShowFreeSpeed() const {
    return static_cast<bool>(Features().showFreeSpeed);
}

std::optional<bool> PopupWindows::ShowGiftBox() {
    if (!Features().showGiftBox)
        return std::nullopt;
    RestoreMain();
    return Features().showGiftBox(m_main, m_giftTicket);
}

void PopupWindows::ShowFreeSpeed(int minutes) {
    if (!Features().showFreeSpeed)
        return;
    const base::LifetimeToken alive = m_lifetime.Token();
    const WPARAM result = Features().showFreeSpeed(m_main, minutes);
    if (alive.Alive())
        PostMessageW(m_main, WM_PC_FREE_SPEED_POP_CLOSED, result, 0);
}

void PopupWindows::ShowCloudDiskNotice(int padCount, const std::string& text) {
    const base::LifetimeToken alive = m_lifetime.Token();
    if (Features().showCloudDiskNotice && Features().showCloudDiskNotice(m_main, padCount, text) && alive.Alive())
        m_host.JumpToBuyCenter("&action=new");
}

void PopupWindows::ShowKeyConflict() {
    const std::string conflicts = util::HotKeyManger::instance().GetConflictText();
    if (conflicts.empty())
        return;
    util::Report::instance().ReportStatInfo("keyconflictdialog_show");
    const MainMask mask(m_main);
    // Each conflict takes a line of its own, for which the box grows.
    const auto lines = static_cast<int>(std::ranges::count(conflicts, '\n')) + (conflicts.ends_with('\n') ? 0 : 1);
    // Without a settings window to change the keys in, the box only tells.
    const bool canSet = m_host.CanOpenSettings();
    widgets::CMsgBox box(m_main, kKeyConflictBox,
                         {.text = "检测到以下快捷键被占用：\n\n" + conflicts,
                          .type = canSet ? MsgBoxType::Confirm : MsgBoxType::Notice,
                          .height = kKeyConflictBox.size.cy + lines * 30 - 10,
                          .textLeft = true,
                          .confirmCaption = canSet ? "" : "知道了",
                          .withOption = true});
    const base::LifetimeToken alive = m_lifetime.Token();
    const bool confirmed = box.Ask();
    if (!alive.Alive())
        return;
    if (box.IsOptionChecked())
        util::HotKeyManger::instance().DismissConflicts();
    if (confirmed && canSet) {
        util::Report::instance().ReportStatInfo("keyconflictdialog_reset_click");
        m_host.OpenSettings();
    }
}

bool PopupWindows::CanShowExpiringToday() const {
    PadTimeExpireUI::SetMaxShowTimes(CfgDtMgr::instance().GetConfigInt(kExpireRemindTimes, -1));
    return PadTimeExpireUI::CanShowToday();
}

void PopupWindows::ShowExpiringPads(const PadExpireData& data) {
    RestoreMain();
    const MainMask mask(m_main);
    PadTimeExpireUI dialog(m_main, data, m_host.CanBuy(),
                           [this, alive = m_lifetime.Token()](bool renew, const std::string& parameters) {
                               if (renew && alive.Alive())
                                   m_host.JumpToBuyCenter(parameters);
                           });
    dialog.DoModal();
}

void PopupWindows::RequestFreeSpeed() {
    api::RequestFindFreeAccelerator().PostTo(m_main);
}

void PopupWindows::RequestExpiringPads() {
    api::RequestExpiringSoonPads().Send(m_lifetime, [this](const Reply<PadExpireData>& reply) {
        // A failure ends the series here.
        if (reply.Ok())
            m_queue.ShowExpiringPads(reply.value);
    });
}

void PopupWindows::RestoreMain() const {
    if (IsIconic(m_main))
        ShowWindow(m_main, SW_RESTORE);
}
