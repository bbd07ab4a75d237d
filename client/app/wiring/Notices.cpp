// The notice centre beside the main window, and the guide over the cashier.

#include "main/MainFeatures.h"
#include "notices/NoticeCentre.h"
#include "notices/VerInfoUI.h"
#include "wiring/Feature.h"

const app::Feature kNotices({.wire = [] {
    MainFeatures& features = MainFeatures::instance();
    features.notices = [](HWND mainWindow) { return std::make_unique<NoticeCentre>(mainWindow); };
    features.showPayGuide = [](HWND owner, const std::string& startTime) {
        CVerInfoUI::PopVerInfoUI(owner, GuideType::PayGuide, startTime);
    };
}});
