// A scrolling column of rows of which one is selected, under an optional header. UI thread.
#pragma once

#include "uikit/controls/Button.h"
#include "uikit/layouts/Layouts.h"

namespace ui {

class UIKIT_API CListHeaderUI : public CHorizontalLayoutUI {
public:
    std::string_view GetKind() const override { return "ListHeader"; }
};

// Sends HeaderClick in place of Click.
class UIKIT_API CListHeaderItemUI : public CButtonUI {
public:
    CListHeaderItemUI();
    std::string_view GetKind() const override { return "ListHeaderItem"; }
    bool Activate() override;
};

// Any control can be a row; those below select themselves when pressed. The header is not among the items.
class UIKIT_API CListUI : public CVerticalLayoutUI {
public:
    CListUI();
    std::string_view GetKind() const override { return "List"; }
    bool AddFromLayout(std::unique_ptr<CControlUI> child) override;

    // Null when the list has none.
    CListHeaderUI* GetHeader() const { return static_cast<CListHeaderUI*>(GetPinned()); }
    // -1 and null when no row is selected.
    int GetCurSel() const { return GetItemIndex(m_selected); }
    CControlUI* GetSelectedItem() const { return m_selected; }
    // Brings the row into view and sends ItemSelect when the selection changes. -1 clears it, quietly.
    bool SelectItem(int index);
    bool SelectItemQuietly(int index);

protected:
    void DoEvent(const TEventUI& event) override;
    void OnChildRemoved(CControlUI& child, int index) override;

private:
    CControlUI* m_selected = nullptr;
};

// What rows share: a press selects the row in its list, and a release over it sends ItemClick.
class UIKIT_API IListItemUI {
public:
    // The place in its parent; -1 without one.
    int GetIndex() const;
    // Null when the parent is no list.
    CListUI* GetOwner() const;
    void Select();

protected:
    explicit IListItemUI(CControlUI& row) : m_row(row) {}
    ~IListItemUI() = default;
    void HandleRowEvent(const TEventUI& event);

private:
    CControlUI& m_row;
    bool m_pressed = false;
};

class UIKIT_API CListLabelElementUI : public CLabelUI, public IListItemUI {
public:
    CListLabelElementUI() : IListItemUI(static_cast<CControlUI&>(*this)) {}
    std::string_view GetKind() const override { return "ListLabelElement"; }
    void* GetInterface(std::string_view name) override;

protected:
    void DoEvent(const TEventUI& event) override;
};

class UIKIT_API CListContainerElementUI : public CHorizontalLayoutUI, public IListItemUI {
public:
    CListContainerElementUI() : IListItemUI(static_cast<CControlUI&>(*this)) {}
    std::string_view GetKind() const override { return "ListContainerElement"; }
    void* GetInterface(std::string_view name) override;

protected:
    void DoEvent(const TEventUI& event) override;
};

} // namespace ui
