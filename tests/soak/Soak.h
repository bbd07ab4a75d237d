// The soak's user of the client: the actions that it picks at random, the checks after each, and the closing of the
// client at the end. The soak's thread alone uses it.
#pragma once

#include "driver/Driver.h"
#include "e2e/Client.h"
#include "soak/Costs.h"
#include "soak/Looks.h"
#include "soak/Secrets.h"
#include "soak/Step.h"
#include "soak/Transfers.h"
#include "support/Simulator.h"

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace soak {

// A message box of the client or of a viewer that is open.
struct OpenBox {
    HWND window;
    // With the title of the window that it is over.
    std::string text;
};

class Soak {
public:
    Soak(uint64_t seed, std::chrono::minutes length);

    int Run();

private:
    using Clock = std::chrono::steady_clock;

    struct Action {
        const char* name;
        int weight;
        void (Soak::*run)();
    };
    static const std::vector<Action>& Actions();
    // Chooses actions until one can be done, and does it. `current` names the one under way.
    const Action& DoAnAction(std::discrete_distribution<size_t>& choose, const char*& current);

    // The state of the client, as its windows show it once they answer.
    bool OnLoginPage() const { return Shows(m_ui, "tab_login_type"); }
    bool InMainWindow() const {
        const driver::Scene scene = AnsweredLook(m_ui);
        return !driver::Target("btn_header").Matches(scene).empty() &&
               driver::Target("tab_login_type").Matches(scene).empty();
    }
    bool InGroup() const {
        const auto sync = FindAnswered(m_ui, "btn_sync");
        return !sync.empty() && sync.front().selected;
    }
    // The play windows on the screen, by device number.
    std::map<int, driver::Window> PlayWindows() const;
    std::pair<int, driver::Window> AnyPlayWindow();
    // By its close button, agreeing when the leading window of a group asks to close the others with it.
    void ClosePlayWindow(HWND window) const;

    int Pick(int low, int high) { return soak::Pick(m_random, low, high); }
    // What the current step did it to, for the account of the last steps that a failure prints.
    void Note(const std::string& what) { m_note += (m_note.empty() ? "" : ", ") + what; }
    void PrintLastSteps() const;
    void PrintFailure(int step, const char* current, const std::exception& failure) const;
    void PrintSummary(int steps);
    static void PrintWindows();
    static void SaveDesktopStacking(const std::string& name);
    double Fraction(double low, double high) { return std::uniform_real_distribution(low, high)(m_random); }
    void ConfirmBox(const std::string& text) const;
    std::vector<OpenBox> OpenBoxes() const;
    // Confirms every box that is open, as a user who has read it; returns their texts.
    std::vector<std::string> ConfirmOpenBoxes() const;
    void WaitLoggedIn() const {
        m_ui.WaitGone("tab_login_type");
        m_ui.Wait("btn_header");
    }
    // Some steps ask first to close every play window.
    void CloseAllIfAsked() const;
    // Brings the device's window to the front, as its user would to look at it, and waits for its picture to move.
    // The picture is read only while it lies open: the window may change its shape meanwhile, as when its phone
    // turns, and so come partly under another, which the user answers by bringing it to the front again. A window
    // that stays on top, such as a pinned one, may keep it covered; its picture cannot be judged then. The wait also
    // ends when `settledOtherwise` comes true, an outcome other than a moving picture that the caller accepts.
    void SeeVideo(int number, const std::function<bool()>& settledOtherwise = {}) const;
    bool ShowsConsent() const;

    // Actions.
    void LogInByPassword();
    void LogInBySms();
    void LogInOutside();
    void LogOut();
    void Play();
    void TypeText();
    void Tap();
    void Swipe();
    void Rotate();
    void DropStream();
    void NextOrPreviousDevice();
    void Arrange();
    void CloseWindow();
    void StartGroup();
    void EndGroup();
    void SwitchAccount();
    void KillViewer();
    void KillBrowser();
    void KillSimulator();
    void MinimiseAndRestore();
    void UploadToPhones();
    void UploadToDisk();
    void Download();
    void KillUploadServers();
    void PayInCashier();
    void ChangeSettings();
    void OpenAndCloseAWindow();
    void RecordAPhone();
    // In the main window of any account, on its device page, with no group control.
    bool AtHome() const { return InMainWindow() && !m_account.empty() && !InGroup(); }
    // The client asks, when the account is left, whether to end its transfers, and ends the phone uploads.
    void LeaveAccount();

    void SettleAfterOutage(bool loggedIn);

    // Checks after each action.
    void CheckAnswering(const char* after);
    void CheckNoTouchHeld() const;
    void CheckNoWindowLeft() const;
    bool TakeSample();
    // The simulator remembers only its latest requests: the reports among them are searched after every step.
    void TakeWhatTheSimulatorSaw() {
        m_seen.Take(m_simulator, Passwords(), m_typed,
                    [this](const Json::Value& request) { m_transfers.Observe(request); });
    }

    // At the end.
    void EndClient();
    void QuitFromTray() const;
    // The browser writes its profile as it ends, a moment after the client. False when it outlives the client.
    bool BrowserEnds() const;
    bool LeavesNoSecret();
    static FILETIME NowAsFileTime();
    static const std::vector<std::string>& Passwords();

    double Minutes() const { return std::chrono::duration<double, std::ratio<60>>(Clock::now() - m_start).count(); }
    std::optional<std::string> BrowserFolder() const;

    const uint64_t m_seed;
    const std::chrono::minutes m_length;
    std::mt19937_64 m_random;
    test::Simulator m_simulator;
    std::optional<test::Client> m_client;
    driver::Driver m_ui;
    std::string m_account;
    Clock::time_point m_start;
    FILETIME m_startFileTime{};
    std::set<int> m_touched;
    std::vector<std::string> m_typed;
    Costs m_costs;
    Transfers m_transfers;
    // Every key that was given to a hot key.
    std::set<std::string> m_pressed;
    Seen m_seen;
    std::map<std::string, int> m_done, m_skipped;
    std::string m_note;
    std::deque<std::string> m_lastSteps;
    int m_slow = 0;
    // Group control ran since the last login, which started the pool of its players.
    bool m_grouped = false;
};

} // namespace soak
