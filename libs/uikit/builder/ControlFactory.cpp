#include "uikit/builder/ControlFactory.h"

#include "base/Text.h"
#include "uikit/UiKit.h"

namespace ui {

CControlFactory::CControlFactory() {
    RegistControl<CControlUI>("CControlUI");
    RegistControl<CContainerUI>("CContainerUI");
    RegistControl<CHorizontalLayoutUI>("CHorizontalLayoutUI");
    RegistControl<CVerticalLayoutUI>("CVerticalLayoutUI");
    RegistControl<CTabLayoutUI>("CTabLayoutUI");
    RegistControl<CTileLayoutUI>("CTileLayoutUI");
    RegistControl<CLabelUI>("CLabelUI");
    RegistControl<CTextUI>("CTextUI");
    RegistControl<CButtonUI>("CButtonUI");
    RegistControl<COptionUI>("COptionUI");
    RegistControl<CCheckBoxUI>("CCheckBoxUI");
    RegistControl<CEditUI>("CEditUI");
    RegistControl<CRichEditUI>("CRichEditUI");
    RegistControl<CComboUI>("CComboUI");
    RegistControl<CListUI>("CListUI");
    RegistControl<CListHeaderUI>("CListHeaderUI");
    RegistControl<CListHeaderItemUI>("CListHeaderItemUI");
    RegistControl<CListLabelElementUI>("CListLabelElementUI");
    RegistControl<CListContainerElementUI>("CListContainerElementUI");
    RegistControl<CProgressUI>("CProgressUI");
    RegistControl<CSliderUI>("CSliderUI");
    RegistControl<CHotKeyUI>("CHotKeyUI");
}

CControlFactory& CControlFactory::GetInstance() {
    static CControlFactory factory;
    return factory;
}

void CControlFactory::RegistControl(std::string_view className, Creator create) {
    m_creators[base::ToLower(className)] = std::move(create);
}

std::unique_ptr<CControlUI> CControlFactory::CreateControl(std::string_view element) const {
    const auto found = m_creators.find("c" + base::ToLower(element) + "ui");
    return found == m_creators.end() ? nullptr : found->second();
}

} // namespace ui
