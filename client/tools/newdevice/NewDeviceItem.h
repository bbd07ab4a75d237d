// One change in the history of the one-click new-device window: its time, how many devices took it, and the buttons
// that restore, retry or show it. The window owns the list and the row sends no request. UI thread.
#pragma once

#include "newdevice/NewDeviceRecord.h"
#include "uikit/UiKit.h"

class NewDeviceItemNofity {
public:
    // True when the restore has started; the row then shows no counts until the answers come.
    virtual bool OnItemResume(const std::string& time, int successes, int failures) = 0;
    // True when the retry has started; `count` is then the number of devices that stay changed.
    virtual bool OnItemRetry(const std::string& time, int& count) = 0;
    virtual void OnItemRemove() = 0;
    virtual void OnItemMore(const std::string& time) = 0;

protected:
    ~NewDeviceItemNofity() = default;
};

class NewDeviceItem : public ui::CListContainerElementUI {
public:
    static constexpr int kHeight = 25;

    explicit NewDeviceItem(NewDeviceItemNofity& observer);

    // From a batch's first record: its counts when it carries them, else the record itself.
    void SetData(const NewDeviceRecord& record);
    void SetCounts(const std::string& time, int successes, int failures);
    const std::string& GetTime() const { return m_time; }

private:
    void Show();
    void ShowCounts(int successes, int failures);

    NewDeviceItemNofity& m_observer;
    ui::CControlUI* m_timeLabel = nullptr;
    ui::CControlUI* m_countsLabel = nullptr;
    ui::CControlUI* m_retry = nullptr;
    std::string m_time;
    int m_successes = 0;
    int m_failures = 0;
};
