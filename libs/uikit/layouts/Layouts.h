// The containers that arrange their children: in a row, in a column, one at a time, and in a grid. UI thread.
#pragma once

#include "uikit/layouts/Container.h"

namespace ui {

class UIKIT_API CHorizontalLayoutUI : public CContainerUI {
public:
    std::string_view GetKind() const override { return "HorizontalLayout"; }

protected:
    std::vector<RECT> Arrange(Children children, const Room& room) const override;
};

class UIKIT_API CVerticalLayoutUI : public CContainerUI {
public:
    std::string_view GetKind() const override { return "VerticalLayout"; }

protected:
    std::vector<RECT> Arrange(Children children, const Room& room) const override;
};

// Shows one child: the first, until another is selected.
class UIKIT_API CTabLayoutUI : public CContainerUI {
public:
    std::string_view GetKind() const override { return "TabLayout"; }
    bool SetAttribute(std::string_view name, std::string_view value) override;
    bool FinishFromLayout() override;

    // -1 without children.
    int GetCurSel() const { return GetItemIndex(m_current); }
    // Sends TabSelect when the page changes. False when there is no such page.
    bool SelectItem(int index);
    bool SelectPage(const CControlUI* page) { return SelectItem(GetItemIndex(page)); }

protected:
    void OnChildAdded(CControlUI& child) override;
    void OnChildRemoved(CControlUI& child, int index) override;

private:
    CControlUI* m_current = nullptr;
    std::optional<int> m_initialIndex;
};

class UIKIT_API CTileLayoutUI : public CContainerUI {
public:
    std::string_view GetKind() const override { return "TileLayout"; }
    bool SetAttribute(std::string_view name, std::string_view value) override;

    // The size of a cell; 0 takes the tiles' own.
    void SetItemSize(SIZE size);
    // 0: as many as fit.
    void SetColumns(int columns);
    // How many there are at the present width.
    int GetColumns() const;

protected:
    std::vector<RECT> Arrange(Children children, const Room& room) const override;

private:
    int CellWidth(const CControlUI& first) const;
    int ColumnsFor(const CControlUI& first, int width) const;

    SIZE m_itemSize{};
    int m_columns = 0;
    std::optional<int> m_rowGap;
};

} // namespace ui
