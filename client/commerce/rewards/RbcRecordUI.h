// The red-bean records ("红豆记录"): the red beans waiting to be received, each with a receive button, then the history
// of gains and spendings, loaded 100 at a time by cursor as the list is wheeled at its end. Modal. UI thread.
#pragma once

#include "service/api/Member.h"
#include "service/api/Rewards.h"
#include "shell/WindowBaseUI.h"

class RbcRecordUI final : public XBaseUI {
public:
    // `mainWindow` is told of the new balance after a receive.
    explicit RbcRecordUI(HWND mainWindow);

    // Clears the list and loads everything again; replies to earlier requests are dropped, except a receive's.
    void Refresh();

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string GetWindowShowEventName() const override { return "menu_redbean_init"; }

    void RequestPending();
    // `cursor` 0 asks for the first page.
    void RequestRecords(int64_t cursor);
    void ReceiveRbc();
    void OnPending(const Reply<WaitingRewards>& reply);
    // `sent`: the cursor that the request carried.
    void OnRecords(const Reply<RbcPage>& reply, int64_t sent);
    ui::CControlUI& AddRow(const std::string& name, const std::string& count, int64_t time);
    void ShowError(const std::string& message);

    const HWND m_main;
    ui::CContainerUI* m_list = nullptr;
    ui::CTabLayoutUI* m_tab = nullptr;
    // 0: no further page.
    int64_t m_cursor = 0;
    bool m_recordsBusy = false;
    bool m_receiving = false;
    bool m_shownMarked = false;
    base::Lifetime m_requests;
    // Of the receive on its way, which a refresh leaves alone.
    base::Lifetime m_receive;
};
