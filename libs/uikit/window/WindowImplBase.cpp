#include "uikit/window/WindowImplBase.h"

#include <windowsx.h>

#include "base/Json.h"
#include "base/Time.h"
#include "uikit/layouts/Container.h"
#include "uikit/probe/Probe.h"
#include "uikit/window/WindowFrame.h"

namespace ui {
namespace {

bool IsSizable(const WindowAttributes& attributes) {
    return !SameRect(attributes.sizeBox, {});
}

SIZE SizeOf(const RECT& rect) {
    return {Width(rect), Height(rect)};
}

} // namespace

WindowImplBase::WindowImplBase()
    : m_manager([this](const TNotifyUI& notification) { Notify(notification); }),
      m_frame(std::make_unique<WindowFrame>(m_manager)) {
    MarkStartTime();
}

WindowImplBase::~WindowImplBase() {
    // First, or an edit losing the focus would call handlers of the derived window, which is already gone.
    m_manager.Close();
    Abandon();
}

bool WindowImplBase::OnCreated(bool hasSize) {
    // A former window's scroller goes with its root, and whether this one is cut is settled anew.
    m_scrolled = nullptr;
    try {
        WindowLayout layout = BuildLayout();
        m_manager.Open(GetHWND(), layout.attributes.layered);
        m_frame->Open(layout.attributes);
        // What the layout asks for, since the window itself is kept to the work area.
        const SIZE asked = hasSize ? SizeOf(GetWindowRect()) : Scale(layout.attributes.size);
        if (!hasSize)
            ResizeClient(layout.attributes.size);
        m_manager.SetRoot(ScrolledIfLarge(std::move(layout.root), asked));
        InitWindow();
    } catch (const LayoutError&) {
        MarkXMLErrorEvent(false);
        m_frame->Close();
        m_manager.Close();
        return false;
    }
    m_manager.AnnounceWindowInit();
    return true;
}

LRESULT WindowImplBase::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    if (probe::HandleMessage(m_manager, message, wParam, lParam))
        return 0;
    const base::LifetimeToken object = ObjectToken();
    std::shared_ptr<Graveyard> hold = m_manager.HoldRemoved();
    LRESULT result = 0;
    if (CPaintManagerUI::IsOwnMessage(message, wParam))
        m_manager.HandleOwnMessage(message, wParam);
    else
        result = HandleMessage(message, wParam, lParam);
    hold.reset();
    if (!object.Alive())
        return result;
    if (message == WM_NCDESTROY) {
        m_frame->Close();
        m_manager.Close();
    }
    m_manager.DestroyRemoved();
    return result;
}

LRESULT WindowImplBase::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCHITTEST) {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(GetHWND(), &point);
        return OnNcHitTest(point);
    }
    const base::LifetimeToken object = ObjectToken();
    std::optional<LRESULT> result = m_manager.HandleMessage(message, wParam, lParam);
    if (!result && object.Alive())
        result = m_frame->HandleMessage(message, wParam, lParam);
    return result || !object.Alive() ? result.value_or(0) : CWindowWnd::HandleMessage(message, wParam, lParam);
}

LRESULT WindowImplBase::OnNcHitTest(POINT point) {
    return m_frame->HitTest(point);
}

CControlUI& WindowImplBase::RequireRoot() const {
    if (!m_manager.GetRoot())
        FailLayout({GetSkinFile(), 0, "is searched before its window has been created"});
    return *m_manager.GetRoot();
}

const WindowAttributes& WindowImplBase::GetAttributes() const {
    return m_frame->Attributes();
}

void WindowImplBase::ResizeClient(SIZE size) {
    SizeWithin(Scale(size));
}

int WindowImplBase::FitHeightToContent() {
    const int width = Width(GetWindowRect());
    const Claim claim = (m_scrolled ? *m_scrolled : RequireRoot()).HeightClaim(width, true);
    const int needed = Distribute({&claim, 1}, 0).front();
    SizeWithin({width, needed});
    return needed;
}

RECT WindowImplBase::WorkArea() const {
    const HWND owner = GetWindow(GetHWND(), GW_OWNER);
    RECT over{};
    if (!IsWindowVisible(owner) || IsIconic(owner) || !::GetWindowRect(owner, &over))
        over = GetWindowRect();
    return WorkAreaAt(over);
}

void WindowImplBase::SizeWithin(SIZE size) {
    const RECT area = WorkArea();
    const SIZE shown{std::min<LONG>(size.cx, Width(area)), std::min<LONG>(size.cy, Height(area))};
    SetWindowPos(GetHWND(), nullptr, 0, 0, shown.cx, shown.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_scrolled) {
        m_scrolled->SetMinWidth(DivScale(size).cx);
        m_scrolled->SetMinHeight(DivScale(size).cy);
    }
}

// At a high scale on a small screen a window can be larger than the screen, and its lower controls out of reach.
// Its layout then lies in a container that scrolls both ways and keeps it at its own size. Which windows are cut is
// settled once, at their creation; later sizes only move that limit. A window that was not cut is still kept to the
// work area later, and its layout yields.
std::unique_ptr<CControlUI> WindowImplBase::ScrolledIfLarge(std::unique_ptr<CControlUI> root, SIZE size) {
    const RECT area = WorkArea();
    if (IsSizable(GetAttributes()) || (size.cx <= Width(area) && size.cy <= Height(area)))
        return root;
    auto scroller = std::make_unique<CContainerUI>();
    scroller->EnableScrollBar(size.cy > Height(area), size.cx > Width(area));
    m_scrolled = scroller->Add(std::move(root));
    SizeWithin(size);
    return std::unique_ptr<CControlUI>(std::move(scroller));
}

template <class T>
void WindowImplBase::SetFrameValue(T WindowAttributes::*field, const T& value) {
    WindowAttributes attributes = GetAttributes();
    attributes.*field = value;
    m_frame->Change(attributes);
}

void WindowImplBase::SetMinInfo(SIZE size) {
    SetFrameValue(&WindowAttributes::minSize, size);
}
void WindowImplBase::SetCaptionRect(const RECT& caption) {
    SetFrameValue(&WindowAttributes::caption, caption);
}
void WindowImplBase::SetSizeBox(const RECT& sizeBox) {
    SetFrameValue(&WindowAttributes::sizeBox, sizeBox);
}
void WindowImplBase::SetRoundCorner(int radius) {
    SetFrameValue(&WindowAttributes::roundCorner, radius);
}
void WindowImplBase::ShowShadow(bool show) {
    SetFrameValue(&WindowAttributes::shadow, show);
}
void WindowImplBase::SetOpacity(int opacity) {
    SetFrameValue(&WindowAttributes::opacity, opacity);
}

void WindowImplBase::MarkStartTime() {
    m_startTime = CommonUtil::GetTimeString();
}

void WindowImplBase::UpdateStartTime(std::string_view time) {
    if (!time.empty())
        m_startTime = time;
}

std::optional<std::string> WindowImplBase::GetViewJson(bool success, std::string_view errorMessage) const {
    if (GetWindowShowEventName().empty())
        return std::nullopt;
    Json::Value record;
    record["result"] = success ? 1 : 0;
    record["startTime"] = m_startTime;
    record["endTime"] = CommonUtil::GetTimeString();
    record["errMsg"] = std::string(errorMessage);
    return base::WriteJson(record);
}

void WindowImplBase::MarkTaskEndTime(bool success, std::string_view errorMessage) {
    if (const std::optional<std::string> json = GetViewJson(success, errorMessage))
        CPaintManagerUI::ReportViewShowResult(GetWindowShowEventName(), *json);
}

void WindowImplBase::MarkXMLErrorEvent(bool success) {
    if (!success)
        MarkTaskEndTime(false, GetSkinFile() + ", load error");
}

void WindowImplBase::ForceCloseWindow() {
    if (EnableForceClose())
        Close(0);
}

} // namespace ui
