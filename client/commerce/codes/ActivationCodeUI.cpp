#include "commerce/codes/ActivationCodeUI.h"

#include "commerce/codes/AddPadUI.h"
#include "commerce/codes/DeviceIncreaseTimeUI.h"
#include "service/api/Shop.h"
#include "shell/MsgBoxes.h"
#include "shell/SmallBoxes.h"
#include "widgets/LayoutWindow.h"

namespace {

constexpr char kIos[] = "IOS";

// The grades that renewals are offered for, in the order asked.
const std::vector<int>& GradesOf(const std::string& platform) {
    static const std::vector<int> ios{1, 5};
    static const std::vector<int> android{1, 5, 6};
    return platform == kIos ? ios : android;
}

} // namespace

CActivationCodeUI::CActivationCodeUI()
    : UControlBase("NewBuyUI/ActivationCodeUI.xml"),
      m_tabs(Find<ui::CTabLayoutUI>("ac_tab_decive_operation")),
      m_buyOption(Find("ac_opt_buy_device")),
      m_renewOption(Find("ac_opt_renew_device")) {
    m_addPage = m_tabs->Add(ui::Make<CAddPadUI>());
    m_addPage->Find("btn_addpad_back")->SetVisible(false);
    m_renewPage = m_tabs->Add(ui::Make<CDevicesIncreaseTimeUI>());
    m_renewPage->Find("btn_back")->SetVisible(false);
    m_tabs->SelectItem(0);

    m_buyOption->On(ui::NotifyType::SelectChanged, [this] {
        if (m_buyOption->IsSelected())
            ShowAdding();
    });
    m_renewOption->On(ui::NotifyType::SelectChanged, [this] {
        if (m_renewOption->IsSelected())
            ShowRenewing();
    });
    for (const char* platform : {"ac_systemtype_android", "ac_systemtype_ios"}) {
        Find(platform)->On(ui::NotifyType::SelectChanged, [this] {
            if (m_buyOption->IsSelected())
                ShowAdding();
            else
                m_buyOption->SetSelected(true);
        });
    }
    Find("btn_manual")->OnClick([this] { widgets::ShowModeless<CActivationCodeManualWnd>(m_owner); });
    Find("return_to_buy_page")->OnClick([this] { PostMessageW(m_owner, WM_PC_SWITCH_PLATFORM, 0, 0); });
}

void CActivationCodeUI::InitPage() {
    m_owner = GetPaintWindow();
}

std::string CActivationCodeUI::GetSystemType() {
    for (const char* platform : {"ac_systemtype_android", "ac_systemtype_ios"}) {
        const ui::CControlUI* option = Find(platform);
        if (option->IsSelected())
            return option->GetUserData();
    }
    return {};
}

void CActivationCodeUI::MesssageHandle(UINT message, WPARAM, LPARAM) {
    if (message == WM_PC_ACTIVATION_BACK && !m_buyOption->IsSelected())
        m_buyOption->SetSelected(true);
}

void CActivationCodeUI::LeaveAccount() {
    RenewChain();
    m_devices.clear();
    m_addPage->Clear();
    m_renewPage->Clear();
}

void CActivationCodeUI::ShowAdding() {
    RenewChain();
    m_tabs->SelectPage(m_addPage);
    m_addPage->ResetGroups();
}

void CActivationCodeUI::ShowRenewing() {
    m_tabs->SelectPage(m_renewPage);
    RenewChain();
    RequestGradeDevices(GradesOf(GetSystemType()));
}

void CActivationCodeUI::ShowLoading(bool loading) {
    m_loading = loading;
    PostMessageW(m_owner, WM_PC_SHOW_WAITING, loading ? 1 : 0, 0);
}

void CActivationCodeUI::RenewChain() {
    m_chain.Renew();
    if (m_loading)
        ShowLoading(false);
}

void CActivationCodeUI::RequestGradeDevices(std::vector<int> grades) {
    const std::string platform = GetSystemType();
    if (platform.empty() || grades.empty())
        return;
    const int grade = grades.front();
    grades.erase(grades.begin());
    ShowLoading(true);
    api::RequestGradePads(platform, std::to_string(grade))
        .Send(m_chain, [this, platform, grade, rest = std::move(grades)](const Reply<PadPage>& reply) {
            if (!reply.Ok()) {
                ShowLoading(false);
                // Not the other platform's devices under this choice.
                m_renewPage->ShowDevices({}, platform == kIos);
                if (!reply.IsForPage())
                    ShowMsgBox(m_owner, reply.message);
                return;
            }
            m_devices[grade] = reply->padList;
            if (!rest.empty())
                return RequestGradeDevices(rest);
            ShowLoading(false);
            m_renewPage->ShowDevices(m_devices, platform == kIos);
        });
}
