#include "play/WindowArranger.h"

#include "base/Json.h"
#include "base/MessageWindow.h"
#include "base/UserSettings.h"
#include "channel/WindowMessages.h"
#include "play/Arrangement.h"
#include "play/PlayWindows.h"
#include "service/PadDataManager.h"
#include "telemetry/Report.h"
#include "uikit/Dpi.h"

namespace {

constexpr std::chrono::milliseconds kSecondLook{500};
constexpr int kSecondLookKey = 0x4152; // the latest arrangement's look replaces a pending one

ArrangeRules ReadRules(ui::CDPI dpi) {
    const ArrangeRules usual;
    return {.perRow = prefs::Get(prefs::kRankRowCnt),
            .resize = prefs::Get(prefs::kAutoRank),
            .bar = dpi.Scale(usual.bar),
            .edge = dpi.Scale(usual.edge)};
}

std::optional<ArrangedRect> WorkAreaOf(HWND window) {
    MONITORINFO monitor{.cbSize = sizeof monitor};
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return std::nullopt;
    const RECT& area = monitor.rcWork;
    return ArrangedRect{area.left, area.top, ui::Width(area), ui::Height(area)};
}

void Report(const std::vector<PlayWndInfo>& windows, const std::vector<ArrangedRect>& places,
            const ArrangeRules& rules) {
    const int count = static_cast<int>(windows.size());
    const int perRow = rules.PerRow();
    Json::Value report =
        base::JsonObject({{"padNum", count}, {"rowSize", perRow}, {"isModifySize", rules.resize ? 1 : 0}});
    for (int i = 0; i < count; ++i) {
        Json::Value item = base::JsonObject({{"padcoord", base::Format("%d-%d", i / perRow + 1, i % perRow + 1)},
                                             {"padsize", base::Format("%d*%d", places[i].width, places[i].height)},
                                             {"direction", windows[i].IsLandscape() ? "横屏" : "竖屏"}});
        if (const auto pad = PadDataManager::instance().FindByPadCode(windows[i].padCode))
            item["userpadid"] = pad->userPadId;
        report["sortlist"].append(std::move(item));
    }
    util::Report::instance().ReportStatInfo("homemiddialog_sort_click", base::WriteJson(report));
}

} // namespace

void ArrangeWnds(const std::vector<PlayWndInfo>& windows) {
    const auto area = windows.empty() ? std::nullopt : WorkAreaOf(windows.front().window);
    if (!area)
        return;
    const ArrangeRules rules = ReadRules(ui::CDPI::OfWindow(windows.front().window));

    std::vector<WindowShape> shapes;
    for (const PlayWndInfo& entry : windows) {
        const SIZE size = play_window::NormalSize(entry.window);
        shapes.push_back({entry.IsLandscape(), entry.rightBar, size.cx, size.cy});
    }
    const std::vector<ArrangedRect> places = Arrange(shapes, *area, rules);

    // The moment on top brings the windows before those of other programs.
    for (size_t i = 0; i < windows.size(); ++i) {
        const auto [x, y, width, height] = places[i];
        SendNotifyMessageW(windows[i].window, WM_PW_ARRANGE_BEGIN, 0, 0);
        play_window::PlaceOnTop(windows[i].window, ui::RectAt(x, y, width, height));
    }
    std::vector<HWND> arranged;
    for (const PlayWndInfo& entry : windows) {
        play_window::SetTopMost(entry.window, false);
        PostMessageW(entry.window, WM_PW_ARRANGE_END, 0, 0);
        arranged.push_back(entry.window);
    }
    // Under Wine a window sometimes stays on top of all others after the two moves in a row; once its thread has
    // taken them, a second look finds it.
    CMessageWindow::instance().CancelDelayTask(kSecondLookKey);
    CMessageWindow::instance().PostDelayTask(
        base::LifetimeToken::Forever(), kSecondLook, kSecondLookKey, [arranged = std::move(arranged)] {
            for (HWND window : arranged) {
                if (IsWindow(window) && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST))
                    play_window::SetTopMost(window, false);
            }
        });
    Report(windows, places, rules);
}
