#include "account/form/Fields.h"

#include "shell/Tips.h"

bool CheckFields(std::initializer_list<FieldCheck> checks) {
    for (const FieldCheck& check : checks) {
        if (!check.holds(check.field->GetText())) {
            RefuseField(check.field, check.tip);
            return false;
        }
    }
    return true;
}

void RefuseField(ui::CControlUI* field, std::string tip) {
    MarkField(field);
    ShowTipEx(field, std::move(tip));
}

void MarkField(ui::CControlUI* field, bool refused) {
    field->SetAttribute("style", refused ? "formBorderRefused" : "formBorder");
    field->Invalidate();
}

void ClearField(ui::CControlUI* field) {
    field->SetText({});
    MarkField(field, false);
}

ui::CEditUI* BindField(ui::CControlUI& scope, std::string_view name, TextRule accepts) {
    auto* edit = scope.Find<ui::CEditUI>(name);
    edit->SetFilter(accepts);
    for (const ui::NotifyType type : {ui::NotifyType::SetFocus, ui::NotifyType::TextChanged})
        edit->On(type, [edit] { MarkField(edit, false); });
    return edit;
}
