// A column header that sorts: each click turns the order round, and an arrow shows it. UI thread.
#pragma once

#include "uikit/UiKit.h"

class CListHeaderItemExUI : public ui::CListHeaderItemUI {
public:
    CListHeaderItemExUI() { ShowOrder(std::nullopt); }

    // Turns the order before it sends HeaderClick.
    bool Activate() override {
        if (IsEnabled())
            ShowOrder(!m_descending);
        return CListHeaderItemUI::Activate();
    }

    bool IsDescending() const { return m_descending; }
    // Nothing: the list is not sorted by this column, and the next click sorts it upwards.
    void ShowOrder(std::optional<bool> descending) {
        m_descending = descending.value_or(true);
        SetIcon(!descending   ? "TreeList/sort.png"
                : *descending ? "MainUI/img/ico-sort-down.png"
                              : "MainUI/img/ico-sort-up.png");
    }

private:
    bool m_descending = true;
};
