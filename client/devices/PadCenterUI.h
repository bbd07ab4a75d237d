// The device centre, the main window's first page. It routes clicks, messages and replies between the list, its views
// and the commands. UI thread; other threads read devices from PadDataManager.
#pragma once

#include "devices/commands/PadCommands.h"
#include "devices/commands/PadRestarts.h"
#include "devices/model/PadList.h"
#include "devices/views/PadThumbnails.h"
#include "devices/views/PadToolbar.h"
#include "devices/views/PadViews.h"
#include "shell/UControlBase.h"

class PopDevMenuUI;

class PadCenterUI final : public UControlBase, private PadListOwner, private PadItemListener {
public:
    PadCenterUI();
    ~PadCenterUI() override;

    // Those that only its layouts use.
    static void RegisterControls();

    // For play windows too: what may be asked, how to restart, and whether a restart is over.
    PadRestarts& Restarts() { return m_restarts; }
    // The window's overlay, which stays while a page of the list is on its way.
    void SetWaiting(bool waiting) override { ShowWaiting(waiting || m_list.IsBusy()); }

    void RefreshPadList() override;
    void ScheduleDraw() override;
    // True, after telling the user why, while a play window or a macro keeps the list from changing.
    bool IsPlayBusy();
    std::vector<PadInfo> GetSelectedPads() const { return m_list.SelectedPads(); }
    // Without asking. The page shows the outcome.
    void RebootPads(const std::vector<PadInfo>& pads) { m_restarts.Reboot(pads); }
    void ResetPads(const std::vector<PadInfo>& pads) { m_restarts.FactoryReset(pads); }
    // The neighbour that a play window switches to; -1 at the end of the list.
    int GetNextPadId(int padId, bool previous) const { return m_list.NextPadId(padId, previous); }
    // The marks follow DeviceFeatures::isPadPlaying, which is asked once the present message is done.
    void MarkPlaying(int /*padId*/, bool /*playing*/) { ScheduleDraw(); }
    // Saves what belongs to the present user. The switch may still be abandoned, so nothing stops.
    void PrepareSwitchAccount();
    // Another user is logged in by now.
    void ReloadForNewAccount();
    // The window is closing; the user is still logged in.
    void Close();

    void Notify(const ui::TNotifyUI& notification) override;
    void MesssageHandle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void InitPage() override;
    PadToolbar::Actions ToolbarActions();
    void StartAccount();
    void LeaveAccount();

    void Reload(PadQuery query);
    void Narrow(PadQuery query);
    void OnRefreshButton();
    void RequestCounters();
    // After a device's status has changed; the changes of a moment share one request.
    void ScheduleCounters();
    void StartPadList(PadQuery query);
    void LoadNextPage();
    void OnPadPage(const std::vector<PadInfo>& pads, int totalPages);
    // A device whose data move: the poller follows it, and its tile shows no live preview meanwhile.
    void WatchLossless(const PadInfo& pad);
    void StopPreview(int padId);
    void OnPageFailed(const ServiceResult& result);
    void OnScrolled();

    void SetLook(PadViewLook look);
    void Draw();
    void UpdateVisiblePads();
    PadItemState StateOf(const PadInfo& pad) const;

    void FillSelection(std::vector<int>& padIds, int& count) const;
    void HandlePlayerMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void HandleRecordMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND OwnerWindow() const override { return GetPaintWindow(); }
    void RefreshTileFromStore(int padId) override;
    void BeginRename(int padId, const std::string& text) override { m_views.BeginRename(padId, text); }

    void OnCommand(PadCommand command, int padId) override;
    void OnMenu(int padId) override;
    void OnTick(int padId, bool ticked) override;
    void OnRename(int padId, const std::string& name, RenameOrigin origin) override;

    PadList m_list;
    PadViewLook m_look;
    PadRestarts m_restarts{*this};
    PadCommands m_commands{*this, m_restarts};
    PadThumbnails m_thumbnails;
    PadViews m_views;
    PadToolbar m_toolbar;
    std::unique_ptr<PopDevMenuUI> m_menu;
    base::UiTimer m_drawTimer;
    base::UiTimer m_visibleTimer;
    base::UiTimer m_countersTimer;
    // These end the replies to a list that has been started anew, and to an account that has been left.
    base::Lifetime m_listing;
    base::Lifetime m_account;
};
