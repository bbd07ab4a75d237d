// The upload window's queue: one row per task, drawn from its TaskRow. The window tells it what the engines and the
// install thread report; the rows' buttons go back to the window. UI thread.
#pragma once

#include "shell/UControlBase.h"
#include "transfer/window/TaskRow.h"

#include <map>

// What the queue's rows ask of the upload window.
class IUploadFileListUIObserver {
public:
    virtual ~IUploadFileListUIObserver() = default;
    virtual void StopTask(int taskId) = 0;
    virtual void StartTask(int taskId) = 0;
    virtual void OnClickFileItemDelete(int taskId, bool isLocal, bool isSync, int diskFileId) = 0;
};

class UploadFileListUI final : public ContainerBaseUI {
public:
    explicit UploadFileListUI(IUploadFileListUIObserver& observer);

    void AddRow(TaskRow row);
    // Null when no row has the task.
    const TaskRow* Row(int taskId) const;
    // Changes the row and draws it again; nothing for a task without a row.
    void Change(int taskId, const std::function<void(TaskRow&)>& change);
    void RemoveRow(int taskId);
    void Reset();

    // Clicks within this many milliseconds of the last are taken for one.
    static constexpr int64_t kClickGapMs = 1500;

private:
    struct Shown {
        TaskRow row;
        ui::CControlUI* view = nullptr;
        int64_t lastClickMs = 0;
    };

    void InitPage() override;
    void Draw(const Shown& shown) const;
    void OnHand(int taskId);
    void OnDelete(int taskId);
    void ShowEmpty();

    IUploadFileListUIObserver& m_observer;
    ui::CListUI* m_list = nullptr;
    ui::CTabLayoutUI* m_states = nullptr;
    std::map<int, Shown> m_rows;
};
