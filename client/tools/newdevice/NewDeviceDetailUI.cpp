#include "newdevice/NewDeviceDetailUI.h"

#include "controls/ListHeaderItemExUI.h"
#include "newdevice/RenewBatches.h"
#include "shell/MsgBoxes.h"
#include "shell/Tips.h"

#include <algorithm>

namespace {

constexpr int kBoxWidth = 300;
constexpr int kBoxHeight = 180;
constexpr int kMenuGap = 4;
constexpr int kRefusalSeconds = 1;

} // namespace

NewDeviceDetailUI::NewDeviceDetailUI(HWND owner, NewDeviceDetailUINotify& notify, ChangeLimiter& limiter,
                                     LateChanges& late, std::string historyPath)
    : XBaseUI(owner, "DeviceUI/NewDeviceDetailUI.xml", "NewDeviceDetailUI"),
      m_notify(notify),
      m_limiter(limiter),
      m_late(late),
      m_historyPath(std::move(historyPath)) {}

// The menus are owned windows of this one and go first. A renewal still out counts, since the service may carry it
// out.
NewDeviceDetailUI::~NewDeviceDetailUI() {
    if (m_renewing)
        m_limiter.Count();
    m_operateMenu.reset();
    m_timeMenu.reset();
    m_padMenu.reset();
}

void NewDeviceDetailUI::InitWnd() {
    m_list = Find<ui::CListUI>("list_new_device");
    auto* header = Find<CListHeaderItemExUI>("header_time");
    header->On(ui::NotifyType::HeaderClick, [this, header] { SortByTime(header->IsDescending()); });
    Find("opt_operator")->OnClick([this] {
        if (!m_operateMenu)
            m_operateMenu = std::make_unique<NewDeviceDetailOperateMenuUI>(GetHWND(), [this](bool all) {
                Find("opt_operator")->SetText(all ? "全部修改记录" : "本条修改记录");
                ShowRecords([this, all](const NewDeviceRecord& record) { return all || record.modifyTime == m_time; });
            });
        ShowMenuBelow(*m_operateMenu, "opt_operator");
    });
    Find("opt_padcode")->OnClick([this] {
        if (!m_padMenu)
            m_padMenu =
                std::make_unique<NewDeviceDetailPadMenuUI>(GetHWND(), [this](bool whole, const std::string& code) {
                    Find("opt_padcode")->SetText(code);
                    ShowRecords([this, whole, code](const NewDeviceRecord& record) {
                        return whole ? record.modifyTime == m_time : record.deviceCode == code;
                    });
                });
        std::vector<std::string> codes;
        for (const NewDeviceRecord& record : m_store) {
            if (record.modifyTime == m_time && std::ranges::find(codes, record.deviceCode) == codes.end())
                codes.push_back(record.deviceCode);
        }
        m_padMenu->SetPadCodes(codes);
        ShowMenuBelow(*m_padMenu, "opt_padcode");
    });
    Find("btn_modify_time")->OnClick([this] {
        if (!m_timeMenu)
            m_timeMenu = std::make_unique<NewDeviceDetailTimeMenuUI>(GetHWND(), [this](bool ascending) {
                Find<CListHeaderItemExUI>("header_time")->ShowOrder(!ascending);
                SortByTime(!ascending);
            });
        ShowMenuBelow(*m_timeMenu, "btn_modify_time");
    });
}

void NewDeviceDetailUI::ShowMenuBelow(NewDeviceDetailMenu& menu, const char* control) {
    const RECT place = Find(control)->GetScreenPos();
    menu.ShowAt(true, place.left, place.bottom + Scale(kMenuGap));
}

void NewDeviceDetailUI::SetData(const std::deque<NewDeviceRecord>& records, const std::string& time) {
    if (time.empty() || !CreateWnd())
        return;
    m_time = time;
    m_store = records;
    ShowRecords([this](const NewDeviceRecord& record) { return record.modifyTime == m_time; });
}

void NewDeviceDetailUI::ShowRecords(const std::function<bool(const NewDeviceRecord&)>& shown) {
    m_list->RemoveAll();
    for (const NewDeviceRecord& record : m_store) {
        if (shown(record))
            m_list->Add(std::make_unique<NewDeviceDetailItem>(static_cast<NewDeviceDetailItemNofity&>(*this)))
                ->SetData(record);
    }
}

void NewDeviceDetailUI::SortByTime(bool newestFirst) {
    if (m_list->GetCount() < 2)
        return;
    std::vector<NewDeviceRecord> records;
    for (int i = 0; i < m_list->GetCount(); ++i)
        records.push_back(static_cast<NewDeviceDetailItem*>(m_list->GetItemAt(i))->Record());
    std::ranges::stable_sort(records, [newestFirst](const NewDeviceRecord& a, const NewDeviceRecord& b) {
        return newestFirst ? IsLater(a.modifyTime, b.modifyTime) : IsLater(b.modifyTime, a.modifyTime);
    });
    m_list->RemoveAll();
    for (const NewDeviceRecord& record : records)
        m_list->Add(std::make_unique<NewDeviceDetailItem>(static_cast<NewDeviceDetailItemNofity&>(*this)))
            ->SetData(record);
}

const NewDeviceRecord* NewDeviceDetailUI::FindRecord(const std::string& time, const std::string& code) const {
    const auto found = std::ranges::find_if(m_store, [&](const NewDeviceRecord& record) {
        return (time.empty() || record.modifyTime == time) && (code.empty() || record.deviceCode == code);
    });
    return found == m_store.end() ? nullptr : &*found;
}

void NewDeviceDetailUI::Tell(const std::string& text) {
    ShowMsgBox(GetHWND(), MsgBoxParam{.text = text, .width = kBoxWidth, .height = kBoxHeight});
}

// Gives the device the identity that the record holds.
void NewDeviceDetailUI::OnItemResume(const std::string& time, const std::string& code) {
    const NewDeviceRecord* record = FindRecord(time, code);
    if (!record)
        return;
    const std::vector<NewDeviceRecord> restorable = renew::Restorable({*record});
    if (restorable.empty())
        return Tell("该数据无法恢复，请点击重试.");
    ShowWaiting(true);
    api::RequestBatchUpdatePadInfo(renew::RestoreData(restorable).front())
        .Send(Token(), [this, time, code](const Reply<RenewReply>& reply) { OnReply(reply, time, code, false); });
}

// Asks again for what a failed record changed, within the user's limits.
void NewDeviceDetailUI::OnItemRetry(const std::string& time, const std::string& code) {
    const NewDeviceRecord* record = FindRecord(time, code);
    if (!record || record->success)
        return;
    if (const std::optional<std::string> refusal = m_limiter.Check())
        return ShowTip(GetHWND(), *refusal, kRefusalSeconds);
    ShowWaiting(true);
    m_renewing = true;
    // Under the late changes' lifetime: an answer that comes after the window still reaches the history.
    api::RequestRenewPadInfo(record->padId, renew::RetryCodesOf(*record), {})
        .Send(m_late.Token(), [this, window = Token(), late = &m_late, path = m_historyPath, time,
                               code](const Reply<RenewReply>& reply) {
            if (window.Alive())
                return OnReply(reply, time, code, true);
            if (!reply.Ok())
                return;
            std::vector<NewDeviceRecord> records;
            for (const NewDeviceData& data : reply->results)
                records.push_back(RecordOf(data, time, "", code));
            late->Keep(path, records, true);
        });
}

void NewDeviceDetailUI::OnReply(const Reply<RenewReply>& reply, const std::string& time, const std::string& code,
                                bool renewal) {
    ShowWaiting(false);
    if (renewal)
        m_renewing = false;
    if (!reply.Ok() || reply->results.empty()) {
        // The service may have renewed it: the renewal counts, and the record stays as it was.
        if (renewal && renew::IsUnknownOutcome(reply.code)) {
            m_limiter.Count();
            m_notify.OnDetailOutcomeUnknown();
            return Tell(renew::kUnknownOutcome);
        }
        if (!reply.IsForPage())
            Tell(reply.message.empty() ? "操作失败，请稍后重试" : reply.message);
        return;
    }
    const NewDeviceData& first = reply->results.front();
    if (renewal)
        m_limiter.Count();
    for (const NewDeviceData& data : reply->results)
        UpdateRecord(RecordOf(data, time, "", code));
    if (renewal)
        Tell(first.renewResult);
}

void NewDeviceDetailUI::UpdateRecord(NewDeviceRecord record) {
    const auto stored = std::ranges::find_if(m_store, [&](const NewDeviceRecord& kept) {
        return kept.deviceCode == record.deviceCode && kept.modifyTime == record.modifyTime;
    });
    if (stored == m_store.end())
        return;
    if (!record.success)
        TakeFlags(record, *stored);
    if (record.imeiNumber.empty())
        std::tie(record.phoneBrands, record.phoneType, record.serialNumber, record.androidId, record.wifiMac,
                 record.imeiNumber, record.manufacturerName) =
            std::tie(stored->phoneBrands, stored->phoneType, stored->serialNumber, stored->androidId, stored->wifiMac,
                     stored->imeiNumber, stored->manufacturerName);
    *stored = record;
    for (int i = 0; i < m_list->GetCount(); ++i) {
        auto* row = static_cast<NewDeviceDetailItem*>(m_list->GetItemAt(i));
        if (row->Matches(record.modifyTime, record.deviceCode))
            row->SetData(record);
    }
    m_notify.OnDetailRecordChanged(record);
}
