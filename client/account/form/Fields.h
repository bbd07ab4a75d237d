// How the account forms check their fields and point at the one that is wrong. UI thread.
#pragma once

#include "account/form/InputRules.h"
#include "uikit/UiKit.h"

struct FieldCheck {
    ui::CControlUI* field;
    const char* tip;
    TextRule holds = IsFilled;
};

// Refuses the first field whose text breaks its rule; true when there is none.
bool CheckFields(std::initializer_list<FieldCheck> checks);

// Marks the field and shows the tip below it.
void RefuseField(ui::CControlUI* field, std::string tip);
void MarkField(ui::CControlUI* field, bool refused = true);
// Empty and unmarked.
void ClearField(ui::CControlUI* field);

// The edit of that name inside `scope`. It takes only text that `accepts` does, and loses its mark when the user
// turns to it.
ui::CEditUI* BindField(ui::CControlUI& scope, std::string_view name, TextRule accepts = nullptr);
