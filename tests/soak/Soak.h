// The soak's user of the client: the actions that it picks at random, the checks after each, and the closing of the
// client at the end. The soak's thread alone uses it.
//
// Its run is in Soak.cpp, and its actions by what they act on: the login page and the accounts in SoakAccounts.cpp,
// the play windows and group control in SoakPlaying.cpp, the transfers and the client's other windows in
// SoakVisits.cpp, and the programs and servers that it kills or interrupts in SoakFaults.cpp.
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
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace soak {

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
    // Starts the client and takes the first sample on its login page.
    void StartClient();
    // Chooses actions until one can be done, and does it. `current` names the one under way.
    const Action& DoAnAction(std::discrete_distribution<size_t>& choose, const char*& current);
    // The checks and the sample after the step.
    void AfterStep(int step, const Action& action);
    // Once the steps are done: ends the client and judges what it left. True when all of it passes.
    bool JudgeTheEnd();
    // The simulator's knobs, what the transfers need of the service, and the play window's bar in the demo user's
    // folders; again after each restart of the simulator.
    void PrepareService();

    // The state of the client, as its windows show it once they answer.
    bool OnLoginPage() const { return soak::OnLoginPage(m_ui); }
    bool InMainWindow() const { return soak::InMainWindow(m_ui); }
    bool InGroup() const { return soak::InGroup(m_ui); }
    // In the main window of any account, on its device page, with no group control.
    bool AtHome() const { return InMainWindow() && !m_account.empty() && !InGroup(); }
    DWORD ClientId() const { return m_client->Process().Id(); }
    std::pair<int, driver::Window> AnyPlayWindow();

    int Pick(int low, int high) { return soak::Pick(m_random, low, high); }
    double Fraction(double low, double high) { return std::uniform_real_distribution(low, high)(m_random); }
    // What the current step did it to, for the account of the last steps that a failure prints.
    void Note(const std::string& what) { m_note += (m_note.empty() ? "" : ", ") + what; }
    void PrintLastSteps() const;
    void PrintFailure(int step, const char* current, const std::exception& failure) const;
    void PrintSummary(int steps);
    static void PrintWindows();
    static void SaveDesktopStacking(const std::string& name);
    void WaitLoggedIn() const {
        m_ui.WaitGone("tab_login_type");
        m_ui.Wait("btn_header");
    }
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
    // The client asks, when the account is left, whether to end its transfers, and ends the phone uploads.
    void LeaveAccount();

    void SettleAfterOutage(bool loggedIn);

    bool TakeSample();
    // The simulator remembers only its latest requests: the reports among them are searched after every step.
    void TakeWhatTheSimulatorSaw() {
        m_seen.Take(m_simulator, Passwords(), m_typed,
                    [this](const Json::Value& request) { m_transfers.Observe(request); });
    }

    bool LeavesNoSecret();
    static FILETIME NowAsFileTime();
    static const std::vector<std::string>& Passwords();

    double Minutes() const { return std::chrono::duration<double, std::ratio<60>>(Clock::now() - m_start).count(); }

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
