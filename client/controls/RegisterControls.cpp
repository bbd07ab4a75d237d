/*
 * Binds the class names used in layouts to the types that are created for them. The strings are
 * the contract with the layout files: a type can change behind its name, but a changed string no
 * longer matches the layouts that use it. Several names stand for plain kit controls or aliases of
 * them.
 */
#include "controls/RegisterControls.h"

#include "controls/CircleProgress.h"
#include "controls/HoverControls.h"
#include "controls/Labels.h"
#include "controls/ListHeaderItemExUI.h"
#include "controls/NumberEdits.h"
#include "controls/UrlExUI.h"
#include "controls/UrlViewUI.h"

// Has to run before a layout that uses one of these names is built.
void RegisterControls() {
    auto& factory = ui::CControlFactory::GetInstance();
    factory.RegistControl<CTextExUI>("CTextExUI");
    factory.RegistControl<CUrlLabelUI>("CUrlLabelUI");
    factory.RegistControl<CUrlButtonUI>("CUrlButtonUI");
    factory.RegistControl<control_ex::CUrlViewUI>("CUrlViewUI");
    factory.RegistControl<COptionExUI>("COptionExUI");
    factory.RegistControl<CLabelExUI>("CLabelExUI");
    // The kit's own edit serves under this name, with no subclass behind it.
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
    factory.RegistControl<CListHeaderItemExUI>("CListHeaderItemExUI");
    factory.RegistControl<ui::CLabelUI>("CControlImageExUI");
    // A function instead of a type, because the layout has to be made clickable after it is
    // constructed. What it makes is a horizontal layout.
    factory.RegistControl("CClickableVLayoutUI", [] {
        auto row = std::make_unique<ui::CHorizontalLayoutUI>();
        row->SetClickable(true);
        return row;
    });
}
