#include "newdevice/NewDevicesUI.h"

#include "base/MessageWindow.h"
#include "base/ThreadPool.h"
#include "controls/ListHeaderItemExUI.h"
#include "newdevice/RenewBatches.h"
#include "service/DataManager.h"
#include "service/api/Config.h"
#include "shell/MsgBoxes.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"

namespace {

constexpr char kFailedIdentityTitle[] = "获取设备信息失败";
constexpr int kBoxWidth = 300;
constexpr int kBoxHeight = 180;
constexpr int kRefusalSeconds = 1;
constexpr const char* kFieldButtons[] = {"btn_imei_reset", "lab_android_id_reset", "btn_mac_address_reset",
                                         "btn_serial_reset"};
// The field buttons, and the code that each changes alone.
constexpr std::pair<const char*, const char*> kFieldCodes[] = {{"btn_imei_reset", "imei"},
                                                               {"lab_android_id_reset", "androidId"},
                                                               {"btn_mac_address_reset", "wifiMac"},
                                                               {"btn_serial_reset", "serial"}};

std::string NowModifyTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return FormatModifyTime({now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond});
}

std::string AccountName() {
    const UserInfo user = CDataManager::instance().GetUserInfo();
    return user.account.empty() && user.userId > 0 ? std::to_string(user.userId) : user.account;
}

std::string PadCodeOf(const std::deque<NewDevicePad>& pads, const std::string& padId) {
    const auto pad = std::ranges::find(pads, padId, &NewDevicePad::padId);
    return pad == pads.end() ? std::string() : pad->deviceCode;
}

std::vector<NewDeviceRecord> RecordsOf(const std::vector<NewDeviceData>& results, const std::string& time,
                                       const std::string& codes, const std::deque<NewDevicePad>& pads) {
    std::vector<NewDeviceRecord> records;
    for (const NewDeviceData& data : results)
        records.push_back(RecordOf(data, time, codes, PadCodeOf(pads, std::to_string(data.padId))));
    return records;
}

} // namespace

NewDevicesUI::NewDevicesUI(HWND owner, ChangeLimiter& limiter, LateChanges& late)
    : XBaseUI(owner, "DeviceUI/NewDevicesUI.xml", "NewDevicesUI"),
      m_limiter(limiter),
      m_late(late),
      m_history(HistoryStore::FilePath(AccountName())) {
    m_late.Attach(*this);
}

// Every way out keeps what this opening changed. A change still out counts, since the service may carry it out; its
// answer goes to the late changes.
NewDevicesUI::~NewDevicesUI() {
    m_late.Detach(*this);
    if (m_change)
        m_limiter.Count();
    m_history.SaveAtClose();
}

void NewDevicesUI::TakeLateRecords(const std::vector<NewDeviceRecord>& records, bool retry) {
    if (m_history.TakeLate(records, retry))
        ShowRows();
}

void NewDevicesUI::InitWnd() {
    m_list = Find<ui::CListUI>("list_new_device");
    m_note = Find<ui::COptionUI>("checkbox_note");
    m_note->On(ui::NotifyType::SelectChanged, [this] { EnableChanges(m_note->IsSelected()); });
    for (const char* note : {"btn_note1", "btn_note2", "btn_note3"})
        Find(note)->OnClick([this] { m_note->SetSelected(!m_note->IsSelected()); });
    Find("btn_ok")->OnClick([this] { ChangeInfo(""); });
    for (const auto& [button, code] : kFieldCodes)
        Find(button)->OnClick([this, code = std::string(code)] { ChangeInfo(code); });
    Find("btn_cancel")->OnClick([this] { Close(2); });
    m_choice.emplace(GetHWND(), *GetManager().GetRoot());
    auto* header = Find<CListHeaderItemExUI>("header_time");
    header->On(ui::NotifyType::HeaderClick, [this, header] {
        m_history.Store().SortByTime(header->IsDescending());
        ShowRows();
    });
    EnableChanges(false);
}

std::string NewDevicesUI::GetWindowShowEventName() const {
    return m_batch ? "btcfunc_onechange_init" : "onefunc_onechage_init";
}

void NewDevicesUI::Wait() {
    ++m_waits;
    ShowWaiting(true);
}

void NewDevicesUI::Done() {
    if (--m_waits <= 0) {
        m_waits = 0;
        ShowWaiting(false);
    }
}

void NewDevicesUI::Tell(const std::string& text, const std::string& title) {
    ShowMsgBox(GetHWND(), MsgBoxParam{.text = text, .title = title, .width = kBoxWidth, .height = kBoxHeight});
}

void NewDevicesUI::TellLoadFailure(const std::string& text, const std::string& title) {
    if (!std::exchange(m_toldLoadFailure, true))
        Tell(text, title);
}

void NewDevicesUI::SetUserPadIds(std::deque<NewDevicePad> pads, bool batch) {
    if (!CreateWnd())
        return;
    m_pads = std::move(pads);
    m_batch = batch;
    Json::Value ids(Json::arrayValue);
    for (const NewDevicePad& pad : m_pads)
        ids.append(std::to_string(pad.userPadId));
    util::Report::instance().ReportStatInfo("exchangepadpage_show",
                                            base::WriteJson(base::JsonObject({{"userPadIdList", ids}})));
    if (m_pads.empty())
        return StartLoader();
    Wait();
    api::RequestPhoneInfo(base::ParseNumber(m_pads.back().padId).value_or(0))
        .Send(Token(), [this](const Reply<PadDevicePhoneInfo>& reply) { OnIdentity(reply); });
}

void NewDevicesUI::OnIdentity(const Reply<PadDevicePhoneInfo>& reply) {
    Done();
    StartLoader();
    if (!reply.Ok()) {
        constexpr char kUnknown[] = "获取失败";
        ShowIdentity({.serial = kUnknown, .imei = kUnknown, .wifiMac = kUnknown, .androidId = kUnknown});
        if (!reply.IsForPage())
            TellLoadFailure(reply.message, kFailedIdentityTitle);
        return;
    }
    ShowIdentity(reply.value);
    m_choice->SetOwn(reply->brandName, reply->modelName);
}

void NewDevicesUI::StartLoader() {
    Find("list_loading")->SetVisible(true);
    // The worker reads its own copy of the path; only the UI thread touches the window, while it lives.
    CThreadPool::instance().add_task([this, path = m_history.Path(), window = Token()] {
        CMessageWindow::instance().PostTask(
            window, [this, records = HistoryStore::Read(path)]() mutable { OnHistoryLoaded(std::move(records)); });
    });
}

void NewDevicesUI::OnHistoryLoaded(HistoryStore::Records records) {
    m_history.TakeFile(std::move(records));
    ShowRows();
    Wait();
    api::RequestMobileModelList().Send(Token(), [this](const Reply<MobileModelList>& reply) { OnModelList(reply); });
}

void NewDevicesUI::OnModelList(const Reply<MobileModelList>& reply) {
    api::RequestConfigs({"config_pad_renew_day_limit", "config_pad_renew_opt_interval"})
        .OnPool(ServicePool::Second)
        .Send(Token(), [this](const Reply<std::vector<ConfigItem>>& limits) { OnLimits(limits); });
    if (!reply.Ok()) {
        MarkTaskEndTime(false, reply.message);
        m_choice->Show();
        if (!reply.IsForPage())
            TellLoadFailure(reply.message);
        return;
    }
    m_choice->SetBrands(reply->brands);
    MarkTaskEndTime(true);
}

void NewDevicesUI::OnLimits(const Reply<std::vector<ConfigItem>>& reply) {
    Done();
    if (!reply.Ok()) {
        if (!reply.IsForPage())
            TellLoadFailure(reply.message);
        return;
    }
    std::string dayLimit;
    std::string interval;
    for (const ConfigItem& item : reply.value) {
        if (item.configCode == "config_pad_renew_day_limit")
            dayLimit = item.configValue;
        else if (item.configCode == "config_pad_renew_opt_interval")
            interval = item.configValue;
    }
    m_limiter.SetLimits(dayLimit, interval);
}

void NewDevicesUI::EnableChanges(bool enabled) {
    Find("btn_ok")->SetEnabled(enabled);
    for (const char* button : kFieldButtons)
        Find(button)->SetEnabled(enabled);
}

std::vector<std::string> NewDevicesUI::PadIds() const {
    std::vector<std::string> ids;
    for (const NewDevicePad& pad : m_pads)
        ids.push_back(pad.padId);
    return ids;
}

std::string NewDevicesUI::FindPadCode(const std::string& padId) const {
    return PadCodeOf(m_pads, padId);
}

void NewDevicesUI::ChangeInfo(const std::string& codes) {
    if (m_change)
        return;
    if (const std::optional<std::string> refusal = RefusalOf(m_pads))
        return Tell(*refusal);
    if (m_batch)
        util::Report::instance().ReportStatInfo("btcnewpaddialog_confirm_click");
    if (const std::optional<std::string> refusal = m_limiter.Check())
        return ShowTip(GetHWND(), *refusal, kRefusalSeconds);
    if (m_pads.empty())
        return Tell("没有查找到勾选的云手机");
    m_change = Change{.time = NowModifyTime(), .codes = codes.empty() ? renew::kAllCodes : codes};
    for (const std::string& ids : renew::JoinIds(PadIds(), renew::kChangeBatch))
        SendRenew(ids);
}

void NewDevicesUI::SendRenew(const std::string& padIds) {
    const api::ChosenModel model = m_choice->Chosen();
    ++m_change->pending;
    Wait();
    // Under the late changes' lifetime: an answer that comes after the window still reaches the history.
    api::RequestRenewPadInfo(padIds, m_change->codes, model)
        .Send(m_late.Token(),
              [this, window = Token(), late = &m_late, path = m_history.Path(), pads = m_pads, time = m_change->time,
               codes = m_change->codes, retry = m_change->retry](const Reply<RenewReply>& reply) {
                  if (window.Alive())
                      return OnRenew(reply);
                  if (reply.Ok())
                      late->Keep(path, RecordsOf(reply->results, time, codes, pads), retry);
              });
}

void NewDevicesUI::OnRenew(const Reply<RenewReply>& reply) {
    Done();
    Change& change = *m_change;
    --change.pending;
    if (reply.Ok()) {
        ++change.answered;
        // A noteworthy device's text stands over the others' for the whole change.
        if (reply->hasNoteworthy || !change.noteworthy) {
            if (!reply->message.empty() || reply->hasNoteworthy)
                change.message = reply->message;
            change.noteworthy = change.noteworthy || reply->hasNoteworthy;
        }
        for (const NewDeviceData& data : reply->results) {
            NewDeviceRecord record = RecordOf(data, change.time, change.codes, FindPadCode(std::to_string(data.padId)));
            if (change.retry) {
                m_history.Store().ApplyResult(record);
                change.retried.push_back(std::move(record));
            } else {
                m_history.Store().Append(std::move(record));
                change.results.push_back(data);
            }
        }
    } else if (renew::IsUnknownOutcome(reply.code)) {
        change.unknown = true;
    }
    std::optional<Change> finished;
    if (change.pending <= 0)
        finished = std::exchange(m_change, std::nullopt);
    const base::LifetimeToken window = Token();
    if (!reply.Ok() && !reply.IsForPage() && !renew::IsUnknownOutcome(reply.code))
        Tell(reply.message);
    if (finished && window.Alive())
        Finish(*finished);
}

// A change counts once, when its last request has been answered, unless each of them was refused.
void NewDevicesUI::Finish(const Change& change) {
    if (change.answered == 0 && !change.unknown) {
        if (change.retry)
            Recount(change.time);
        return;
    }
    m_limiter.Count();
    m_history.Save();
    if (change.retry) {
        Recount(change.time);
    } else if (!change.results.empty()) {
        const auto successes = std::ranges::count_if(change.results, &NewDeviceData::Succeeded);
        const auto failures = std::ssize(change.results) - successes;
        const auto chosen = std::ssize(m_pads);
        auto row = std::make_unique<NewDeviceItem>(static_cast<NewDeviceItemNofity&>(*this));
        row->SetCounts(change.time, static_cast<int>(std::min(chosen, successes)),
                       static_cast<int>(std::min(chosen, failures)));
        m_list->AddAt(std::move(row), 0);
        Find("list_empty")->SetVisible(false);
    }
    if (change.unknown) {
        // What the phone now has is asked for again rather than taken from the history.
        ReloadIdentity();
        return Tell(renew::kUnknownOutcome);
    }
    ShowChangedIdentity(change);
    if (m_pendingRestores <= 0 && !change.message.empty())
        ShowTip(GetHWND(), change.message);
}

// A retry shows what it gave the devices, though its records stay in their older batch.
void NewDevicesUI::ShowChangedIdentity(const Change& change) {
    if (change.retry &&
        std::ranges::all_of(change.retried, [](const auto& record) { return record.imeiNumber.empty(); }))
        return;
    const renew::IdentityTexts texts =
        renew::MergeIdentities(change.retry ? change.retried : m_history.Store().All(), PadIds());
    Find("lab_serial")->SetText(texts.serial);
    Find("lab_android_id")->SetText(texts.androidId);
    Find("lab_mac_address")->SetText(texts.wifiMac);
    Find("lab_imei")->SetText(texts.imei);
}

void NewDevicesUI::ReloadIdentity() {
    if (m_pads.empty())
        return;
    Wait();
    api::RequestPhoneInfo(base::ParseNumber(m_pads.back().padId).value_or(0))
        .Send(Token(), [this](const Reply<PadDevicePhoneInfo>& reply) {
            Done();
            if (reply.Ok())
                ShowIdentity(reply.value);
        });
}

void NewDevicesUI::ShowRows() {
    m_list->RemoveAll();
    for (const std::string& time : m_history.Store().Batches()) {
        const BatchCounts counts = m_history.Store().Counts(time);
        m_list->Add(std::make_unique<NewDeviceItem>(static_cast<NewDeviceItemNofity&>(*this)))
            ->SetCounts(time, counts.successes, counts.failures);
    }
    Find("list_loading")->SetVisible(!m_history.Loaded());
    Find("list_empty")->SetVisible(m_history.Loaded() && m_list->GetCount() == 0);
}

NewDeviceItem* NewDevicesUI::RowOf(const std::string& time) const {
    for (int i = 0; i < m_list->GetCount(); ++i) {
        auto* row = static_cast<NewDeviceItem*>(m_list->GetItemAt(i));
        if (row->GetTime() == time)
            return row;
    }
    return nullptr;
}

void NewDevicesUI::Recount(const std::string& time) {
    if (NewDeviceItem* row = RowOf(time)) {
        const BatchCounts counts = m_history.Store().Counts(time);
        row->SetCounts(time, counts.successes, counts.failures);
    }
}

void NewDevicesUI::ShowIdentity(const PadDevicePhoneInfo& identity) {
    Find("lab_imei")->SetText(identity.imei);
    Find("lab_android_id")->SetText(identity.androidId);
    Find("lab_mac_address")->SetText(identity.wifiMac);
    Find("lab_serial")->SetText(identity.serial);
}

void NewDevicesUI::ShowRecordIdentity(const NewDeviceRecord& record) {
    m_choice->ShowRecord(record);
    ShowIdentity({.serial = record.serialNumber,
                  .imei = record.imeiNumber,
                  .wifiMac = record.wifiMac,
                  .androidId = record.androidId});
}

bool NewDevicesUI::OnItemResume(const std::string& time, int, int) {
    if (time.empty())
        return false;
    const std::vector<NewDeviceRecord> restorable = renew::Restorable(m_history.Store().Batch(time));
    if (restorable.empty()) {
        Tell("该数据无法恢复，请点击重试.");
        return false;
    }
    for (const std::string& data : renew::RestoreData(restorable)) {
        ++m_pendingRestores;
        Wait();
        api::RequestBatchUpdatePadInfo(data).Send(
            Token(), [this, time](const Reply<RenewReply>& reply) { OnRestore(reply, time); });
    }
    return true;
}

void NewDevicesUI::OnRestore(const Reply<RenewReply>& reply, const std::string& time) {
    Done();
    --m_pendingRestores;
    if (reply.Ok()) {
        for (const NewDeviceData& data : reply->results) {
            const NewDeviceRecord record = RecordOf(data, time, "", FindPadCode(std::to_string(data.padId)));
            m_history.Store().ApplyResult(record);
            ShowRecordIdentity(record);
        }
    }
    Recount(time);
    m_history.Save();
    if (!reply.Ok() && !reply.IsForPage())
        Tell(reply.message);
}

bool NewDevicesUI::OnItemRetry(const std::string& time, int& count) {
    if (time.empty() || m_change)
        return false;
    const std::vector<NewDeviceRecord> batch = m_history.Store().Batch(time);
    const renew::RetryPlan plan = renew::PlanRetry(batch);
    if (plan.idTexts.empty())
        return false;
    if (const std::optional<std::string> refusal = m_limiter.Check()) {
        ShowTip(GetHWND(), *refusal, kRefusalSeconds);
        return false;
    }
    count = m_history.Store().Counts(time).successes;
    m_change = Change{.time = time, .codes = plan.infoCodes, .retry = true};
    for (const std::string& ids : plan.idTexts)
        SendRenew(ids);
    return true;
}

void NewDevicesUI::OnItemMore(const std::string& time) {
    if (time.empty())
        return;
    NewDeviceDetailUI details(GetHWND(), static_cast<NewDeviceDetailUINotify&>(*this), m_limiter, m_late,
                              m_history.Path());
    details.SetData(m_history.Store().All(), time);
    details.DoModal();
}

// The rows keep their order; only the batch of the record shows its new counts.
void NewDevicesUI::OnDetailRecordChanged(const NewDeviceRecord& record) {
    m_history.Store().Replace(record);
    Recount(record.modifyTime);
    m_history.Save();
}
