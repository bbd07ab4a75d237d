#include "widgets/Toast.h"

#include "widgets/LayoutWindow.h"

namespace widgets {
namespace {

using std::chrono::milliseconds;

constexpr UINT_PTR kTimerId = 10080;
constexpr milliseconds kTick{100};
constexpr milliseconds kFadeTime{500};
constexpr int kWidestText = 240;
constexpr int kGapBelow = 5;
constexpr int kOpaque = 255;

class CToastWnd : public LayoutWindow {
public:
    explicit CToastWnd(Toast toast)
        : LayoutWindow(toast.owner, "MsgBox/ToastWnd.xml", toast.className, WS_POPUP,
                       WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE),
          m_toast(std::move(toast)),
          m_remaining(m_toast.duration) {}

private:
    // Topmost only with a topmost owner, as a tooltip: it stays up for seconds after the click that brought it.
    bool IsFleeting() const override { return true; }
    void InitWnd() override {
        auto* label = Find<ui::CLabelUI>("lab_content");
        label->SetText(m_toast.text);
        const int textWidth = DivScale<int>(GetManager().MeasureText(m_toast.text, label->GetFont()).cx) + 1;
        const RECT& padding = label->GetTextPadding();
        ResizeClient({std::min(textWidth, kWidestText) + padding.left + padding.right, 1});
        FitHeightToContent();
        SetTimer(GetHWND(), kTimerId, static_cast<UINT>(kTick.count()), nullptr);
    }

    void PlaceWnd() override {
        const RECT own = GetWindowRect();
        const SIZE size{ui::Width(own), ui::Height(own)};
        RECT around{};
        ::GetWindowRect(m_toast.owner, &around);
        RECT place = ui::CenteredIn(m_toast.below.value_or(around), size);
        if (m_toast.below)
            place = ui::RectAt(place.left, m_toast.below->bottom + Scale(kGapBelow), size.cx, size.cy);
        else if (m_toast.at)
            place = ui::RectAt(m_toast.at->x, m_toast.at->y, size.cx, size.cy);
        // A minimised window lies far off the screen, and its toast stays there with it.
        if (!IsIconic(m_toast.owner))
            place = ui::KeptInside(place, ui::WorkAreaAt(place));
        SetWindowPos(GetHWND(), nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    LRESULT OnNcHitTest(POINT) override { return HTTRANSPARENT; }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_TIMER || wParam != kTimerId)
            return LayoutWindow::HandleMessage(message, wParam, lParam);

        m_remaining -= kTick;
        if (m_remaining <= milliseconds::zero() || !IsWindowVisible(m_toast.owner))
            Close();
        else if (m_toast.fadesOut && m_remaining <= kFadeTime)
            SetOpacity(static_cast<int>(kOpaque * std::max(m_remaining - kTick, milliseconds::zero()) / kFadeTime));
        return 0;
    }

    const Toast m_toast;
    milliseconds m_remaining;
};

} // namespace

void ShowToast(Toast toast) {
    if (toast.text.empty() || !IsWindow(toast.owner))
        return;
    auto window = std::make_unique<CToastWnd>(std::move(toast));
    window->ShowWnd(true, false);
    ui::CWindowWnd::KeepUntilClosed(std::move(window));
}

} // namespace widgets
