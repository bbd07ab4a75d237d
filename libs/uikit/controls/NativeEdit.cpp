/*
 * Runs a native edit window on behalf of a control and reports back what the user types. Procedure
 * stands before the native one: Handle filters keys and forwards the rest, and only when the
 * outermost message is done does the owner hear of changed text or input. The host has to pass its
 * messages to Reflect, which notes changes and supplies colours. A window property links the HWND
 * to its object.
 */
#include "uikit/controls/NativeEdit.h"

#include <numeric>

#include <windowsx.h>

#include "base/Encoding.h"
#include "base/Text.h"
#include "uikit/controls/Edit.h"
#include "uikit/window/PaintManager.h"

namespace ui {
namespace {

constexpr const wchar_t* kSelfProperty = L"Tessarune.NativeEdit";
constexpr WPARAM kControlA = 1;
constexpr Color kSelectionColor = 0x663390FF;

bool IsInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

} // namespace

NativeEdit::NativeEdit(CEditUI& owner, HWND host, DWORD style)
    : m_owner(owner),
      m_window(
          CreateWindowExW(0, L"EDIT", L"", WS_CHILD | style, 0, 0, 0, 0, host, nullptr, base::ThisModule(), nullptr)) {
    if (!m_window)
        return;
    // Set before the procedure is swapped, because Procedure finds its object by this property and
    // would otherwise hand messages to DefWindowProcW.
    SetPropW(m_window, kSelfProperty, this);
    // Subclassed by hand rather than through the common controls, whose library a viewer would otherwise load and
    // set up at start for this alone.
    m_native = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NativeEdit::Procedure)));
}

NativeEdit::~NativeEdit() {
    if (!m_window)
        return;
    // Unhooked first, so that the messages of destruction go to the native procedure and not
    // through a dying object.
    Unhook();
    DestroyWindow(m_window);
}

void NativeEdit::Unhook() {
    if (GetWindowLongPtrW(m_window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&NativeEdit::Procedure))
        SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_native));
    RemovePropW(m_window, kSelfProperty);
}

std::optional<LRESULT> NativeEdit::Reflect(UINT message, WPARAM wParam, LPARAM lParam) {
    // A read-only or disabled edit asks for its colours by WM_CTLCOLORSTATIC.
    if (message != WM_COMMAND && message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC)
        return std::nullopt;
    // Menus and accelerators send WM_COMMAND with a null lParam, which yields no object.
    auto* self = static_cast<NativeEdit*>(GetPropW(reinterpret_cast<HWND>(lParam), kSelfProperty));
    if (!self)
        return std::nullopt;
    if (message != WM_COMMAND)
        return reinterpret_cast<LRESULT>(self->PrepareColors(reinterpret_cast<HDC>(wParam)));
    self->m_changed |= HIWORD(wParam) == EN_CHANGE && !self->m_settingText;
    return 0;
}

LRESULT NativeEdit::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_window ? SendMessageW(m_window, message, wParam, lParam) : 0;
}

std::wstring NativeEdit::WideText() const {
    // The length may be an overestimate, so the text is cut to what was copied. The terminator
    // goes into the string's own last place, hence the + 1.
    std::wstring text(GetWindowTextLengthW(m_window), L'\0');
    text.resize(GetWindowTextW(m_window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

std::string NativeEdit::Text() const {
    return util::StringU::ReplaceAll(W2U(WideText()), "\r\n", "\n");
}

void NativeEdit::SetText(std::string_view text) {
    using util::StringU::ReplaceAll;
    m_settingText = true;
    // Existing pairs are reduced first; otherwise a\r\nb would become a\r\r\nb.
    SetWindowTextW(m_window, U2W(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\n", "\r\n")).c_str());
    m_settingText = false;
}

void NativeEdit::Place(const RECT& rect, const RECT& visible, HFONT font) {
    if (std::exchange(m_font, font) != font) {
        Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    }
    if (!SameRect(std::exchange(m_rect, rect), rect))
        MoveWindow(m_window, rect.left, rect.top, Width(rect), Height(rect), TRUE);
    // A window region counts from the window's own corner: with rect at (100, 50), 200 wide and 20
    // high, and its left 50 pixels out of view, part is {50, 0, 200, 20}.
    const RECT part = Offset(Intersect(visible, rect), -rect.left, -rect.top);
    // The system owns the region after SetWindowRgn, so it is not deleted here.
    if (!m_visible || !SameRect(*m_visible, part))
        SetWindowRgn(m_window, CreateRectRgnIndirect(&m_visible.emplace(part)), TRUE);
}

void NativeEdit::Press(POINT point, bool twice) const {
    // A press beside the edit is moved to the nearest pixel inside. The inner max keeps the bounds
    // in order when the width is 0.
    const int x = std::clamp<int>(point.x - m_rect.left, 0, std::max(Width(m_rect) - 1, 0));
    const int y = std::clamp<int>(point.y - m_rect.top, 0, std::max(Height(m_rect) - 1, 0));
    Send(twice ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}

void NativeEdit::Mirror(Canvas& canvas, const TextStyle& style, bool withSelection) const {
    std::wstring text = WideText();
    // One mask character for each real one, so the selection's indices still fit.
    if (m_owner.IsPasswordMode())
        text.assign(text.size(), CEditUI::kPasswordCharacter);
    DWORD from = 0;
    DWORD to = 0;
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    const Fonts fonts(canvas.GetDPI());
    const int height = fonts.NativeLineHeight(style.font);
    const Canvas::Clip clip(canvas, m_rect);

    // For a single-line edit that message would give a character index, not a line.
    int line = m_owner.IsMultiLine() ? Ask(EM_GETFIRSTVISIBLELINE) : 0;
    for (int y = m_rect.top; y < m_rect.bottom && line < Ask(EM_GETLINECOUNT); y += height, ++line) {
        // A failed EM_LINEINDEX gives -1, which becomes the largest size_t and is cut to the end,
        // so substr stays within the text.
        const size_t start = std::min<size_t>(Ask(EM_LINEINDEX, line), text.size());
        const std::wstring_view shown =
            std::wstring_view(text).substr(start, Ask(EM_LINELENGTH, static_cast<int>(start)));
        // An empty line has no character to ask about, so it is aligned like something one pixel
        // wide. GET_X_LPARAM keeps the sign of text scrolled off to the left.
        const int left = m_rect.left + (shown.empty() ? AlignedOffset(style.align, Width(m_rect), 1)
                                                      : GET_X_LPARAM(Send(EM_POSFROMCHAR, start)));
        // Indices are clamped to the line: for one of 5 characters from index 10, a selection of
        // 12 to 30 is painted from the third character to the end. When from equals to, only the
        // extra pixel remains and draws the caret.
        if (withSelection && from <= start + shown.size() && to >= start) {
            const std::vector<int> advances = fonts.Advances(style.font, shown);
            const auto edge = [&](size_t index) {
                const auto count = static_cast<ptrdiff_t>(std::clamp(index, start, start + shown.size()) - start);
                return std::reduce(advances.begin(), advances.begin() + count, left);
            };
            canvas.Fill({edge(from), y, edge(to) + 1, y + height}, from == to ? style.color : kSelectionColor);
        }
        canvas.DrawRun(shown, {left, y + fonts.NativeAscent(style.font)}, style.font, style.color);
    }
}

HBRUSH NativeEdit::PrepareColors(HDC dc) {
    const Color backdrop = m_owner.BackdropColor();
    if (std::exchange(m_brushColor, backdrop) != backdrop)
        m_brush.reset(CreateSolidBrush(ToColorRef(backdrop)));
    SetBkColor(dc, ToColorRef(backdrop));
    SetTextColor(dc, ToColorRef(m_owner.CurrentTextColor()));
    return m_brush.get();
}

void NativeEdit::PaintCue() {
    if (!m_owner.GetText().empty() || m_owner.GetTipValue().empty())
        return;
    constexpr UINT kAlignments[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    const UINT format = DT_NOPREFIX | kAlignments[static_cast<int>(m_owner.GetAlign())] |
                        (m_owner.IsMultiLine() ? DT_WORDBREAK : DT_SINGLELINE | DT_END_ELLIPSIS);
    // Drawing here goes past WM_PAINT's own DC and could leave traces of the caret, so it is
    // hidden; the inner block frees the DC before it returns.
    HideCaret(m_window);
    {
        const base::WindowDc dc(m_window);
        const base::ScopedSelect font(dc.get(), m_font);
        RECT rect{0, 0, Width(m_rect), Height(m_rect)};
        FillRect(dc.get(), &rect, PrepareColors(dc.get()));
        SetTextColor(dc.get(), ToColorRef(m_owner.m_tipColor));
        DrawTextW(dc.get(), U2W(m_owner.GetTipValue()).c_str(), -1, &rect, format);
    }
    ShowCaret(m_window);
}

LRESULT CALLBACK NativeEdit::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* found = static_cast<NativeEdit*>(GetPropW(window, kSelfProperty));
    if (!found)
        return DefWindowProcW(window, message, wParam, lParam);
    auto& self = *found;
    // A handler may remove the owner; the hold keeps it until self has been used for the last
    // time.
    const auto hold = self.m_owner.HoldRemoved();
    // A message can send others to the same window; those inner calls leave the reports to the
    // outermost one.
    const bool nested = std::exchange(self.m_handling, true);
    const LRESULT result = self.Handle(message, wParam, lParam);
    self.m_handling = nested;
    // Told only now: a handler that sets the text must not find the native control in the middle of its own change.
    if (!nested && std::exchange(self.m_changed, false))
        self.m_owner.TakeNativeText();
    if (!nested && IsInput(message))
        self.m_owner.OnNativeInput();
    return result;
}

LRESULT NativeEdit::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = m_window;
    if (IsHeld(message, wParam))
        return 0;
    if (HandleKey(message, wParam, lParam))
        return 0;
    if (message == WM_MOUSEWHEEL)
        return SendMessageW(GetParent(window), message, wParam, lParam);
    // Copied beforehand like window, since the last message must still reach the native procedure
    // after the unhooking below.
    const WNDPROC native = m_native;
    // Comes also when the host is destroyed first; with m_window null the destructor and Send then
    // do nothing.
    if (message == WM_NCDESTROY) {
        Unhook();
        m_window = nullptr;
    }
    const LRESULT result = CallWindowProcW(native, window, message, wParam, lParam);
    if (message == WM_PAINT)
        PaintCue();
    else if (message == WM_KILLFOCUS && m_owner.IsFocused())
        m_owner.GetManager()->OnNativeFocusLost(reinterpret_cast<HWND>(wParam));
    return result;
}

// Whatever would type, paste, or submit by Enter. The system keys and the key-ups still pass.
bool NativeEdit::IsHeld(UINT message, WPARAM key) const {
    const CPaintManagerUI* manager = m_owner.GetManager();
    if (!manager || !manager->IsTypingHeld())
        return false;
    switch (message) {
    case WM_KEYDOWN:
        return key != VK_ESCAPE;
    case WM_CHAR:
    case WM_DEADCHAR:
    case WM_UNICHAR:
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_CHAR:
    // The native menu offers Paste.
    case WM_CONTEXTMENU:
        return true;
    default:
        return false;
    }
}

bool NativeEdit::HandleKey(UINT message, WPARAM key, LPARAM lParam) {
    if (message != WM_KEYDOWN && message != WM_CHAR)
        return false;
    if (message == WM_CHAR && key == kControlA) {
        Send(EM_SETSEL, 0, -1);
        return true;
    }
    // The characters of these keys have the keys' numbers, and would make the native control beep.
    const bool submits = key == VK_RETURN && !m_owner.TakesReturn();
    if (!submits && key != VK_TAB && key != VK_ESCAPE)
        return false;
    // Only the key-down acts. The WM_CHAR that follows is swallowed, so Tab reaches the parent
    // once.
    if (message == WM_KEYDOWN && submits)
        m_owner.SendNotify(NotifyType::Return);
    else if (message == WM_KEYDOWN)
        SendMessageW(GetParent(m_window), message, key, lParam);
    return true;
}

} // namespace ui
