#include "tools/location/LocationWindow.h"

#include "base/AppSettings.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Path.h"
#include "controls/UrlViewUI.h"
#include "service/DataManager.h"
#include "service/PadDataManager.h"
#include "service/api/Location.h"
#include "shell/ResetPasswordHelper.h"
#include "tools/location/ApplyTargets.h"

#include <algorithm>

namespace {

using namespace location;

constexpr char kAddressPrefix[] = "当前标记位置：";
constexpr char kApplied[] = "定位成功";

std::string MapPagePath() {
    return util::Path::GetProgramDir() + R"(html\gpsweb\gpsindex.html)";
}

std::string Now() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return HistoryTime(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute);
}

PositionMessage Answered(PositionMessage message, const ServiceResult& reply, bool done) {
    message.hasSuccess = reply.Ok() && done ? "1" : "0";
    message.errormsg = reply.message;
    if (!reply.Ok())
        TS_LOG_INFO("commit gps info fail. code = %d\r\n", reply.code);
    return message;
}

} // namespace

LocationWindow::LocationWindow(std::string padCode, HWND playWindow, PlayedDevices& devices)
    : LayoutWindow(playWindow, "Tools/Location.xml", "CGpsUI"),
      m_padCode(std::move(padCode)),
      m_devices(devices),
      m_historyPath(util::Path::GetGpsIniPath()) {
    SetWindowTitle("修改定位信息");
    if (!m_historyPath.empty())
        m_history.Load(base::ReadFileBytes(m_historyPath).value_or(""));
    if (CreateWnd())
        ResetPasswordHelper::instance().AddWindow(*this);
}

LocationWindow::~LocationWindow() {
    if (!m_historyPath.empty() && !base::WriteFileSafe(m_historyPath, m_history.Format()))
        TS_LOG_WARNING("the location history could not be saved");
}

void LocationWindow::InitWnd() {
    m_confirm = Find("btn_ok");
    m_historyList = Find<ui::CListUI>("list_map_address");
    m_page = Find<control_ex::CUrlViewUI>("web_gps");

    Find("btn_close")->OnClick([this] { Close(IDCANCEL); });
    Find("btn_cancel")->OnClick([this] { Close(IDCANCEL); });
    m_confirm->OnClick([this] { Apply(); });
    Find("option_operate")->OnClick([this] { ShowPage(true); });
    Find("option_record")->OnClick([this] { ShowPage(false); });

    for (const HistoryRecord& record : m_history.Records())
        AddHistoryRow(record);
    Find("history_empty")->SetVisible(m_history.Records().empty());

    api::RequestLbsCollects().Send(Token(), [this](const Reply<LbsCollectList>& reply) {
        // A list that failed leaves the one from before, and the page says that it could not be had.
        m_favouritesArrived = true;
        m_favouritesFailed = !reply.Ok();
        if (m_pageLoaded)
            SendFavourites();
    });

    m_page->AddClientFunction(kPageFunction);
    m_page->SetJsCallback([this](const std::string&, const std::string& argument) { OnPageMessage(argument); });
    m_page->SetCallback([this](const std::string&, const std::string&) { OnPageLoaded(); });
    m_page->SetOwner(GetHWND(), "gps");
    m_page->LoadUrl(MapPagePath());
}

LRESULT LocationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSKEYDOWN && wParam == VK_F4)
        return 0;
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
        Close(IDCANCEL);
        return 0;
    }
    return LayoutWindow::HandleMessage(message, wParam, lParam);
}

void LocationWindow::ShowPage(bool map) {
    Find("panel_layout_1")->SetVisible(map);
    Find("panel_layout_2")->SetVisible(!map);
    // The page is a window of its own, which a hidden panel does not hide.
    m_page->ShowWeb(map);
}

void LocationWindow::OnPageLoaded() {
    // A page that loads again has had all of this already.
    if (std::exchange(m_pageLoaded, true))
        return;
    if (const std::string tiles = base::AppSettings::instance().Get().mapTileUrl; !tiles.empty())
        m_page->RunJs("useTiles(" + base::WriteJson(Json::Value(tiles)) + ")");
    SendSavedPosition();
    if (m_favouritesArrived)
        SendFavourites();
}

void LocationWindow::SendSavedPosition() const {
    PositionMessage message{.setPos = "0", .msgType = kind::kPosition, .hasSuccess = "1"};
    if (const auto saved = m_positions.Read(m_padCode)) {
        message.setPos = "1";
        std::tie(message.longitude, message.latitude) = *saved;
    }
    SendToPage(ToJson(message));
}

void LocationWindow::SendFavourites() const {
    SendToPage(FavouritesJson(CDataManager::instance().Data()->favourites, !m_favouritesFailed));
}

void LocationWindow::SendToPage(const std::string& json) const {
    m_page->RunJs(ReceiveDataScript(json));
}

void LocationWindow::OnPageMessage(const std::string& argument) {
    std::optional<PageMessage> message = ReadPageMessage(argument);
    if (!message)
        return;
    if (message->type == kind::kMarked || message->type == kind::kShown)
        Find("label_gps_address")->SetText(kAddressPrefix + message->address);
    if (auto request = FavouriteRequestOf(*message))
        RunFavouriteRequest(message->type, std::move(*request));
    // Renaming or deleting a favourite before any point is marked tells of no point.
    if (!HasPoint(*message))
        return;
    const ConfirmLook look = ConfirmLookAfter(*message, m_applied);
    m_confirm->SetEnabled(look.enabled);
    if (look.text)
        m_confirm->SetText(look.text);
    m_point = std::move(message);
}

void LocationWindow::RunFavouriteRequest(const std::string& type, PositionMessage message) {
    message.msgType = type;
    // Each answer reaches the page when it arrives; one that cannot be read is a failure.
    const auto answer = [this](const PositionMessage& answered) { SendToPage(ToJson(answered)); };
    if (type == kind::kSave) {
        api::RequestSaveLbsCollect(message.longitude, message.latitude, message.alias)
            .Send(Token(), [answer, message](const Reply<SavedLbsCollect>& reply) {
                PositionMessage answered = Answered(message, reply, true);
                answered.collectId = reply->collectId;
                answer(answered);
            });
        return;
    }
    auto request = type == kind::kRename ? api::RequestRenameLbsCollect(message.collectId, message.alias)
                                         : api::RequestDeleteLbsCollect(message.collectId);
    request.Send(Token(), [answer, message](const Reply<LbsCollectChange>& reply) {
        answer(Answered(message, reply, reply->done));
    });
}

void LocationWindow::Apply() {
    if (!m_point)
        return;
    const PageMessage point = *m_point;
    const std::vector<PadInfo> targets =
        ApplyTargets(m_devices.Group(), m_devices.SecondWindowPadId(),
                     PadDataManager::instance().FindByPadCode(m_padCode).value_or(PadInfo{.padCode = m_padCode}));

    const std::string time = Now();
    for (const PadInfo& pad : targets) {
        m_positions.Save(pad.padCode, point.longitudeText, point.latitudeText);
        HistoryRecord record{time, pad.padName.empty() ? pad.padCode : pad.padName, point.address, kApplied};
        AddHistoryRow(record);
        m_history.Add(std::move(record));
    }
    m_devices.SendLocation(m_padCode, point.longitude, point.latitude);

    m_confirm->SetEnabled(false);
    m_confirm->SetText("已定位");
    m_applied = {point.longitudeText, point.latitudeText};
}

void LocationWindow::AddHistoryRow(const HistoryRecord& record) {
    auto row = ui::CDialogBuilder::Create<ui::CListContainerElementUI>("Tools/LocationRow.xml");
    row->Find("lab_time")->SetText(record.time);
    row->Find("lab_name")->SetText(record.padName);
    ui::CControlUI* address = row->Find("lab_address");
    address->SetText(record.address);
    address->SetToolTip(record.address);
    row->Find("lab_status")->SetText(record.status);
    // The newest on top; the list keeps no more than the history does.
    m_historyList->AddAt(std::move(row), 0);
    while (m_historyList->GetCount() > static_cast<int>(LocationHistory::kMostRecords))
        m_historyList->RemoveAt(m_historyList->GetCount() - 1);
    Find("history_empty")->SetVisible(false);
}
