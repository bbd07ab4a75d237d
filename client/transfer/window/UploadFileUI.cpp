#include "transfer/window/UploadFileUI.h"

#include "base/FileFacts.h"
#include "base/Json.h"
#include "base/MessageWindow.h"
#include "base/UserSettings.h"
#include "service/api/CloudDisk.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"
#include "transfer/engine/UploadCacheFileManager.h"

namespace {

using namespace std::chrono_literals;

constexpr char kTileLayout[] = "Upload/UploadFileItem.xml";
constexpr auto kSyncRetry = 5s;

void Report(const char* event, const std::string& params = {}) {
    util::Report::instance().ReportStatInfo(event, params);
}

} // namespace

UploadFileUI::UploadFileUI(IUploadLoaclFileObserver& observer, FilePicker picker)
    : ContainerBaseUI("Upload/UploadFileUI.xml"), m_observer(observer), m_picker(std::move(picker)) {}

void UploadFileUI::InitPage() {
    m_tiles = Find<ui::CTileLayoutUI>("tile_file");
    m_cover = Find<ui::COptionUI>("cover_install_opt");
    m_sync = Find<ui::COptionUI>("upload_disk_opt");
    m_upload = Find("btn_upload");
    m_diskLayout = Find("disk_layout");
    m_expireLayout = Find("expire_layout");
    m_cover->SetSelectedQuietly(true);
    m_sync->SetSelectedQuietly(false);
    m_diskLayout->SetVisible(false);
    m_expireLayout->SetVisible(false);

    m_tiles->Find("btn_select_file")->OnClick([this] {
        Report("fileupdialog_add_click");
        OnSelectFiles();
    });
    Find("btn_select_more")->OnClick([this] { OnSelectFiles(); });
    m_upload->OnClick([this] { OnUpload(); });
    m_sync->On(ui::NotifyType::SelectChanged, [this] { OnSyncChanged(); });
    Find("expire_close_btn")->OnClick([this] {
        m_expireLayout->SetVisible(false);
        UploadCacheFileManager::instance().SetExpireTipEnabled(false);
    });
    UpdateUploadButton();
}

void UploadFileUI::OnSelectFiles() {
    const HWND owner = GetPaintWindow();
    const base::LifetimeToken alive = Token();
    std::vector<LocalFileChoice> chosen = m_picker(owner, prefs::Get(prefs::kFileUploadFolder));
    if (!alive.Alive() || chosen.empty())
        return;
    const ChoiceVerdict verdict = JudgeChoice(std::move(chosen), kMostFiles, kLargestFile);
    if (verdict.tooMany)
        return ShowTip(owner, "上传失败，单次最多上传" + std::to_string(kMostFiles) + "个文件", 1);
    for (const LocalFileChoice& file : verdict.taken)
        AddTile(file);
    UpdateUploadButton();
    if (verdict.filtered)
        ShowTip(owner, "已过滤大于2GB的文件", 1);
}

void UploadFileUI::AddTile(const LocalFileChoice& file) {
    m_files.push_back(file.fullPath);
    ui::CControlUI* tile = m_tiles->AddLayout(kTileLayout);
    tile->AddCustomAttribute("FILEPATH", file.fullPath);
    tile->Find("file_icon_ctr")->SetBkImage(CommonUtil::GetFileIcon(file.fileName));
    ui::CControlUI* name = tile->Find("file_name_btn");
    name->SetText(file.fileName);
    name->SetToolTip(file.fileName);
    tile->Find("delete_local_file_btn")->OnClick([this, tile, path = file.fullPath] { RemoveTile(tile, path); });
}

void UploadFileUI::RemoveTile(ui::CControlUI* tile, const std::string& path) {
    m_tiles->Remove(tile);
    if (const auto found = std::ranges::find(m_files, path); found != m_files.end())
        m_files.erase(found);
    UpdateUploadButton();
}

void UploadFileUI::OnUpload() {
    if (m_files.empty())
        return;
    if (m_sync->IsSelected() && !IsSyncAllowed())
        return;
    Report("fileupdialog_up_click", base::WriteJson(base::JsonObject({{"fileNum", static_cast<int>(m_files.size())}})));
    const bool sync = m_sync->IsSelected();
    const bool cover = m_cover->IsSelected();
    Report(sync ? "fileupdialog_uppan_report" : "fileupdialog_nopan_report");
    Report(cover ? "fileupdialog_cover_report" : "fileupdialog_skip_report");
    const std::vector<std::string> paths(m_files.begin(), m_files.end());
    ClearFiles();
    m_observer.StartUploadLocalFile(paths, sync, cover);
}

void UploadFileUI::OnSyncChanged() {
    if (!m_sync->IsSelected())
        return;
    const base::LifetimeToken alive = Token();
    const bool agreed = m_observer.CheckCloudProtocol();
    if (!alive.Alive())
        return;
    if (!agreed || (m_disk.State() == CloudDiskState::Locked && m_disk.PadCount() > 0)) {
        if (agreed)
            ShowNeedDevicesTip();
        m_sync->SetSelectedQuietly(false);
    }
}

bool UploadFileUI::IsSyncAllowed() {
    if (m_disk.Agreed())
        return true;
    const base::LifetimeToken alive = Token();
    if (m_observer.CheckCloudProtocol())
        return alive.Alive();
    if (!alive.Alive())
        return false;
    if (m_disk.State() == CloudDiskState::Locked) {
        ShowNeedDevicesTip();
        m_sync->SetSelectedQuietly(false);
        return true;
    }
    m_observer.HideWindow();
    return false;
}

void UploadFileUI::ShowNeedDevicesTip() {
    if (m_disk.PadCount() >= 1)
        ShowTip(GetPaintWindow(),
                "您当前设备低于" + std::to_string(m_disk.PadCount()) + "台，暂不满足云盘功能的使用要求", 1);
}

void UploadFileUI::ClearFiles() {
    for (ui::CControlUI* tile : m_tiles->Items<ui::CControlUI>())
        if (!tile->GetCustomAttribute("FILEPATH").empty())
            m_tiles->Remove(tile);
    m_files.clear();
    UpdateUploadButton();
}

void UploadFileUI::UpdateUploadButton() {
    if (m_upload)
        m_upload->SetEnabled(!m_files.empty());
    if (ui::CControlUI* more = TryFind("btn_select_more"))
        more->SetVisible(!m_files.empty());
}

void UploadFileUI::SetCloudDiskState(const CloudDiskEntranceState& state) {
    m_disk = state;
    UpdateDiskLayout();
    if (m_sync && m_sync->IsSelected() && state.State() == CloudDiskState::Locked && state.PadCount() > 0) {
        ShowNeedDevicesTip();
        m_sync->SetSelectedQuietly(false);
    }
}

void UploadFileUI::UpdateDiskLayout() {
    if (!m_diskLayout)
        return;
    const bool locked = m_disk.State() == CloudDiskState::Locked;
    m_diskLayout->SetVisible(m_disk.Displayed() && m_disk.State() != CloudDiskState::None &&
                             (locked || m_syncSwitch != 0));
}

void UploadFileUI::SetExpireTip(const std::string& text) {
    if (!m_expireLayout)
        return;
    m_expireLayout->SetVisible(!text.empty() && UploadCacheFileManager::instance().IsExpireTipEnabled());
    Find("expire_label")->SetText(text);
}

void UploadFileUI::RequestPanSyncSwitch() {
    api::RequestPanSyncSwitch().Send(Token(), [this](const Reply<PanSyncSwitch>& reply) {
        if (!reply.Ok() && reply.code != result_code::kBadReply)
            return ShowTip(GetPaintWindow(), reply.message, 1);
        TakeSyncSwitch(reply->panSyncSwitch, reply.Ok(), reply->unusedSize);
    });
}

void UploadFileUI::TakeSyncSwitch(const std::string& text, bool valid, int64_t unusedSize) {
    if (!valid) {
        // One retry is pending at most, however many bad answers came.
        if (!std::exchange(m_retryPending, true))
            CMessageWindow::instance().PostDelayTask(Token(), kSyncRetry, {this}, [this] {
                m_retryPending = false;
                RequestPanSyncSwitch();
            });
        return;
    }
    m_syncSwitch = text == "1" && unusedSize > 0 ? 1 : 0;
    UpdateDiskLayout();
    if (m_syncSwitch != 1 || m_disk.State() == CloudDiskState::Locked)
        m_sync->SetSelectedQuietly(false);
}

void UploadFileUI::Reset() {
    ClearFiles();
    m_syncSwitch = -1;
    m_disk.Reset();
    UpdateDiskLayout();
}
