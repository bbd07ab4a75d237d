// The soak's actions in the play windows: playing a device, typing, tapping, swiping, turning the phone, dropping
// its stream, going to the next or previous device, arranging and closing the windows, and group control.
#include "soak/Soak.h"

#include "base/Json.h"
#include "e2e/Playing.h"
#include "soak/PlayWindows.h"
#include "support/Wait.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace soak {
namespace {

using namespace std::chrono_literals;
using driver::Target;

// The first device of the list, which leads a group of them all.
constexpr int kGroupLeader = 1;

} // namespace

std::pair<int, driver::Window> Soak::AnyPlayWindow() {
    const auto windows = PlayWindows();
    Need(!windows.empty(), "no play window");
    auto chosen = windows.begin();
    std::advance(chosen, Pick(0, static_cast<int>(windows.size()) - 1));
    Note(PadCode(chosen->first));
    return *chosen;
}

void Soak::Play() {
    Need(InMainWindow() && m_account == "demo", "no devices to play");
    Need(PlayWindows().size() < kMostWindows, "enough windows play");
    const int number = Pick(1, kPlayable);
    Note(PadCode(number) + (InGroup() ? " in group control" : ""));
    m_ui.Click(test::OnTile(number));
    SeeVideo(m_ui, number);
    m_touched.insert(number);
}

void Soak::TypeText() {
    const auto [number, window] = AnyPlayWindow();
    static constexpr std::string_view kLetters = "abcdefghijkmnpqrstuvwxyz";
    std::string text = "q";
    for (int i = 0; i < 9; ++i)
        text += kLetters[Pick(0, kLetters.size() - 1)];
    if (Pick(0, 1) == 0)
        text += "云端输入";
    m_typed.push_back(text);
    const driver::Driver viewer = driver::Driver().InWindow(window.handle);
    viewer.Click("video");
    viewer.TypeText(text);
}

void Soak::Tap() {
    const auto [number, window] = AnyPlayWindow();
    driver::Driver().InWindow(window.handle).Click(Target("video").At(Fraction(0.1, 0.9), Fraction(0.1, 0.9)));
}

void Soak::Swipe() {
    const auto [number, window] = AnyPlayWindow();
    const double x = Fraction(0.2, 0.8);
    driver::Driver()
        .InWindow(window.handle)
        .Drag(Target("video").At(x, Fraction(0.6, 0.9)), Target("video").At(x, Fraction(0.1, 0.4)));
}

void Soak::Rotate() {
    const auto [number, window] = AnyPlayWindow();
    const int rotation = Pick(0, 3);
    Note("to " + std::to_string(rotation));
    m_simulator.Post("/sim/devices/" + PadCode(number) + "/events",
                     base::JsonObject({{"kind", "rotate"}, {"rotation", rotation}}));
    SeeVideo(m_ui, number);
}

void Soak::DropStream() {
    const auto [number, window] = AnyPlayWindow();
    m_simulator.Post("/sim/devices/" + PadCode(number) + "/events", base::JsonObject({{"kind", "disconnect"}}));
    // The window either plays again or tells the user that the phone has gone, which the user confirms. Its picture
    // is looked at as the user looks at it, who brings it forward again when another window lies above it on the
    // screen while the system holds it in front.
    const driver::Driver viewer = driver::Driver().InProcess(window.pid);
    const Target told("text=确定");
    const HWND handle = window.handle;
    try {
        SeeVideo(m_ui, number, [&] { return !IsWindow(handle) || viewer.Has(told); });
    } catch (const driver::Failure& failure) {
        throw driver::Failure(std::string("a window whose stream dropped neither plays again nor tells so: ") +
                              failure.what());
    }
    if (!Shows(viewer, told))
        return;
    // A window that tells so has no way back to its phone and closes once told. The main window of group control
    // takes the second window and the group with it; the second window goes alone.
    const bool leads = number == kGroupLeader && InGroup();
    viewer.Click(told);
    viewer.WaitGone(told);
    driver::Driver().Within(60s).InWindow(handle).WaitNoWindow();
    Note(leads ? "told, the main window of group control closed" : "told, closed");
    if (!leads)
        return;
    const auto groupWindows = [&] {
        return std::ranges::count(PlayWindows(), m_client->Process().Id(),
                                  [](const auto& entry) { return entry.second.pid; });
    };
    if (!test::WaitFor([&] { return groupWindows() == 0; }))
        throw driver::Failure("the second window of group control stays after the main window closed");
    if (!test::WaitFor([&] { return !InGroup(); }))
        throw driver::Failure("group control goes on after its windows closed");
    Note("group control ended");
}

void Soak::NextOrPreviousDevice() {
    const auto [number, window] = AnyPlayWindow();
    Need(!InGroup(), "group control");
    const driver::Driver viewer = driver::Driver().InProcess(window.pid);
    ClickTool(viewer, Pick(0, 1) == 0 ? "btn_next_dev" : "btn_front_dev");
    // The window either shows another device or tells that there is none further.
    const int former = number;
    const bool settled = test::WaitFor(
        [&] {
            const auto windows = PlayWindows();
            return !windows.contains(former) || viewer.Has("text=当前已是第一台") ||
                   viewer.Has("text=当前已是最后一台");
        },
        10s);
    if (settled) {
        for (const auto& [shown, _] : PlayWindows())
            m_touched.insert(shown);
    }
}

void Soak::Arrange() {
    Need(PlayWindows().size() >= 2, "nothing to arrange");
    const driver::Driver viewer = driver::Driver().InProcess(AnyPlayWindow().second.pid);
    viewer.Click("btn_rank");
}

void Soak::CloseWindow() {
    ClosePlayWindow(m_ui, AnyPlayWindow().second.handle);
}

void Soak::StartGroup() {
    Need(InMainWindow() && m_account == "demo", "no devices to control");
    Need(!InGroup() && PlayWindows().empty(), "windows play already");
    m_ui.Wait(test::OnTile(1));
    if (!m_ui.Wait("opt_sel_all").selected)
        m_ui.Click("opt_sel_all");
    m_ui.Click("btn_sync");
    // The leading window opens where the device's window was last, which may reach past the screen.
    SeeVideo(m_ui, kGroupLeader);
    m_ui.WaitGone("lab_load");
    m_grouped = true;
    for (int number = 1; number <= kDevices; ++number)
        m_touched.insert(number);
}

void Soak::EndGroup() {
    Need(InMainWindow() && InGroup(), "no group control");
    m_ui.Click("btn_sync");
    m_ui.WaitSelected("btn_sync", false);
}

} // namespace soak
