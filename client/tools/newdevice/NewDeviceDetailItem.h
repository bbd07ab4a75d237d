// One device's record of one change in the details window, with the buttons that restore or renew it. The window
// owns the list; the row sends no request. UI thread.
#pragma once

#include "newdevice/NewDeviceRecord.h"
#include "uikit/UiKit.h"

class NewDeviceDetailItemNofity {
public:
    virtual void OnItemResume(const std::string& time, const std::string& code) = 0;
    virtual void OnItemRetry(const std::string& time, const std::string& code) = 0;

protected:
    ~NewDeviceDetailItemNofity() = default;
};

class NewDeviceDetailItem : public ui::CListContainerElementUI {
public:
    static constexpr int kHeight = 32;

    explicit NewDeviceDetailItem(NewDeviceDetailItemNofity& observer);

    void SetData(const NewDeviceRecord& record);
    const NewDeviceRecord& Record() const { return m_record; }
    bool Matches(const std::string& time, const std::string& code) const {
        return m_record.modifyTime == time && m_record.deviceCode == code;
    }

private:
    NewDeviceDetailItemNofity& m_observer;
    NewDeviceRecord m_record;
};
