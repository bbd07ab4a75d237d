/*
 * Runs one window's control tree by collecting changes and handling them together. Requests for
 * layout or other work set flags and post a single message, on which DoWork lays out, announces
 * the window, refreshes the hover and paints a layered window; WM_PAINT and WM_SIZE lay out at
 * once. Mouse, keyboard and focus go to the input router, pixels to the back buffer. Open must
 * come before SetRoot, and Close cuts the window off before the tree is retired. Removed controls
 * wait in a shared graveyard, since a handler may remove the very control that is running.
 */
#include "uikit/window/PaintManager.h"

#include "uikit/controls/NativeEdit.h"
#include "uikit/layouts/Container.h"
#include "uikit/window/BackBuffer.h"
#include "uikit/window/InputRouter.h"

namespace ui {
namespace {

constexpr UINT kWorkMessage = WM_APP + 1;
// A layout may set off another, as when a control reacts to its new size; this many in a row are a loop.
constexpr int kMaxLayoutPasses = 4;

} // namespace

// Timer ids count up from the tooltip's: the first StartTimer takes 0x7FFF0001, so it cannot clash
// with the tooltip's own.
CPaintManagerUI::CPaintManagerUI(CControlUI::NotifyHandler notify)
    : m_notify(std::move(notify)),
      m_backBuffer(std::make_unique<BackBuffer>(*this)),
      m_input(std::make_unique<InputRouter>(*this)),
      m_lastTimer(InputRouter::kToolTipTimer) {}

CPaintManagerUI::~CPaintManagerUI() {
    Close();
    RetireRoot();
}

void CPaintManagerUI::Open(HWND window, bool layered) {
    RetireRoot();
    m_window = window;
    m_dpi = CDPI::OfWindow(window);
    m_backBuffer->Open(layered);
}

void CPaintManagerUI::SetRoot(std::unique_ptr<CControlUI> root) {
    m_root = std::move(root);
    m_root->Attach(*this);
    RequestLayout();
    UpdateLayout();
}

void CPaintManagerUI::AnnounceWindowInit() {
    m_announcesInit = true;
    RequestWork();
}

void CPaintManagerUI::Close() {
    // Cleared first, so that Deliver, Invalidate and RequestWork do nothing while the rest is torn
    // down.
    m_window = nullptr;
    m_workPosted = m_announcesInit = false;
    m_timers.clear();
    if (m_root)
        m_input->Forget(*m_root);
}

void CPaintManagerUI::RetireRoot() {
    if (!m_root)
        return;
    m_root->Detach();
    m_root->EndLifetimes();
    m_graveyard->push_back(std::move(m_root));
}

// A count above one means that a caller up the stack still holds the removed controls through
// HoldRemoved; they are then left for a later call.
void CPaintManagerUI::DestroyRemoved() {
    // Moved out first: a destructor may remove more.
    if (m_graveyard.use_count() == 1 && !m_graveyard->empty())
        const Graveyard removed = std::move(*m_graveyard);
}

CControlUI* CPaintManagerUI::FindControl(POINT point) const {
    return m_root ? m_root->HitTest(point) : nullptr;
}

bool CPaintManagerUI::IsInteractiveAt(POINT point) const {
    const CControlUI* control = FindControl(point);
    while (control && !control->IsInteractive())
        control = control->GetParent();
    return control != nullptr;
}

bool CPaintManagerUI::IsLayered() const {
    return m_backBuffer->IsLayered();
}

void CPaintManagerUI::SetDPI(CDPI dpi) {
    if (std::exchange(m_dpi, dpi) == dpi || !m_root)
        return;
    m_root->FindIf([](CControlUI& control) {
        control.m_layoutDirty = true;
        return false;
    });
    RequestLayout();
    Invalidate();
}

SIZE CPaintManagerUI::MeasureText(std::string_view text, int font, int maxWidth) const {
    return Fonts(m_dpi).Measure(text, font, maxWidth);
}

POINT CPaintManagerUI::GetMousePos() const {
    return m_input->MousePos();
}
CControlUI* CPaintManagerUI::GetFocus() const {
    return m_input->Focus();
}
void CPaintManagerUI::SetFocus(CControlUI* control) {
    m_input->SetFocus(control);
}
bool CPaintManagerUI::IsFocusVisible() const {
    return m_input->IsFocusVisible();
}
void CPaintManagerUI::OnNativeFocusLost(HWND to) {
    m_input->OnFocusLost(to);
}
CControlUI* CPaintManagerUI::Forget(const CControlUI& control) {
    return m_input->Forget(control);
}

void CPaintManagerUI::Deliver(const TNotifyUI& notification) {
    if (m_window)
        m_notify(notification);
}

void CPaintManagerUI::Invalidate() {
    RECT client{};
    if (m_window && GetClientRect(m_window, &client))
        Invalidate(client);
}

void CPaintManagerUI::Invalidate(const RECT& rect) {
    if (m_window)
        m_backBuffer->Invalidate(rect);
}

void CPaintManagerUI::RequestWork() {
    // Many requests share one message; a failed post leaves the flag false, so the next request
    // tries again.
    if (m_window && !m_workPosted)
        m_workPosted = PostMessageW(m_window, kWorkMessage, 0, 0);
}

void CPaintManagerUI::RequestLayout() {
    m_layoutPending = true;
    RequestWork();
}

void CPaintManagerUI::UpdateLayout() {
    RECT client{};
    if (!m_layoutPending || m_inLayout || !m_root || IsIconic(m_window) || !GetClientRect(m_window, &client))
        return;
    const auto hold = HoldRemoved();
    m_inLayout = true;
    // The flag is cleared before SetPos, so a request made during a pass starts another. After the
    // fourth pass the flag is not read again, and a request from that pass waits for the next
    // UpdateLayout.
    for (int pass = 0; pass < kMaxLayoutPasses && std::exchange(m_layoutPending, false); ++pass)
        m_root->SetPos(client);
    m_inLayout = false;
    // Goes through a copy, as a watcher may change the set; the hold above keeps a control removed
    // meanwhile valid for the check of its manager.
    for (CControlUI* watcher : std::set(m_layoutWatchers)) {
        if (watcher->GetManager())
            watcher->OnLayoutDone();
    }
    if (CControlUI* focus = GetFocus(); focus && !focus->m_watchesLayout)
        focus->OnLayoutDone();
}

void CPaintManagerUI::PaintNow() {
    if (!m_window)
        return;
    UpdateLayout();
    if (IsLayered())
        m_backBuffer->PaintLayered();
    else
        UpdateWindow(m_window);
}

void CPaintManagerUI::DoWork() {
    // Steps below may run handlers that destroy this manager; the token tells, without touching a
    // member, whether it still exists. The posted flag is cleared before the work, so that
    // requests made during it post a new message.
    const base::LifetimeToken self = m_lifetime.Token();
    m_workPosted = false;
    UpdateLayout();
    if (std::exchange(m_announcesInit, false))
        m_root->SendNotify(NotifyType::WindowInit);
    if (self.Alive())
        m_input->RefreshHover();
    if (self.Alive() && m_window && IsLayered())
        PaintNow();
    if (self.Alive() && m_frameWork)
        m_frameWork();
}

void CPaintManagerUI::StartTimer(CControlUI& control, UINT id, UINT milliseconds) {
    StopTimer(control, id);
    if (m_window && SetTimer(m_window, ++m_lastTimer, milliseconds, nullptr))
        m_timers[m_lastTimer] = {&control, id};
}

// A WM_TIMER already queued can still arrive after KillTimer; HandleOwnMessage finds no entry for
// it and drops it, and as each start takes a new id, it cannot reach a newer timer.
void CPaintManagerUI::StopTimer(CControlUI& control, UINT id) {
    std::erase_if(m_timers, [&](const auto& timer) {
        if (timer.second != TimerKey(&control, id))
            return false;
        KillTimer(m_window, timer.first);
        return true;
    });
}

bool CPaintManagerUI::IsOwnMessage(UINT message, WPARAM wParam) {
    return message == kWorkMessage ||
           (message == WM_TIMER && wParam >= InputRouter::kToolTipTimer && wParam <= UINT_MAX);
}

void CPaintManagerUI::HandleOwnMessage(UINT message, WPARAM wParam) {
    if (message == kWorkMessage)
        DoWork();
    else if (wParam == InputRouter::kToolTipTimer)
        m_input->ShowToolTip();
    else if (const auto timer = m_timers.find(wParam); timer != m_timers.end())
        timer->second.first->Event({.type = EventType::Timer, .timerId = timer->second.second});
}

std::optional<LRESULT> CPaintManagerUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_window)
        return std::nullopt;
    switch (message) {
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT:
        UpdateLayout();
        m_backBuffer->Paint();
        return 0;
    case WM_SIZE:
        // UpdateLayout returns unless a layout is pending, so a mere change of size must request
        // one.
        RequestLayout();
        UpdateLayout();
        Invalidate();
        break;
    case WM_WINDOWPOSCHANGED:
        if (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW)
            RequestWork();
        break;
    default:
        break;
    }
    // Cases that break come here too: native edits get the message first, then the input router.
    const std::optional<LRESULT> reflected = NativeEdit::Reflect(message, wParam, lParam);
    return reflected ? reflected : m_input->HandleMessage(message, wParam, lParam);
}

} // namespace ui
