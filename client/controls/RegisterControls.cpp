#include "controls/RegisterControls.h"

#include "controls/CircleProgress.h"
#include "controls/HoverControls.h"
#include "controls/Labels.h"
#include "controls/NumberEdits.h"
#include "controls/UrlExUI.h"

void RegisterControls() {
    auto& factory = ui::CControlFactory::GetInstance();
    factory.RegistControl<CTextExUI>("CTextExUI");
    factory.RegistControl<CUrlLabelUI>("CUrlLabelUI");
    factory.RegistControl<CUrlButtonUI>("CUrlButtonUI");
    factory.RegistControl<COptionExUI>("COptionExUI");
    factory.RegistControl<CLabelExUI>("CLabelExUI");
    factory.RegistControl<ui::CEditUI>("CEditSearchExUI");
    factory.RegistControl<CPriceItemEditExUI>("CPriceItemEditExUI");
    factory.RegistControl<CResetValueEditUI>("CResetValueEditUI");
    factory.RegistControl<CSystemButtonExUI>("CSystemButtonExUI");
    factory.RegistControl<CButtonExUI>("CButtonExUI");
    factory.RegistControl<ui::CVerticalLayoutUI>("CVLayGroupExUI");
    factory.RegistControl<CLabViewExUI>("CLabViewExUI");
    factory.RegistControl<CHLayoutExUI>("CHLayoutExUI");
    factory.RegistControl<COptionExpandExUI>("COptionExpandExUI");
    factory.RegistControl<COptionSelExUI>("COptionSelExUI");
    factory.RegistControl<CCircleProgressExUI>("CCircleProgressExUI");
}
