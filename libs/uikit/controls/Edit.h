// Text fields of one line and of several. A native edit control does the typing. UI thread.
//
// SetText sends no TextChanged. Lines end in "\n". Selections count UTF-16 units.
#pragma once

#include "uikit/controls/Label.h"
#include "uikit/layouts/ScrollBar.h"

namespace ui {

class NativeEdit;

class UIKIT_API CEditUI : public CLabelUI {
public:
    static constexpr wchar_t kPasswordCharacter = L'●';

    CEditUI();
    ~CEditUI() override;
    std::string_view GetKind() const override { return "Edit"; }
    bool SetAttribute(std::string_view name, std::string_view value) override;
    // While it has the focus, the caret goes to the end.
    void SetText(std::string_view text) override;
    std::string GetShownText() const override { return m_password ? std::string() : GetText(); }

    // The cue that shows while it is empty.
    const std::string& GetTipValue() const { return m_tip; }
    void SetTipValue(std::string_view cue) { SetOption(m_tip, std::string(cue)); }
    bool IsPasswordMode() const { return m_password; }
    void SetPasswordMode(bool password) { SetOption(m_password, password); }
    bool IsReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { SetOption(m_readOnly, readOnly); }
    void SetNumberOnly(bool digitsOnly) { SetOption(m_digitsOnly, digitsOnly); }
    // Limits typing only. 0: no limit.
    void SetMaxChar(int count) { SetOption(m_maxChars, count); }

    // A change by the user that the filter refuses is undone before TextChanged is sent.
    void SetFilter(std::function<bool(std::string_view)> accepts) { m_accepts = std::move(accepts); }

    // Lasts until the edit next takes the focus, and is kept then.
    void SetSel(int start, int end);
    void SetSelAll() { SetSel(0, INT_MAX); }
    void MoveCaretToEnd() { SetSel(INT_MAX, INT_MAX); }

protected:
    void DoEvent(const TEventUI& event) override;
    void PaintText(Canvas& canvas) override;
    StateFlags GetStateFlags() const override;
    bool IsField() const override { return true; }
    HWND GetNativeWindow() const override;
    void OnLayoutDone() override;
    void OnDetach() override;

    virtual bool IsMultiLine() const { return false; }
    virtual bool TakesReturn() const { return false; }
    virtual RECT NativeRect() const;
    // After a key or the mouse may have moved the caret, the selection or the view.
    virtual void OnNativeInput();
    // Made and placed on first use; null outside a window.
    NativeEdit* Native();

private:
    friend class NativeEdit;

    template <class T>
    void SetOption(T& field, T value) {
        field = std::move(value);
        ApplyOptions();
    }
    void ApplyOptions();
    void BeginTyping();
    void TakeNativeText();
    bool IsInLayeredWindow() const;

    std::unique_ptr<NativeEdit> m_native;
    std::function<bool(std::string_view)> m_accepts;
    std::string m_tip;
    Color m_tipColor = kFaintInk;
    bool m_password = false;
    bool m_readOnly = false;
    bool m_digitsOnly = false;
    bool m_selectsAllOnFocus = false;
    int m_maxChars = 0;
    std::optional<std::pair<int, int>> m_pendingSelection;
};

class UIKIT_API CRichEditUI : public CEditUI {
public:
    CRichEditUI();
    std::string_view GetKind() const override { return "RichEdit"; }
    bool SetAttribute(std::string_view name, std::string_view value) override;
    void SetText(std::string_view text) override;

    // In device pixels; it scrolls by whole lines.
    void SetScrollPos(SIZE position);

protected:
    void DoEvent(const TEventUI& event) override;
    void PaintContent(Canvas& canvas) override;
    int ContentHeight(int width) const override;
    RECT ReservedMargins() const override;
    Cursor CursorAt(POINT point) const override;
    bool IsMultiLine() const override { return true; }
    bool TakesReturn() const override { return m_takesReturn; }
    RECT NativeRect() const override;
    void OnNativeInput() override;

private:
    int LineHeight() const { return Fonts(GetDPI()).NativeLineHeight(GetFont()); }
    void FollowNativeScroll();

    ScrollBar m_bar{true};
    bool m_takesReturn = true;
};

} // namespace ui
