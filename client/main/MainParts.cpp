#include "main/MainParts.h"

#include "telemetry/Report.h"

namespace {

template <class Feature>
std::unique_ptr<Feature> Make(const MainFeatures::CompanionFactory<Feature>& factory, HWND window) {
    return factory ? factory(window) : std::make_unique<Feature>();
}

} // namespace

MainParts::MainParts(CPageBaseUI& mainWindow)
    : window(mainWindow),
      play(Make(features.play, Hwnd())),
      tray(Make(features.tray, Hwnd())),
      popups(Make(features.popups, Hwnd())),
      notices(Make(features.notices, Hwnd())),
      uploads(Make(features.uploads, Hwnd())),
      deviceStates(Make(features.deviceStates, Hwnd())),
      records(Make(features.records, Hwnd())),
      commerce(Make(features.commerce, Hwnd())) {}

void MainParts::TellCompanions(const std::function<void(Companion&)>& tell) const {
    const std::initializer_list<Companion*> all{play.get(),    tray.get(),         popups.get(),  notices.get(),
                                                uploads.get(), deviceStates.get(), records.get(), commerce.get()};
    for (Companion* companion : all)
        tell(*companion);
}

void MainParts::RefreshPadList() const {
    if (padCenter)
        padCenter->RefreshPadList();
}

std::vector<PadInfo> MainParts::SelectedPads() const {
    return padCenter ? padCenter->GetSelectedPads() : std::vector<PadInfo>();
}

void MainParts::Open(const MainFeatures::Opener& opener) const {
    if (opener)
        opener(Hwnd());
}

void ReportEvent(const char* name) {
    util::Report::instance().ReportStatInfo(name);
}
