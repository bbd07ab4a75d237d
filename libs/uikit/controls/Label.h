// Shows a text, with markup if asked, and an icon beside it. UI thread.
#pragma once

#include "uikit/controls/Control.h"

namespace ui {

struct TextStyle;

enum class IconSide { Left, Right, Top };

class UIKIT_API CLabelUI : public CControlUI {
public:
    std::string_view GetKind() const override { return "Label"; }
    bool SetAttribute(std::string_view name, std::string_view value) override;
    void SetText(std::string_view text) override;
    std::string GetShownText() const override;

    int GetFont() const { return m_font; }
    void SetFont(int font) { SetTextValue(m_font, font); }
    Align GetAlign() const { return m_align; }
    void SetAlign(Align align) { SetLookValue(m_align, align); }
    void SetVAlign(Align align) { SetLookValue(m_valign, align); }
    const RECT& GetTextPadding() const { return m_textPadding; }
    void SetTextPadding(const RECT& padding) { SetTextValue(m_textPadding, padding); }
    void SetWordBreak(bool wraps) { SetTextValue(m_wraps, wraps); }
    void SetShowHtml(bool readsMarkup) { SetTextValue(m_readsMarkup, readsMarkup); }
    void SetIcon(std::string_view image, State state = State::Normal);

    // Whether some of the text does not fit. A label without a tooltip then shows its text as one.
    bool IsTextCut() const;
    // The target of a link, by index or under a point; empty when there is none.
    std::string GetLinkContent(int index) const;
    std::string GetLinkContentAt(POINT point) const { return GetLinkContent(LinkAt(point)); }
    int LinkAt(POINT point) const;

protected:
    void PaintContent(Canvas& canvas) override;
    virtual void PaintText(Canvas& canvas);
    int ContentWidth() const override;
    int ContentHeight(int width) const override;
    // Device pixels that a subclass keeps beside the text for what it draws itself.
    virtual RECT ReservedMargins() const { return {}; }
    // A field's icon stays at its edge, whatever the text.
    virtual bool IsField() const { return false; }

    // Without padding, icon and reserved margins.
    RECT TextRect() const { return Deflate(GetPos(), TextMargins()); }
    RECT TextMargins() const;
    Color CurrentTextColor() const;
    TextStyle CurrentTextStyle() const;

private:
    struct CachedLayout {
        TextLimits limits;
        CDPI dpi;
        TextLayout layout;
    };

    template <class T>
    void SetTextValue(T& field, const T& value) {
        field = value;
        TextChanged();
    }
    void TextChanged();
    std::vector<TextRun> Runs() const;
    const TextLayout& LayoutFor(int width, int height) const;
    SIZE IconSize() const;
    int IconGap() const;
    void PaintIcon(Canvas& canvas, const StoredImage& icon) const;
    void DrawIcon(Canvas& canvas, const StoredImage& icon, const RECT& place) const;
    bool ShowsIconAlone() const;

    int m_font = kDefaultFont;
    Align m_align = Align::Start;
    Align m_valign = Align::Center;
    RECT m_textPadding{};
    bool m_wraps = false;
    bool m_ellipsis = true;
    bool m_readsMarkup = false;
    int m_maxLines = 0;
    int m_lineSpacing = 0;
    Color m_linkColor = kAccent;
    SIZE m_iconSize{16, 16};
    int m_iconGap = 6;
    IconSide m_iconSide = IconSide::Left;
    Color m_iconColor = 0;
    bool m_iconFollowsText = false;
    mutable std::vector<CachedLayout> m_layouts;
};

// A wrapping label with markup whose links can be clicked.
class UIKIT_API CTextUI : public CLabelUI {
public:
    CTextUI();
    std::string_view GetKind() const override { return "Text"; }

protected:
    void DoEvent(const TEventUI& event) override;
    Cursor CursorAt(POINT point) const override;

private:
    int m_pressedLink = -1;
};

} // namespace ui
