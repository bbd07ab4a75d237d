// Owns child controls, places them (here: on top of each other) and scrolls them. UI thread.
//
// Only children in view are given a position, painted and hit.
#pragma once

#include <span>

#include "uikit/controls/Control.h"
#include "uikit/layouts/ScrollBar.h"

namespace ui {

class UIKIT_API CContainerUI : public CControlUI {
public:
    std::string_view GetKind() const override { return "Container"; }
    bool SetAttribute(std::string_view name, std::string_view value) override;

    int GetCount() const { return static_cast<int>(m_children.size()); }
    // Null outside the range.
    CControlUI* GetItemAt(int index) const;
    // -1 for a control that is no child.
    int GetItemIndex(const CControlUI* child) const;
    void SetItemIndex(const CControlUI* child, int index);
    // The children that are a T, in order.
    template <class T = CControlUI>
    std::vector<T*> Items() const {
        std::vector<T*> items;
        for (const auto& child : m_children) {
            if (auto* item = dynamic_cast<T*>(child.get()))
                items.push_back(item);
        }
        return items;
    }

    template <class T>
    T* Add(std::unique_ptr<T> child) {
        return AddAt(std::move(child), GetCount());
    }
    template <class T>
    T* AddAt(std::unique_ptr<T> child, int index) {
        T* added = child.get();
        Insert(std::move(child), index);
        return added;
    }
    template <class T, class... Arguments>
    T* Emplace(Arguments&&... arguments) {
        return Add(Make<T>(std::forward<Arguments>(arguments)...));
    }
    // Builds a layout and adds its root. Throws LayoutError.
    CControlUI* AddLayout(std::string_view path);
    // The child is destroyed once no handler of its window is running, so it may remove itself.
    void Remove(const CControlUI* child) { RemoveAt(GetItemIndex(child)); }
    void RemoveAt(int index);
    void RemoveAll();
    // Takes a child out alive, to add it elsewhere.
    std::unique_ptr<CControlUI> Take(const CControlUI* child);

    const RECT& GetInset() const { return m_inset; }
    void SetInset(const RECT& inset);
    int GetChildPadding() const { return m_childPadding; }
    void SetChildPadding(int padding);
    void SetMouseChildEnabled(bool enabled) { m_mouseChildEnabled = enabled; }
    // The place without the inset, in device pixels.
    RECT GetClientPos() const;

    // Positions and ranges are device pixels, and up to date: these calls finish a pending layout.
    void EnableScrollBar(bool vertical, bool horizontal = false);
    SIZE GetScrollPos();
    SIZE GetScrollRange();
    void SetScrollPos(SIZE position);
    void HomeUp() { SetScrollPos({}); }
    // There is something to scroll, and it has been scrolled all the way down.
    bool IsScrolledToEnd();
    // Scrolls just enough to show a child.
    void EnsureVisible(const CControlUI* child);
    // Unscaled pixels for one notch of the wheel.
    void SetScrollStepSize(int step) { m_scrollStep = step; }

    void ForEachChild(const std::function<void(CControlUI&)>& visit) const override;
    // The same for the children that the last layout placed in view.
    void ForEachChildInView(const std::function<void(CControlUI&)>& visit) const;
    CControlUI* HitTest(POINT point) override;
    void SetPos(const RECT& rect) override;
    bool Covers(const RECT& area) const override;
    bool AddFromLayout(std::unique_ptr<CControlUI> child) override;

protected:
    // The space to arrange children in, in device pixels. On an axis that fits, children get at least their content.
    struct Room {
        int width = 0;
        int height = 0;
        bool fitsWidth = false;
        bool fitsHeight = false;
    };
    using Children = std::span<CControlUI* const>;

    // A rectangle for each visible child that does not float, from the top left of the room.
    virtual std::vector<RECT> Arrange(Children children, const Room& room) const;
    virtual void OnChildAdded(CControlUI& /*child*/) {}
    // The child has already left the list, from that index.
    virtual void OnChildRemoved(CControlUI& /*child*/, int /*index*/) {}
    // After the children.
    virtual void DoPostPaint(Canvas& /*canvas*/) {}

    void DoEvent(const TEventUI& event) override;
    void DoPaint(Canvas& canvas) override;
    void PaintBackground(Canvas& canvas) override;
    void PaintContent(Canvas& canvas) override;
    int ContentWidth() const override;
    int ContentHeight(int width) const override;
    Cursor CursorAt(POINT point) const override;

    Align GetChildAlign() const { return m_childAlign; }
    Align GetChildVAlign() const { return m_childVAlign; }
    // One child's length when it has the room to itself.
    static int LengthIn(const Claim& claim, int room);
    // A child placed alone in a cell, with its padding and the child alignment.
    RECT PlaceInCell(const CControlUI& child, const RECT& cell, const Room& room) const;
    // A child that stays on top while the others scroll; it is not among the items.
    CControlUI* GetPinned() const { return m_pinned.get(); }
    void SetPinned(std::unique_ptr<CControlUI> control);

private:
    friend class CControlUI;

    struct Slot {
        CControlUI* control;
        RECT rect; // from the top left of the content or, for a floating child, of the container
        bool floats;
    };

    void Insert(std::unique_ptr<CControlUI> child, int index);
    void Adopt(CControlUI& child);
    // Returns the press that the child held, or one in it, for a CaptureLost once it is out.
    CControlUI* Disown(CControlUI& child);
    void EndPress(CControlUI* pressed) const;
    void Bury(std::unique_ptr<CControlUI> child);
    std::vector<CControlUI*> FlowChildren() const;
    SIZE ExtentOf(Children children, const std::vector<RECT>& rects) const;
    RECT FloatRect(const CControlUI& child) const;
    int PinnedHeight(int width) const;
    RECT Viewport() const { return {GetPos().left, GetPos().top + m_pinnedHeight, GetPos().right, GetPos().bottom}; }
    RECT ClipOf(const CControlUI& child) const;
    bool ChildCovers(const RECT& area) const;
    bool FollowsContent() const;
    void Rearrange();
    void PlaceChildren();
    void FinishLayout() const;
    bool HandleScrollBars(const TEventUI& event);
    bool HandleWheel(int delta);

    std::vector<std::unique_ptr<CControlUI>> m_children;
    std::unique_ptr<CControlUI> m_pinned;
    int m_pinnedHeight = 0;
    bool m_fitsHeight = false;
    std::vector<Slot> m_slots;
    std::vector<CControlUI*> m_inView;

    RECT m_inset{};
    int m_childPadding = 0;
    Align m_childAlign = Align::Start;
    Align m_childVAlign = Align::Start;
    bool m_mouseChildEnabled = true;
    bool m_clipsToRound = false;
    bool m_scrollsDown = false;
    bool m_scrollsAcross = false;
    int m_scrollStep = 72;
    ScrollBar m_verticalBar{true};
    ScrollBar m_horizontalBar{false};
};

} // namespace ui
