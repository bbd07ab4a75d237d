#include "usercenter/lossless/LosslessConfirmUI.h"

#include "base/Json.h"
#include "shell/PageManage.h"
#include "shell/WindowMessages.h"
#include "telemetry/Report.h"
#include "usercenter/exchange/ExchangeRows.h"
#include "usercenter/exchange/UnreadableExchange.h"
#include "usercenter/lossless/LosslessResultTipUI.h"

#include <algorithm>

namespace {

constexpr char kUnreadableLossless[] =
    "无损更换请求已提交，但未能读取结果。设备列表已刷新，请在列表中查看云手机的迁移状态。";

} // namespace

LosslessConfirmUI::LosslessConfirmUI(HWND owner, bool wait, std::string text, std::vector<ExchangePadEntry> entries)
    : XBaseUI(owner, "Batch/LosslessConfigmUI.xml", "LosslessConfirmUI"),
      m_wait(wait),
      m_text(std::move(text)),
      m_entries(std::move(entries)) {}

void LosslessConfirmUI::InitWnd() {
    util::Report::instance().ReportStatInfo("losslessexchgdialog_show",
                                            base::WriteJson(base::JsonObject({{"isWait", m_wait ? 1 : 0}})));
    if (!m_text.empty())
        Find("content_rich_edit")->SetText(m_text);
    Find("cancel_btn")->OnClick([this] { Close(IDCANCEL); });
    Find("btn_close")->OnClick([this] { Close(IDCANCEL); });
    Find("confirm_btn")->OnClick([this] { Confirm(); });
}

LRESULT LosslessConfirmUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Closed while the confirmation is out: the service may be moving the devices, which the reloaded list shows,
    // and the exchange window offers them no second time.
    if (message == WM_DESTROY && std::exchange(m_confirming, false)) {
        m_confirmed = true;
        PostToMain(WM_PC_EXCHANGE_DONE, 1);
    }
    return XBaseUI::HandleMessage(message, wParam, lParam);
}

void LosslessConfirmUI::Confirm() {
    util::Report::instance().ReportStatInfo(m_wait ? "losslessexchgdialog_wait_click" : "losslessexchgdialog_yes_click",
                                            "");
    std::vector<std::string> codes;
    for (const ExchangePadEntry& entry : m_entries)
        codes.push_back(entry.padCode);
    ShowWaiting(true);
    m_confirming = true;
    api::RequestLosslessExchange(JoinCodes(codes), true).Send(Token(), [this](const Reply<RenewalResults>& reply) {
        OnConfirmed(reply);
    });
}

const ExchangePadEntry* LosslessConfirmUI::FindEntry(const RenewalInfo& result) const {
    const auto found = std::ranges::find_if(m_entries, [&result](const ExchangePadEntry& entry) {
        return result.padId > 0 ? entry.padId == result.padId : entry.padCode == result.padCode;
    });
    return found == m_entries.end() ? nullptr : &*found;
}

void LosslessConfirmUI::OnConfirmed(const Reply<RenewalResults>& reply) {
    ShowWaiting(false);
    m_confirming = false;
    if (reply.IsForPage())
        return;
    const int devices = static_cast<int>(m_entries.size());
    const auto named = [this](const RenewalInfo& result) { return FindEntry(result) != nullptr; };
    switch (ReadExchangeReply(reply.code, reply->resultPadInfos, named)) {
    case ExchangeReading::Unreadable:
        return OnUnreadable();
    case ExchangeReading::Refused:
        m_confirmed = false;
        return ShowResult(0, devices);
    case ExchangeReading::Read:
        break;
    }
    int accepted = 0;
    for (const RenewalInfo& result : reply->resultPadInfos) {
        const ExchangePadEntry* entry = result.result ? FindEntry(result) : nullptr;
        if (!entry)
            continue;
        PostToMain(WM_PC_LOSSLESS_STARTED, static_cast<WPARAM>(entry->userPadId), entry->padId);
        ++accepted;
    }
    m_confirmed = accepted > 0;
    const base::LifetimeToken open = Token();
    ShowResult(accepted, devices - accepted);
    // The note goes first; this window, its owner, after it.
    if (open.Alive())
        Close(IDOK);
}

// The service took the request, but which devices move cannot be read: the reloaded device list shows it. The
// exchange window takes it as confirmed, so that the same devices are not sent twice.
void LosslessConfirmUI::OnUnreadable() {
    m_confirmed = true;
    EndUnreadableExchange(*this, kUnreadableLossless);
}

void LosslessConfirmUI::ShowResult(int accepted, int failed) {
    LosslessResultTipUI(GetHWND(), accepted, failed).DoModal();
}
