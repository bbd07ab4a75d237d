// Screen recordings: the device menu's item that opens a device's window to record, and the list of recordings that
// the device centre's tool bar opens.

#include "devices/DeviceFeatures.h"
#include "play/PlayStarter.h"
#include "recordings/RecordListWindow.h"
#include "wiring/Feature.h"

namespace {

// The one list window, which deletes itself when it closes.
class OpenList {
public:
    void Show(HWND owner) {
        if (m_alive.Alive())
            return Raise();
        m_window = widgets::ShowModeless<recordings::RecordListWindow>(owner);
        m_alive = m_window ? m_window->Token() : base::LifetimeToken();
    }

    void Reload() const {
        if (m_alive.Alive())
            m_window->LoadRecordListItems();
    }

private:
    void Raise() const {
        const HWND window = m_window->GetHWND();
        if (IsIconic(window))
            ShowWindow(window, SW_RESTORE);
        SetForegroundWindow(window);
    }

    recordings::RecordListWindow* m_window = nullptr;
    base::LifetimeToken m_alive;
};

OpenList& List() {
    static OpenList list;
    return list;
}

const app::Feature kRecordings({.wire = [] {
    DeviceFeatures& devices = DeviceFeatures::instance();
    devices.recordPad = [](HWND, const PadInfo& pad) { PlayStarter::CheckAndRecordPad(pad.padId); };
    devices.showRecordings = [](HWND owner) { List().Show(owner); };
    devices.recordingSaved = [] { List().Reload(); };
}});

} // namespace
