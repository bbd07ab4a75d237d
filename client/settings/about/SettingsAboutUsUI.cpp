#include "settings/about/SettingsAboutUsUI.h"

#include "base/Process.h"
#include "service/Interface.h"

namespace {

struct SitePage {
    const char* button;
    const char* path;
};

constexpr SitePage kPages[] = {
    {"btn_disclaimer", "/agreement/tessarune-disclaimer-asserts.html"},
    {"btn_license", "/termofservice/general-userusage-protocol.htm"},
    {"btn_ysxy", "/termofservice/general-ysxy.htm"},
    {"btn_official_website", "/"},
};

} // namespace

void CSettingsAboutUsUI::InitPage() {
    Find("label_version")->SetText("当前版本：V" + util::Interface::GetVersion());
    const std::string site = util::Interface::GetBaseUrl(ServiceBase::Site);
    Find("btn_official_website")->SetText(site);
    for (const SitePage& page : kPages)
        Find(page.button)->OnClick([url = site + page.path] { base::OpenLink(url); });
}
