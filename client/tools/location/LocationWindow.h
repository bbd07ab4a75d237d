// The window in which the user marks a point on a map and gives it to a played device as its location, keeps
// favourite places and sees the latest points given. Modal over the play window. UI thread.
#pragma once

#include "tools/PlayedDevices.h"
#include "tools/location/LocationRecords.h"
#include "tools/location/MapPage.h"
#include "widgets/LayoutWindow.h"

namespace control_ex {
class CUrlViewUI;
}

class LocationWindow : public widgets::LayoutWindow {
public:
    LocationWindow(std::string padCode, HWND playWindow, PlayedDevices& devices);
    ~LocationWindow() override;

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void ShowPage(bool map);
    void OnPageLoaded();
    void OnPageMessage(const std::string& argument);
    void Apply();

    void SendToPage(const std::string& json) const;
    void SendFavourites() const;
    void SendSavedPosition() const;
    void RunFavouriteRequest(const std::string& type, location::PositionMessage message);

    void AddHistoryRow(const location::HistoryRecord& record);
    std::string PadName(const std::string& padCode) const;

    const std::string m_padCode;
    PlayedDevices& m_devices;
    const location::PositionFile m_positions{location::PositionFile::DefaultPath()};
    // In the folder of the account that was logged in when the window opened, which a switch of accounts meanwhile
    // does not change.
    const std::string m_historyPath;
    location::LocationHistory m_history;

    control_ex::CUrlViewUI* m_page = nullptr;
    ui::CControlUI* m_confirm = nullptr;
    ui::CListUI* m_historyList = nullptr;

    std::optional<location::PageMessage> m_point;
    std::pair<std::string, std::string> m_applied;
    bool m_pageLoaded = false;
    bool m_favouritesFailed = false;
    bool m_favouritesArrived = false;
};
