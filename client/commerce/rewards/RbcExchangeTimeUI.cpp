#include "commerce/rewards/RbcExchangeTimeUI.h"

#include "base/MessagePayload.h"
#include "base/Time.h"
#include "commerce/rewards/RbcExchange.h"
#include "commerce/rewards/RbcRuleUI.h"
#include "service/DataManager.h"
#include "service/PadDataManager.h"
#include "service/api/Member.h"
#include "service/api/Pads.h"
#include "shell/MsgBoxes.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"

namespace {

constexpr int kTipSeconds = 2;
constexpr int kBoxWidth = 300;
constexpr int kBoxHeight = 180;

} // namespace

RbcExchangeTimeUI::RbcExchangeTimeUI(HWND mainWindow, std::string padCode)
    : XBaseUI(mainWindow, "MainUI/xml/RbcExchangeTimeUI.xml", "RbcExchangeTimeUI"),
      m_main(mainWindow),
      m_padCode(std::move(padCode)) {
    SetWindowTitle("红豆兑换时长");
}

void RbcExchangeTimeUI::InitWnd() {
    Find("btn_ok")->OnClick([this] {
        Exchange();
        util::Report::instance().ReportStatInfo("btn_click_exchange_time_ok");
    });
    Find("btn_caner")->OnClick([this] { Close(0); });
    Find("btn_rbc_question_tips")->OnClick([this] { RbcRuleUI(GetHWND(), m_rule).DoModal(); });
    Find("edit_exchange_day")->On(ui::NotifyType::TextChanged, [this] { OnDaysChanged(); });
    Find("rbc_expire_tips")->SetVisible(false);
    if (const std::optional<PadInfo> pad = PadDataManager::instance().FindByPadCode(m_padCode)) {
        m_userPadId = pad->userPadId;
        m_padName = pad->padName;
        Find("lab_padname")->SetText(pad->padName);
        RequestExchangeRate(pad->padGrade, pad->padType);
    }
    util::Report::instance().ReportStatInfo("page_rbc_exchange_time");
    RequestRbcInfo();
}

void RbcExchangeTimeUI::RequestExchangeRate(const std::string& padGrade, const std::string& padType) {
    ShowWaiting(true);
    api::RequestExchangePadTimeRate(padGrade, padType).Send(m_requests, [this](const Reply<ExchangeRate>& reply) {
        ShowWaiting(false);
        if (!reply.Ok())
            return MarkTaskEndTime(false, reply.message);
        m_rate = reply->rbcRate;
        Find("lab_rbc_ratio")->SetText(std::to_string(m_rate) + "颗=1天");
        MarkTaskEndTime(true);
        // Days typed before the rate came are counted again; an empty field keeps the balance of the service.
        if (!Find("edit_exchange_day")->GetText().empty())
            OnDaysChanged();
    });
}

void RbcExchangeTimeUI::RequestRbcInfo() {
    api::RequestFindUserRbcInfo().Send(m_requests, [this](const Reply<RbcUserInfo>& reply) {
        // A failure shows an empty balance.
        const RbcUserInfo& info = reply.value;
        Find("lab_rbc_count")->SetText(rbc::BalanceText(info.rbcAmount));
        m_rule = info.rbcFeatureRule;
        const bool expiring = info.expireRbcAmount > 0;
        Find("rbc_expire_tips")->SetVisible(expiring);
        if (expiring) {
            Find("lab_rbc_expire_tips")
                ->SetText("<f 12>您有<c #FF015B>" + std::to_string(info.expireRbcAmount) + "</c>红豆即将于" +
                          util::time::FormatTime(info.expireTime, "%Y-%m-%d") + "过期</f>");
        }
    });
}

// A field emptied again counts no days: the whole balance is left.
void RbcExchangeTimeUI::OnDaysChanged() {
    const std::string text = Find("edit_exchange_day")->GetText();
    const int64_t balance = CDataManager::instance().Data()->assets.rbcAmount;
    Find("lab_rbc_count")->SetText(rbc::RemainderText(balance, rbc::DaysOf(text), m_rate));
}

void RbcExchangeTimeUI::Exchange() {
    const std::string text = Find("edit_exchange_day")->GetText();
    if (const std::optional<std::string> refusal = rbc::RefuseDays(text))
        return ShowTip(GetHWND(), *refusal, kTipSeconds);
    if (std::exchange(m_busy, true))
        return;
    ShowWaiting(true);
    const int days = static_cast<int>(rbc::DaysOf(text));
    api::RequestRbcExchange(m_userPadId, days).Send(m_requests, [this](const Reply<>& reply) {
        if (!reply.Ok()) {
            m_busy = false;
            return ShowError(reply.message);
        }
        api::RequestFindUserAssets().PostTo(m_main);
        RequestPadInfo();
    });
}

void RbcExchangeTimeUI::RequestPadInfo() {
    ShowWaiting(true);
    api::RequestFindPadInfo(m_userPadId).Send(m_requests, [this](const Reply<PadDetail>& reply) {
        base::PostOwned(m_main, WM_PC_RBC_EXCHANGED, std::make_unique<std::string>(m_padCode));
        ShowWaiting(false);
        const base::LifetimeToken open = Token();
        if (reply.Ok())
            RbcMsgBox(GetHWND(), m_padCode).DoModal();
        else
            ShowMsgBox(GetHWND(), {.text = "兑换成功", .width = kBoxWidth, .height = kBoxHeight});
        if (open.Alive())
            Close(0);
    });
}

void RbcExchangeTimeUI::ShowError(const std::string& message) {
    ShowWaiting(false);
    ShowMsgBox(GetHWND(), {.text = message.empty() ? "兑换失败" : message, .width = kBoxWidth, .height = kBoxHeight});
}

RbcMsgBox::RbcMsgBox(HWND owner, std::string padCode)
    : XBaseUI(owner, "MainUI/RbcMsgBoxUI.xml", "RbcMsgBox"), m_padCode(std::move(padCode)) {
    SetWindowTitle("兑换成功");
}

void RbcMsgBox::InitWnd() {
    Find("btn_ok")->OnClick([this] { Close(0); });
    if (const std::optional<PadInfo> pad = PadDataManager::instance().FindByPadCode(m_padCode)) {
        Find("lab_padname")->SetText(pad->padName);
        const int64_t left = (pad->EndTime() - CDataManager::instance().GetServerTimeMs()) / 1000;
        Find("lab_rbc_time")->SetText(util::time::FormatDuration(std::max<int64_t>(left, 0)));
    }
    util::Report::instance().ReportStatInfo("page_exchange_time_success");
}
