#include "newdevice/NewDeviceItem.h"

#include "base/Text.h"

namespace {

constexpr ui::Color kCountedColor = 0xFF4A4A4A;
constexpr ui::Color kFailedColor = 0xFFFF015B;

} // namespace

NewDeviceItem::NewDeviceItem(NewDeviceItemNofity& observer) : m_observer(observer) {
    SetFixedHeight(kHeight);
    AddLayout("DeviceUI/NewDeviceItem.xml");
    m_timeLabel = Find("label_item_modify_time");
    m_countsLabel = Find("lab_item_success");
    m_retry = Find("btn_item_retry");
    Find("btn_item_resume")->OnClick([this] {
        if (m_observer.OnItemResume(m_time, m_successes, m_failures))
            m_countsLabel->SetText("0 / 0");
    });
    m_retry->OnClick([this] {
        if (int count = 0; m_observer.OnItemRetry(m_time, count))
            m_countsLabel->SetText(base::Format("%d / 0", count));
    });
    Find("btn_item_more")->OnClick([this] { m_observer.OnItemMore(m_time); });
}

void NewDeviceItem::SetData(const NewDeviceRecord& record) {
    if (!record.successCount.empty() || !record.failureCount.empty()) {
        m_successes = base::ParseNumber(record.successCount).value_or(0);
        m_failures = base::ParseNumber(record.failureCount).value_or(0);
    } else {
        ++(record.success ? m_successes : m_failures);
    }
    m_time = record.modifyTime;
    Show();
}

void NewDeviceItem::SetCounts(const std::string& time, int successes, int failures) {
    m_time = time;
    m_successes = successes;
    m_failures = failures;
    Show();
}

void NewDeviceItem::Show() {
    m_timeLabel->SetText(m_time);
    ShowCounts(m_successes, m_failures);
    m_countsLabel->SetVisible(true);
}

void NewDeviceItem::ShowCounts(int successes, int failures) {
    m_retry->SetEnabled(failures > 0);
    m_countsLabel->SetText(base::Format("%d / %d", successes, failures));
    const ui::Color color = failures > 0 ? kFailedColor : kCountedColor;
    m_countsLabel->SetTextColor(color);
    m_timeLabel->SetTextColor(color);
}
