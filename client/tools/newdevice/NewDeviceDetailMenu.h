// The small menus of the new-device details window: which records to list, which device, and the order by time. Each
// is a pop-up that hides when it loses the focus and tells its choice through a callback. UI thread.
#pragma once

#include "widgets/LayoutWindow.h"

#include <functional>

class NewDeviceDetailMenu : public widgets::LayoutWindow {
public:
    // Shows it with its top left corner at a point of the screen, or hides it.
    void ShowAt(bool show, int x, int y);

protected:
    NewDeviceDetailMenu(HWND owner, std::string layout, std::string className);

    void PlaceWnd() override {}
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The buttons that choose, and what each says; the menu hides after any of them.
    void Answer(std::initializer_list<std::pair<const char*, std::function<void()>>> buttons);
};

// All stored records, or only those of the change being shown.
class NewDeviceDetailOperateMenuUI final : public NewDeviceDetailMenu {
public:
    NewDeviceDetailOperateMenuUI(HWND owner, std::function<void(bool all)> chosen);

private:
    void InitWnd() override;
    const std::function<void(bool)> m_chosen;
};

class NewDeviceDetailTimeMenuUI final : public NewDeviceDetailMenu {
public:
    NewDeviceDetailTimeMenuUI(HWND owner, std::function<void(bool ascending)> chosen);

private:
    void InitWnd() override;
    const std::function<void(bool)> m_chosen;
};

// The whole change, or one of its devices with its records of every change.
class NewDeviceDetailPadMenuUI final : public NewDeviceDetailMenu {
public:
    static constexpr char kWholeBatch[] = "本条全部云号";

    NewDeviceDetailPadMenuUI(HWND owner, std::function<void(bool wholeBatch, const std::string& padCode)> chosen);

    void SetPadCodes(const std::vector<std::string>& padCodes);

private:
    static constexpr int kRowHeight = 28;
    static constexpr int kMargin = 12;
    static constexpr int kHighest = 252;

    const std::function<void(bool, const std::string&)> m_chosen;
};
