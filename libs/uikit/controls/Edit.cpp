#include "uikit/controls/Edit.h"

#include "base/Encoding.h"
#include "uikit/controls/NativeEdit.h"
#include "uikit/window/PaintManager.h"

namespace ui {
namespace {

constexpr int kScrollBarRoom = 6;
constexpr int kLinesPerNotch = 3;

} // namespace

CEditUI::CEditUI() {
    SetTabStop(true);
    SetCursor(Cursor::IBeam);
}

CEditUI::~CEditUI() = default;

bool CEditUI::SetAttribute(std::string_view name, std::string_view value) {
    using Self = CEditUI;
    static constexpr Attribute<Self> kAttributes[] = {
        {"tipvalue", Set<&Self::m_tip>},
        {"tipvaluecolor", Set<&Self::m_tipColor>},
        {"password", Set<&Self::m_password>},
        {"numberonly", Set<&Self::m_digitsOnly>},
        {"maxchar", Set<&Self::m_maxChars>},
        {"readonly", Set<&Self::m_readOnly>},
        {"autoselall", Set<&Self::m_selectsAllOnFocus>},
    };
    if (!Apply(kAttributes, *this, name, value))
        return CLabelUI::SetAttribute(name, value);
    ApplyOptions();
    return true;
}

void CEditUI::SetText(std::string_view text) {
    if (text == GetText())
        return;
    CLabelUI::SetText(text);
    if (m_native)
        m_native->SetText(GetText());
    if (IsFocused())
        MoveCaretToEnd();
}

void CEditUI::SetSel(int start, int end) {
    if (!m_native || !IsFocused()) {
        m_pendingSelection = {start, end};
        return;
    }
    const int length = m_native->Ask(WM_GETTEXTLENGTH);
    m_native->Send(EM_SETSEL, std::min(start, length), std::min(end, length));
    m_native->Send(EM_SCROLLCARET);
    OnNativeInput();
}

void CEditUI::ApplyOptions() {
    Invalidate();
    if (!m_native)
        return;
    m_native->Send(EM_SETREADONLY, m_readOnly);
    m_native->Send(EM_SETLIMITTEXT, m_maxChars);
    if (!IsMultiLine())
        m_native->Send(EM_SETPASSWORDCHAR, m_password ? kPasswordCharacter : 0);
    const LONG style = GetWindowLongW(m_native->Window(), GWL_STYLE);
    SetWindowLongW(m_native->Window(), GWL_STYLE, m_digitsOnly ? style | ES_NUMBER : style & ~ES_NUMBER);
}

bool CEditUI::IsInLayeredWindow() const {
    return GetManager() && GetManager()->IsLayered();
}
HWND CEditUI::GetNativeWindow() const {
    return m_native ? m_native->Window() : nullptr;
}

// Its baseline lies where a label's would, so that the text does not jump when the focus comes.
RECT CEditUI::NativeRect() const {
    const Fonts fonts(GetDPI());
    const RECT room = TextRect();
    const int lineTop = room.top + AlignedOffset(CurrentTextStyle().valign, Height(room), fonts.LineHeight(GetFont()));
    return RectAt(room.left, lineTop + fonts.Baseline(GetFont()) - fonts.NativeAscent(GetFont()), Width(room),
                  fonts.NativeLineHeight(GetFont()));
}

NativeEdit* CEditUI::Native() {
    if (!GetPaintWindow())
        return nullptr;
    const bool isNew = !m_native || GetAncestor(m_native->Window(), GA_PARENT) != GetPaintWindow();
    if (isNew) {
        constexpr DWORD kAlignments[] = {ES_LEFT, ES_CENTER, ES_RIGHT};
        const DWORD kind = IsMultiLine() ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN
                                         : ES_AUTOHSCROLL | (m_password ? ES_PASSWORD : 0);
        m_native =
            std::make_unique<NativeEdit>(*this, GetPaintWindow(), kind | kAlignments[static_cast<int>(GetAlign())]);
        ApplyOptions();
    }
    const RECT insideBorder = Deflate(GetPos(), Margins(GetDPI().ScaleLine(1)));
    m_native->Place(NativeRect(), IsInLayeredWindow() ? RECT{} : Intersect(GetVisibleRect(), insideBorder),
                    Fonts(GetDPI()).Handle(GetFont()));
    if (isNew)
        m_native->SetText(GetText());
    return m_native.get();
}

void CEditUI::OnLayoutDone() {
    Native();
}

void CEditUI::OnDetach() {
    if (m_native)
        ShowWindow(m_native->Window(), SW_HIDE);
}

void CEditUI::BeginTyping() {
    if (!Native())
        return;
    ShowWindow(m_native->Window(), SW_SHOWNA);
    if (const auto selection = std::exchange(m_pendingSelection, {}))
        SetSel(selection->first, selection->second);
    else if (IsMultiLine())
        return;
    else if (m_selectsAllOnFocus || GetManager()->IsFocusVisible())
        SetSelAll();
    else
        MoveCaretToEnd();
}

void CEditUI::TakeNativeText() {
    std::string text = m_native->Text();
    // Pasting gets past the native control's own filter.
    if (m_digitsOnly && std::erase_if(text, [](char c) { return c < '0' || c > '9'; }) > 0) {
        m_native->SetText(text);
        MoveCaretToEnd();
    }
    if (text == GetText())
        return;
    if (m_accepts && !m_accepts(text)) {
        const int afterCaret = m_native->Ask(WM_GETTEXTLENGTH) - HIWORD(m_native->Ask(EM_GETSEL));
        m_native->SetText(GetText());
        const int caret = std::max(0, m_native->Ask(WM_GETTEXTLENGTH) - afterCaret);
        SetSel(caret, caret);
        return SendNotify(NotifyType::TextChanged);
    }
    if (text.empty() != GetText().empty())
        InvalidateRect(m_native->Window(), nullptr, TRUE);
    CLabelUI::SetText(text);
    SendNotify(NotifyType::TextChanged);
}

void CEditUI::OnNativeInput() {
    if (IsInLayeredWindow())
        Invalidate();
}

void CEditUI::DoEvent(const TEventUI& event) {
    if (event.IsPress() && IsEnabled()) {
        if (IsFocused() && !m_selectsAllOnFocus && Native())
            m_native->Press(event.point, event.type == EventType::DblClick);
        return SendNotify(event.type == EventType::DblClick ? NotifyType::DbClick : NotifyType::LeftButtonDown);
    }
    if (event.type == EventType::ButtonUp && IsEnabled())
        return;
    if (event.type == EventType::SetFocus)
        BeginTyping();
    else if (event.type == EventType::KillFocus)
        OnDetach();
    CLabelUI::DoEvent(event);
}

StateFlags CEditUI::GetStateFlags() const {
    StateFlags flags = CLabelUI::GetStateFlags();
    flags.focused = IsFocused() && !m_readOnly;
    return flags;
}

void CEditUI::PaintText(Canvas& canvas) {
    TextStyle style = CurrentTextStyle();
    if (m_native && (IsMultiLine() || IsFocused()))
        m_native->Mirror(canvas, style, IsFocused());
    else if (m_password)
        canvas.DrawString(W2U(std::wstring(U2W(GetText()).size(), kPasswordCharacter)), TextRect(), style);
    else
        CLabelUI::PaintText(canvas);
    if (GetText().empty()) {
        style.color = m_tipColor;
        canvas.DrawString(m_tip, TextRect(), style);
    }
}

CRichEditUI::CRichEditUI() {
    SetWordBreak(true);
    SetVAlign(Align::Start);
}

bool CRichEditUI::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "scrollbarcolor")
        return Set<&ScrollBar::SetColor>(m_bar, value);
    return name == "wantreturn" ? ParseValue(value, m_takesReturn) : CEditUI::SetAttribute(name, value);
}

void CRichEditUI::SetText(std::string_view text) {
    std::string lines(text);
    std::erase(lines, '\r');
    CEditUI::SetText(lines);
}

void CRichEditUI::SetScrollPos(SIZE position) {
    if (GetManager())
        GetManager()->UpdateLayout();
    const NativeEdit* native = Native();
    if (!native)
        return;
    FollowNativeScroll();
    const int line = (std::clamp<int>(position.cy, 0, m_bar.Range()) + LineHeight() / 2) / LineHeight();
    native->Send(EM_LINESCROLL, 0, line - native->Ask(EM_GETFIRSTVISIBLELINE));
    OnNativeInput();
}

RECT CRichEditUI::ReservedMargins() const {
    return {0, 0, Scale(kScrollBarRoom), 0};
}

RECT CRichEditUI::NativeRect() const {
    const RECT room = TextRect();
    const int height = std::max(Height(room) / LineHeight(), 1) * LineHeight();
    return AlignedIn(room, {Width(room), height}, Align::Start, CurrentTextStyle().valign);
}

int CRichEditUI::ContentHeight(int width) const {
    const Fonts fonts(GetDPI());
    const RECT margins = TextMargins();
    const int lines =
        fonts.Measure(GetText(), GetFont(), width - margins.left - margins.right).cy / fonts.LineHeight(GetFont());
    return margins.top + margins.bottom + std::max(lines, 1) * LineHeight();
}

void CRichEditUI::FollowNativeScroll() {
    if (const NativeEdit* native = Native()) {
        m_bar.SetExtent(Height(NativeRect()), native->Ask(EM_GETLINECOUNT) * LineHeight());
        m_bar.SetPosition(native->Ask(EM_GETFIRSTVISIBLELINE) * LineHeight());
    }
}

void CRichEditUI::OnNativeInput() {
    CEditUI::OnNativeInput();
    const int former = m_bar.Position();
    FollowNativeScroll();
    if (m_bar.Position() != former)
        Invalidate();
}

void CRichEditUI::DoEvent(const TEventUI& event) {
    if (event.type == EventType::ScrollWheel && m_bar.Range() > 0)
        return SetScrollPos(
            {0, m_bar.Position() - MulDiv(event.wheelDelta, kLinesPerNotch * LineHeight(), WHEEL_DELTA)});
    const bool wasActive = m_bar.IsActive();
    const std::optional<int> position = m_bar.HandleMouse(event, GetPos(), GetDPI());
    if (m_bar.IsActive() != wasActive)
        Invalidate();
    if (position)
        SetScrollPos({0, *position});
    else
        CEditUI::DoEvent(event);
}

Cursor CRichEditUI::CursorAt(POINT point) const {
    return m_bar.IsActive() ? Cursor::Arrow : CEditUI::CursorAt(point);
}

// The native control breaks the lines even while it is hidden, so that they stay the same when typing begins.
void CRichEditUI::PaintContent(Canvas& canvas) {
    FollowNativeScroll();
    CEditUI::PaintContent(canvas);
    m_bar.Paint(canvas, GetPos());
}

} // namespace ui
