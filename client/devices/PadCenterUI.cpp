#include "devices/PadCenterUI.h"

#include "base/MessagePayload.h"
#include "base/UserSettings.h"
#include "devices/DeviceFeatures.h"
#include "devices/menu/PopDevMenuUI.h"
#include "devices/views/PadTitletemView.h"
#include "service/AbnormalPads.h"
#include "service/DataManager.h"
#include "service/api/Config.h"
#include "service/api/Pads.h"
#include "shell/MsgBoxes.h"
#include "shell/Tips.h"
#include "telemetry/MainReport.h"
#include "telemetry/Report.h"
#include "telemetry/ReportHelper.h"

namespace {

using namespace std::chrono_literals;
using prefs::ViewMode;

// Tiles that only fly past get no pictures.
constexpr auto kScrollRest = 200ms;
// Devices that come back from maintenance together come within moments of each other.
constexpr auto kCountersRest = 500ms;

PadViewLook ReadLook() {
    return {.tiles = prefs::Get(prefs::kViewMode) == ViewMode::Tiles, .portrait = prefs::Get(prefs::kTilesPortrait)};
}

void SaveLook(PadViewLook look) {
    prefs::Set(prefs::kViewMode, look.tiles ? ViewMode::Tiles : ViewMode::List);
    prefs::Set(prefs::kTilesPortrait, look.portrait);
}

std::string GroupName(int groupId) {
    const std::vector<PadGroup> groups = PadDataManager::instance().GetGroupList();
    const auto found = std::ranges::find(groups, groupId, &PadGroup::groupId);
    return found == groups.end() ? std::string() : found->groupName;
}

} // namespace

PadCenterUI::PadCenterUI()
    : UControlBase("MainUI/PadNormalCenterUI.xml"),
      m_views(*this, m_list,
              {.items = *this,
               .stateOf = [this](const PadInfo& pad) { return StateOf(pad); },
               .onScrolled = [this] { OnScrolled(); },
               .onSelectionChanged = [this] { Draw(); },
               .onRetry = [this] { LoadNextPage(); }}),
      m_toolbar(*this, m_list, m_look, ToolbarActions()) {}

PadCenterUI::~PadCenterUI() = default;

void PadCenterUI::RegisterControls() {
    auto& factory = ui::CControlFactory::GetInstance();
    factory.RegistControl<PadGridUI>("CPadGridUI");
    factory.RegistControl<CButtonPadExUI>("CButtonPadExUI");
}

PadToolbar::Actions PadCenterUI::ToolbarActions() {
    const auto sort = [this](PadSort order) {
        if (!m_list.SetSort(order))
            return;
        Draw();
        m_views.ScrollToTop();
        LoadNextPage();
    };
    const auto setLook = [this](PadViewLook look) {
        SaveLook(look);
        SetLook(look);
    };
    const auto selectAll = [this](bool selected) {
        m_list.SelectAll(selected);
        Draw();
    };
    return {[this](PadQuery query) { Narrow(std::move(query)); },
            sort,
            setLook,
            selectAll,
            [this] { OnRefreshButton(); },
            [this] { m_commands.BatchExchange(m_list.SelectedPads()); }};
}

// The account.

void PadCenterUI::InitPage() {
    StartAccount();
}

void PadCenterUI::StartAccount() {
    m_thumbnails.Start();
    SetLook(ReadLook());
    StartPadList({});
    RequestCounters();
    api::RequestConfigs({"config_accelerate_status_frequency"}).OnPool(ServicePool::Second).Send();
    util::Report::instance().ReportStatInfo(m_look.tiles ? "flipmode_preview_report" : "flipmode_list_report");
}

void PadCenterUI::LeaveAccount() {
    m_account.Renew();
    m_listing.Renew();
    m_commands.Reset();
    m_restarts.Reset();
    m_thumbnails.Stop();
    m_menu.reset();
    m_list = {};
    m_views.Draw();
    m_drawTimer.Stop();
    m_visibleTimer.Stop();
    m_countersTimer.Stop();
    AbnormalPads::instance().marks.clear();
    AbnormalPads::instance().detected.clear();
}

// Settings are saved as they change, so there is only the menu to put away.
void PadCenterUI::PrepareSwitchAccount() {
    m_menu.reset();
}

void PadCenterUI::ReloadForNewAccount() {
    LeaveAccount();
    StartAccount();
}

void PadCenterUI::Close() {
    LeaveAccount();
    PadDataManager::instance().ClearPads();
    CDataManager::instance().ResetUserData();
}

// Loading.

bool PadCenterUI::IsPlayBusy() {
    if (DeviceFeatures::instance().playWindowCount() == 0)
        return !PadCommands::CheckMacroIdle(OwnerWindow());
    ShowTip(OwnerWindow(), "请先关闭播放窗口");
    return true;
}

void PadCenterUI::RefreshPadList() {
    if (!IsPlayBusy())
        Reload({});
}

void PadCenterUI::OnRefreshButton() {
    const base::LifetimeToken account = m_account.Token();
    if (DeviceFeatures::instance().closeAllPlayWindows(OwnerWindow()) && account.Alive())
        Reload(m_list.Query());
}

void PadCenterUI::Narrow(PadQuery query) {
    const base::LifetimeToken account = m_account.Token();
    if (!IsPlayBusy())
        StartPadList(std::move(query));
    else if (account.Alive())
        Draw();
}

void PadCenterUI::Reload(PadQuery query) {
    m_thumbnails.Forget();
    StartPadList(std::move(query));
    RequestCounters();
    api::RequestPadCount().Send();
}

void PadCenterUI::RequestCounters() {
    m_countersTimer.Stop();
    api::RequestPadStatistic().Send(m_account, [this](const Reply<PadStatistics>&) { Draw(); });
}

void PadCenterUI::ScheduleCounters() {
    if (!m_countersTimer.IsPending())
        m_countersTimer.Start(kCountersRest, [this] { RequestCounters(); });
}

void PadCenterUI::StartPadList(PadQuery query) {
    m_listing.Renew();
    m_list.Restart(std::move(query));
    PadDataManager::instance().ClearPads();
    m_thumbnails.SetTilesInView({});
    if (PadPictureSource* source = m_thumbnails.Source())
        source->CloseAllPlayers();
    m_toolbar.ShowSearchText();
    LoadNextPage();
}

void PadCenterUI::LoadNextPage() {
    const std::optional<int> page = m_list.BeginPage();
    if (!page)
        return;
    api::RequestPadListWithPage(*page).Send(m_listing, [this](const Reply<PadPage>& reply) {
        if (reply.Ok())
            OnPadPage(reply->padList, reply->totalPage);
        else
            OnPageFailed(reply);
    });
    Draw();
    ShowWaiting(true);
}

void PadCenterUI::WatchLossless(const PadInfo& pad) {
    StopPreview(pad.padId);
    DeviceFeatures::instance().watchLosslessRenewal(pad);
}

void PadCenterUI::StopPreview(int padId) {
    if (PadPictureSource* const source = m_thumbnails.Source())
        source->RemovePlayer(padId);
}

void PadCenterUI::OnPadPage(const std::vector<PadInfo>& pads, int totalPages) {
    m_list.AddPage(pads, totalPages);
    for (const PadInfo& pad : pads) {
        if (pad.showStatus == PadState::LosslessRenewal)
            WatchLossless(pad);
    }
    ReportHelper::instance().ReportPadPageShow(kNoGroup, m_list.Count(), api::kPadPageSize, totalPages, m_look.tiles);
    Draw();
    if (m_list.NeedsAllPages())
        LoadNextPage();
    SetWaiting(false);
}

void PadCenterUI::OnPageFailed(const ServiceResult& result) {
    m_list.FailPage();
    SetWaiting(false);
    Draw();
    if (result.IsForPage() || result.code == result_code::kAborted)
        return;
    const std::string text = "刷新设备列表失败! " + result.message;
    MainReport::instance().PushMetric("Zod_Pad", "pad_list", result.code, result.message);
    ReportHelper::instance().ReportPadPageFail(kNoGroup, api::kPadPageSize, m_list.TotalPages(), result.code, text);
    ShowMsgBox(OwnerWindow(), text);
}

// Also called from within the layout, so the work waits for the end of the message.
void PadCenterUI::OnScrolled() {
    m_visibleTimer.Start(kScrollRest, [this] { UpdateVisiblePads(); });
    if (m_list.IsBusy() || !m_list.HasMore())
        return;
    CMessageWindow::instance().PostTask(m_listing, [this] {
        if (m_views.ShowsEnd() && IsWindowEnabled(OwnerWindow()) && !DeviceFeatures::instance().isGroupMode())
            LoadNextPage();
    });
}

// Drawing.

void PadCenterUI::SetLook(PadViewLook look) {
    m_look = look;
    m_views.SetLook(look);
    m_thumbnails.SetScreenSize(Scale(PadTitletemView::ScreenSize(look.portrait)));
    Draw();
}

void PadCenterUI::ScheduleDraw() {
    if (!m_drawTimer.IsPending())
        m_drawTimer.Start(0ms, [this] { Draw(); });
}

void PadCenterUI::Draw() {
    m_drawTimer.Stop();
    m_list.SetExpiring(CDataManager::instance().Data()->expiringPads);
    m_views.Draw();
    m_toolbar.Draw();
    if (!m_visibleTimer.IsPending())
        m_visibleTimer.Start(kScrollRest, [this] { UpdateVisiblePads(); });
}

void PadCenterUI::UpdateVisiblePads() {
    const std::vector<PadInfo> pads = m_views.TilesInView();
    if (pads.empty() && m_list.Count() > 0)
        ReportHelper::instance().ReportPadStream();
    m_thumbnails.SetTilesInView(pads);
}

PadItemState PadCenterUI::StateOf(const PadInfo& pad) const {
    const DeviceFeatures& features = DeviceFeatures::instance();
    return {.name = m_commands.ShownName(pad),
            .groupName = GroupName(pad.groupId),
            .picture = m_thumbnails.ImageOf(pad.padCode),
            .maintenanceNotice = CDataManager::instance().GetMaintainNoticeText(),
            .lossless = m_commands.Lossless().ProgressOf(pad.padId),
            .link = features.linkOf(pad.padId),
            .selected = m_list.Selection().contains(pad.padId),
            .playing = features.isPadPlaying(pad.padId),
            .rebooting = CDataManager::instance().IsRebootingPad(pad.padCode),
            .expiring = m_list.IsExpiring(pad),
            .abnormal = AbnormalPads::instance().IsMarked(pad.padCode),
            .locked = features.isGroupMode()};
}

// Every change of a device's record comes this way, so its row and the counters cannot disagree.
void PadCenterUI::RefreshTileFromStore(int padId) {
    if (const std::optional<PadInfo> pad = PadDataManager::instance().FindByPadId(padId); pad && m_list.Update(*pad))
        ScheduleCounters();
    Draw();
}

// Tiles and rows.

void PadCenterUI::OnCommand(PadCommand command, int padId) {
    if (const std::optional<PadInfo> pad = m_list.Find(padId))
        m_commands.Run(command, *pad);
}

void PadCenterUI::OnMenu(int padId) {
    const std::optional<PadInfo> pad = m_list.Find(padId);
    if (!pad || DeviceFeatures::instance().isGroupMode())
        return;
    PopDevMenuUI::Choices choices{
        .owner = m_account.Token(),
        .run = [this, pad = *pad](PadCommand command) { m_commands.Run(command, pad); },
        .moveToGroup = [this, pad = *pad](int groupId) { m_commands.MoveToGroup({pad}, groupId); }};
    m_menu = std::make_unique<PopDevMenuUI>(OwnerWindow(), *pad, std::move(choices));
    m_menu->ShowWnd();
}

void PadCenterUI::OnTick(int padId, bool ticked) {
    m_list.Select(padId, ticked);
    Draw();
}

void PadCenterUI::OnRename(int padId, const std::string& name, RenameOrigin origin) {
    if (const std::optional<PadInfo> pad = m_list.Find(padId))
        m_commands.Rename(*pad, name, origin);
}

// The window's messages and replies.

void PadCenterUI::Notify(const ui::TNotifyUI& notification) {
    // Another page of the window may have covered the tiles, which then need no pictures.
    if (notification.type == ui::NotifyType::TabSelect)
        ScheduleDraw();
}

void PadCenterUI::MesssageHandle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message < WM_USER) {
        if (message == WM_LBUTTONDOWN || message == WM_NCLBUTTONDOWN)
            m_menu.reset();
        return m_views.HandleMessage(message, wParam, lParam);
    }
    switch (message) {
    case WM_PC_PLAY_PAD:
        // The device may be one that the query hides.
        if (const std::optional<PadInfo> pad = PadDataManager::instance().FindByPadId(static_cast<int>(wParam)))
            m_commands.Run(PadCommand::Play, *pad);
        return;
    case WM_PC_MACRO_SAVED:
        return DeviceFeatures::instance().recordingSaved();
    case WM_PC_GET_SELECTED_PADS:
        return FillSelection(*reinterpret_cast<std::vector<int>*>(wParam), *reinterpret_cast<int*>(lParam));
    case WM_PC_ABNORMAL_UNMARK:
        if (AbnormalPads::instance().Unmark(reinterpret_cast<const char*>(lParam)))
            PostMessageW(OwnerWindow(), WM_PC_ABNORMAL_CHANGED, 0, 0);
        return;
    case WM_PC_ABNORMAL_CHANGED:
    case WM_PC_SEARCH_ENABLE:
    case WM_PC_PAD_ROW_CLICKED:
    case WM_PC_MACRO_LIST:
    case WM_PC_CAPTURE_REFRESHED:
        return ScheduleDraw();
    default:
        HandleRecordMessage(message, wParam, lParam);
        HandlePlayerMessage(message, wParam, lParam);
    }
}

void PadCenterUI::FillSelection(std::vector<int>& padIds, int& count) const {
    padIds.clear();
    std::ranges::transform(GetSelectedPads(), std::back_inserter(padIds), &PadInfo::padId);
    count = static_cast<int>(padIds.size());
}

void PadCenterUI::HandleRecordMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const PadDataManager& store = PadDataManager::instance();
    const auto id = static_cast<int>(wParam);
    const auto padId = static_cast<int>(lParam);
    switch (message) {
    case WM_PC_PAD_INFO_SYNC:
        if (const std::optional<PadInfo> pad = store.FindByPadId(padId); pad && wParam != 0) {
            api::RequestFindPadInfo(pad->userPadId).Send(m_account, [this, padId](const Reply<PadDetail>&) {
                RefreshTileFromStore(padId);
            });
        }
        break;
    case WM_PC_PAD_INFO_REFRESHED:
        if (const std::optional<PadInfo> pad = store.FindByUserPadId(id))
            RefreshTileFromStore(pad->padId);
        break;
    case WM_PC_RBC_EXCHANGED:
        if (const auto padCode = base::TakeOwned<std::string>(wParam))
            RefreshTileFromStore(store.FindByPadCode(*padCode).value_or(PadInfo()).padId);
        break;
    case WM_PC_LOSSLESS_STARTED:
        if (id > 0 && padId > 0) {
            StopPreview(padId);
            m_commands.Lossless().OnProgress({.userPadId = id, .padId = padId});
            if (const std::optional<PadInfo> pad = store.FindByUserPadId(id))
                DeviceFeatures::instance().watchLosslessRenewal(*pad);
        }
        break;
    case WM_PC_RENEWAL_PROGRESS:
        if (const auto rows = base::TakeOwned<std::vector<LosslessProgressInfo>>(wParam)) {
            for (const LosslessProgressInfo& row : *rows)
                m_commands.Lossless().OnProgress(row);
        }
        break;
    }
}

void PadCenterUI::HandlePlayerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    PadDataManager& store = PadDataManager::instance();
    PadPictureSource* const source = m_thumbnails.Source();
    const auto padId = static_cast<int>(message == WM_PC_PLAYER_DISCONNECTED ? lParam : wParam);
    const auto setPlayState = [&](int id, PadPlayState state) {
        store.SetPlayState(id, state);
        ScheduleDraw();
    };
    switch (message) {
    case WM_PC_THUMBNAIL_READY:
        if (const auto picture = base::TakeOwned<PadPicture>(wParam); picture && m_thumbnails.Add(*picture))
            m_views.DrawPicture(picture->padCode);
        break;
    case WM_PC_CLEAR_VISIBLE:
        m_thumbnails.SetTilesInView({});
        break;
    case WM_PC_PLAYER_CONNECTED:
        if (source && m_thumbnails.IsPreviewed(padId))
            source->StartPadPreview(padId);
        if (DeviceFeatures::instance().isGroupMode())
            setPlayState(padId, PadPlayState::Playing);
        break;
    case WM_PC_PLAYER_STOPPED:
        if (DeviceFeatures::instance().isGroupMode())
            setPlayState(padId, PadPlayState::Stopped);
        break;
    case WM_PC_PLAYER_DISCONNECTED:
        // A preview that failed leaves its tile to screenshots, for which it needs no capture code. A follower that
        // failed, or a preview that another has replaced since, only marks its tile; a present preview goes on.
        if (source && source->RemoveEndedPlayer(padId, static_cast<unsigned>(wParam)))
            store.ChangeByPadId(padId, [](PadInfo& pad) { pad.userCaptureControlCode.clear(); });
        RefreshTileFromStore(padId);
        break;
    case WM_PC_GROUP_REPLAY_RESET:
        for (const int selected : m_list.Selection())
            store.SetPlayState(selected, PadPlayState::Stopped);
        ScheduleDraw();
        break;
    case WM_PC_CAPTURE_CONNECTED:
        return setPlayState(padId, PadPlayState::Playing);
    case WM_PC_CAPTURE_STOPPED:
        return setPlayState(padId, PadPlayState::CaptureStopped);
    }
}
