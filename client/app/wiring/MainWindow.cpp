// The window that follows the login. The features that it hosts name themselves in MainFeatures.

#include "main/MainUI.h"
#include "wiring/Feature.h"

const app::Feature kMainWindow({.wire = [] {
    CPageManage::instance().SetPageFactory(PageId::Main, [] { return std::make_unique<CMainUI>(); });
}});
