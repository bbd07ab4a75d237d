#include "play/ShowSyncWndSzMgr.h"

#include "base/Log.h"
#include "base/SysInfo.h"
#include "channel/StoredPlaces.h"
#include "telemetry/Report.h"
#include "uikit/Dpi.h"

namespace ShowSyncWndSzMgr {
namespace {

POINT GetWndCenter(const std::string& padCode) {
    if (const channel::StoredPlace place = channel::ReadWndPlace(padCode);
        place.x > 0 && place.y > 0 && place.HasSize())
        return {place.x + place.width / 2, place.y + place.height / 2};
    const auto [width, height] = util::CSysInfo::GetWorkAreaSize();
    return ui::CDPI::OfMainMonitor().DivScale(POINT{width / 2, height / 2});
}

} // namespace

void SaveShowSyncWndSz(const PlayWndInfo& model, const std::vector<PadInfo>& pads) {
    RECT rect{};
    if (!GetWindowRect(model.window, &rect))
        return;
    util::Report::instance().ReportStatInfo("setwinsizetoast_show",
                                            util::Report::MakeIntParam("padNum", std::ssize(pads)));
    channel::SavePlayerSize({.all = false});

    const SIZE size = ui::CDPI::OfWindow(model.window).DivScale(SIZE{ui::Width(rect), ui::Height(rect)});
    const auto screen = model.IsLandscape() ? channel::StoredScreen::Landscape : channel::StoredScreen::Portrait;
    for (const PadInfo& pad : pads) {
        POINT origin = ui::CDPI::OfMainMonitor().DivScale(POINT{rect.left, rect.top});
        if (pad.padCode != model.padCode) {
            const POINT centre = GetWndCenter(pad.padCode);
            origin = {centre.x - size.cx / 2, centre.y - size.cy / 2};
        }
        if (!channel::SaveWndPlace(pad.padCode, {origin.x, origin.y, size.cx, size.cy, screen}))
            TS_LOG_ERROR("error: the window size of %s was not saved", pad.padCode.c_str());
    }
}

} // namespace ShowSyncWndSzMgr
