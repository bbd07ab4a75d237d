#include "play/WindowArranger.h"

#include "base/IniFile.h"
#include "base/Json.h"
#include "base/Path.h"
#include "channel/WindowMessages.h"
#include "play/Arrangement.h"
#include "play/PlayWindows.h"
#include "service/PadDataManager.h"
#include "telemetry/Report.h"
#include "uikit/Dpi.h"

namespace {

ArrangeRules ReadRules(ui::CDPI dpi) {
    const base::IniFile settings(util::Path::GetUserSystemIniPath());
    const ArrangeRules usual;
    return {.perRow = settings.GetInt("System Settings", "RankRowCnt", usual.perRow),
            .resize = settings.GetInt("System Settings", "AutoRank", 1) != 0,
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

    for (size_t i = 0; i < windows.size(); ++i) {
        const HWND window = windows[i].window;
        const auto [x, y, width, height] = places[i];
        SendNotifyMessageW(window, WM_PW_ARRANGE_BEGIN, 0, 0);
        // The moment on top brings the window before those of other programs.
        play_window::PlaceOnTop(window, ui::RectAt(x, y, width, height));
        play_window::SetTopMost(window, false);
        PostMessageW(window, WM_PW_ARRANGE_END, 0, 0);
    }
    Report(windows, places, rules);
}
