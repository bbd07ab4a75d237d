// The login page and the other account windows.

#include "account/LoginUI.h"
#include "account/form/AccountRows.h"
#include "wiring/Feature.h"

const app::Feature kAccount({.wire = [] {
    RegisterAccountControls();
    CPageManage::instance().SetPageFactory(PageId::Login, [] { return std::make_unique<CLoginUI>(); });
}});
