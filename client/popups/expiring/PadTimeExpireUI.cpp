#include "popups/expiring/PadTimeExpireUI.h"

#include "base/IniFile.h"
#include "base/Json.h"
#include "base/Path.h"
#include "base/Text.h"
#include "telemetry/Report.h"

namespace {

constexpr char kSection[] = "Expire";
constexpr char kSentence[] =
    "您有<c accent>%d台</c>设备即将在<c accent>%d小时</c>到期，到期后设备<c accent>数据将被清除并自动回收</c>"
    "，为避免服务中断及数据清除，请及时续费！";

constexpr int kWidth = 320;

int g_dailyLimit = 1;

std::string Today() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return base::Format("%04d%02d%02d", now.wYear, now.wMonth, now.wDay);
}

ShowingCount ReadCount(const base::IniFile& file) {
    return {file.GetText(kSection, "Time", "00000000"), file.GetInt(kSection, "Number", 0)};
}

void RecordShowing() {
    if (const std::string path = util::Path::GetUserSystemIniPath(); !path.empty()) {
        const base::IniFile file(path);
        const ShowingCount counted = CountShowing(ReadCount(file), Today());
        file.SetText(kSection, "Time", counted.day);
        file.SetInt(kSection, "Number", counted.count);
    }
}

} // namespace

PadTimeExpireUI::PadTimeExpireUI(HWND owner, PadExpireData data, bool canRenew, DoneCallback done)
    : XBaseUI(owner, "MainUI/xml/PadTimeExpireUI.xml", "PadTimeExpireUI"),
      m_data(std::move(data)),
      m_canRenew(canRenew),
      m_renewParameters(MakeRenewParameters(m_data)),
      m_done(std::move(done)) {
    util::Report::instance().ReportStatInfo("cmexpiredialog_show",
                                            util::Report::MakeIntParam("cmexpireNum", m_data.padNum));
}

bool PadTimeExpireUI::CanShowToday() {
    const std::string path = util::Path::GetUserSystemIniPath();
    return path.empty() || MayShowAgain(ReadCount(base::IniFile(path)), Today(), g_dailyLimit);
}

void PadTimeExpireUI::SetMaxShowTimes(int times) {
    if (times >= 0)
        g_dailyLimit = times;
}

void PadTimeExpireUI::InitWnd() {
    // Counted as it shows, since it may also end by Alt+F4 or with the account.
    RecordShowing();
    Find("content_text")->SetText(base::Format(kSentence, std::max(m_data.padNum, 0), m_data.surplusHours));
    const ExpiryLayout layout = ChooseExpiryLayout(m_data.list.size());
    Find("content_layout")->SetFixedHeight(layout.contentHeight);
    ResizeClient({kWidth, layout.contentHeight});
    AddTiles(layout);
    Find("close_btn")->OnClick([this] { CloseDialog(false); });
    ui::CControlUI* const pay = Find("content_pay_btn");
    // Renewing needs the cashier, which this client does not have: the box then only tells.
    pay->SetEnabled(m_canRenew);
    pay->OnClick([this] {
        Json::Value params(Json::objectValue);
        params["cmexpireNum"] = m_data.padNum;
        params["status"] = 0;
        util::Report::instance().ReportStatInfo("cmexpiredialog_renew_click", base::WriteJson(params));
        CloseDialog(true);
    });
}

void PadTimeExpireUI::AddTiles(const ExpiryLayout& layout) {
    auto* tiles = Find<ui::CTileLayoutUI>("pad_title_layout");
    tiles->SetColumns(layout.columns);
    tiles->SetItemSize({layout.tileWidth, layout.tileHeight});
    tiles->EnableScrollBar(layout.scrolls);
    const char* look =
        layout.columns == 1 ? "MainUI/xml/PadTimeExpireIListtem.xml" : "MainUI/xml/PadTimeExpireITiletem.xml";
    for (const ExpirePadInfo& entry : m_data.list) {
        ui::CControlUI* tile = tiles->AddLayout(look);
        tile->SetFixedWidth(layout.tileWidth);
        tile->SetFixedHeight(layout.tileHeight);
        tile->Find("name_label")->SetText(entry.padGradeName);
        tile->Find("name_label")->SetToolTip(entry.padGradeName);
        tile->Find("number_label")->SetText(base::Format("%d", entry.expirePadNum));
    }
}

void PadTimeExpireUI::CloseDialog(bool renew) {
    if (std::exchange(m_closed, true))
        return;
    Close();
    if (m_done)
        m_done(renew, m_renewParameters);
}
