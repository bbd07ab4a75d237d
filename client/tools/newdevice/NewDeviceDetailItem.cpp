#include "newdevice/NewDeviceDetailItem.h"

namespace {

constexpr ui::Color kSucceededColor = 0xFF4A4A4A;
constexpr ui::Color kFailedColor = 0xFFFF616A;

using Record = NewDeviceRecord;

// The labels of the values, and whether the text also goes into the tooltip, for values that may not fit.
constexpr struct {
    const char* label;
    std::string Record::*value;
    bool tooltip;
} kValues[] = {
    {"label_item_modify_time", &Record::modifyTime, false}, {"label_item_phone_brands", &Record::phoneBrands, false},
    {"label_item_phone_type", &Record::phoneType, true},    {"label_item_serial_number", &Record::serialNumber, true},
    {"label_item_android_id", &Record::androidId, true},    {"label_item_wifi_mac", &Record::wifiMac, true},
    {"label_item_imei", &Record::imeiNumber, true},         {"label_item_result", &Record::result, true},
};

} // namespace

NewDeviceDetailItem::NewDeviceDetailItem(NewDeviceDetailItemNofity& observer) : m_observer(observer) {
    SetFixedHeight(kHeight);
    AddLayout("DeviceUI/NewDeviceDetailItem.xml");
    Find("btn_item_resume")->OnClick([this] { m_observer.OnItemResume(m_record.modifyTime, m_record.deviceCode); });
    Find("btn_item_retry")->OnClick([this] { m_observer.OnItemRetry(m_record.modifyTime, m_record.deviceCode); });
}

void NewDeviceDetailItem::SetData(const NewDeviceRecord& record) {
    m_record = record;
    Find("btn_item_resume")->SetEnabled(record.success);
    Find("btn_item_retry")->SetEnabled(!record.success);
    Find("label_pad_code")->SetText(record.deviceCode);
    for (const auto& [name, value, tooltip] : kValues) {
        ui::CControlUI* label = Find(name);
        label->SetText(record.*value);
        label->SetTextColor(record.success ? kSucceededColor : kFailedColor);
        if (tooltip)
            label->SetToolTip(record.*value);
    }
}
