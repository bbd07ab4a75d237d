// The soak's actions that visit the client's other windows from its device page: the uploads and downloads, the
// cashier, the settings, the recordings and the rest. What each needs first is here; the visits themselves are in
// Transfers.cpp and Windows.cpp.
#include "soak/Soak.h"

#include "soak/PlayWindows.h"
#include "soak/Windows.h"

namespace soak {

void Soak::UploadToPhones() {
    Need(AtHome() && m_account == "demo", "no devices to upload to");
    m_transfers.UploadToPhones(m_ui, m_random);
}

void Soak::UploadToDisk() {
    Need(AtHome() && m_account == "demo", "not the demo account's disk");
    m_transfers.UploadToDisk(m_ui, m_random);
}

void Soak::Download() {
    Need(AtHome() && m_account == "demo", "not the demo account's disk");
    m_transfers.Download(m_ui, m_random);
}

void Soak::PayInCashier() {
    Need(AtHome() && m_account == "demo", "no device to renew");
    Note(soak::PayInCashier(m_ui, m_simulator, m_random, Pick(1, kPlayable)));
}

void Soak::ChangeSettings() {
    Need(AtHome(), "not in the main window");
    Note(soak::ChangeSettings(m_ui, m_random, m_pressed));
}

void Soak::OpenAndCloseAWindow() {
    Need(AtHome(), "not in the main window");
    Note(soak::OpenAndCloseAWindow(m_ui, m_random, Pick(1, kPlayable), m_account == "demo"));
}

void Soak::RecordAPhone() {
    Need(AtHome() && m_account == "demo", "no devices to record");
    const int number = Pick(1, kPlayable);
    Need(!PlayWindows().contains(number) && PlayWindows().size() < kMostWindows, "the device plays already");
    Note(PadCode(number));
    soak::RecordAPhone(m_ui, number);
    m_touched.insert(number);
}

} // namespace soak
