// Shows one of its items and drops down a list to pick another. UI thread.
#pragma once

#include "uikit/controls/List.h"

namespace ui {

class DropList;

// An item gives its text, tag and user data; the open list is made of copies in the style `itemstyle`.
class UIKIT_API CComboUI : public CLabelUI {
public:
    CComboUI();
    ~CComboUI() override;
    std::string_view GetKind() const override { return "Combo"; }
    bool SetAttribute(std::string_view name, std::string_view value) override;
    bool AddFromLayout(std::unique_ptr<CControlUI> child) override;
    bool FinishFromLayout() override;
    // Opens or closes the list.
    bool Activate() override;

    CListLabelElementUI* AddItem(std::string_view text, INT_PTR tag = 0);
    int GetCount() const { return static_cast<int>(m_items.size()); }
    // Null outside the range.
    CListLabelElementUI* GetItemAt(int index) const;
    void RemoveAll();

    // -1 and null when nothing is selected.
    int GetCurSel() const { return m_selected; }
    CListLabelElementUI* GetSelectedItem() const { return GetItemAt(m_selected); }
    // Sends ItemSelect when the selection changes. -1 clears it, quietly.
    bool SelectItem(int index);
    bool SelectItemQuietly(int index);
    bool IsOpen() const;

protected:
    void DoEvent(const TEventUI& event) override;
    void PaintContent(Canvas& canvas) override;
    RECT ReservedMargins() const override;
    StateFlags GetStateFlags() const override;
    bool IsField() const override { return true; }
    void OnDetach() override { CloseList(); }

private:
    void OpenList();
    void CloseList();
    bool HandleKey(UINT key);

    std::vector<std::unique_ptr<CListLabelElementUI>> m_items;
    int m_selected = -1;
    int m_initialIndex = -1;
    std::string m_tip;
    Color m_tipColor = kFaintInk;
    Color m_arrowColor = 0xFF8F9195;
    int m_dropHeight = 240;
    std::string m_dropStyle;
    std::string m_itemStyle;
    std::unique_ptr<DropList> m_dropList;
};

} // namespace ui
