#include "uikit/window/Shadow.h"

#include <utility>
#include <vector>

#include "uikit/Dpi.h"
#include "uikit/render/RoundRect.h"
#include "uikit/render/Surface.h"

namespace ui {
namespace {

constexpr int kReach = 20;
constexpr int kDrop = 3;
constexpr float kDarkness = 0.26f;
constexpr Color kShadowColor = 0xFF1A1C29;
constexpr unsigned kHairlineAlpha = 0x1E;

// How much of a blurred edge's darkness is left `distance` pixels outside it.
float Falloff(float distance, float sigma) {
    return 0.5f * std::erfc(distance / (sigma * std::sqrt(2.0f)));
}

// A blurred rectangle is the product of one profile across and one down.
std::vector<float> Profile(int length, int from, int to, float sigma) {
    std::vector<float> profile(length);
    for (int i = 0; i < length; ++i)
        profile[i] = Falloff(static_cast<float>(std::max(from - i - 1, i - to)) + 0.5f, sigma);
    return profile;
}

RECT WholeScreen() {
    return RectAt(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                  GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

} // namespace

Shadow::Shadow(HWND owner) : m_owner(owner) {
    // A shadow floats with a topmost owner, and is otherwise stacked just beneath it.
    const DWORD topmost = GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOPMOST;
    Create(owner, "", WS_POPUP | WS_DISABLED,
           WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | topmost);
}

void Shadow::Follow(const ShadowLook& look) {
    RECT owner{};
    ::GetWindowRect(m_owner, &owner);
    const int reach = CDPI(look.dpi).Scale(kReach);
    const RECT outer = Deflate(owner, Margins(-reach));
    const RECT former = std::exchange(m_rect, outer);
    // An X window manager would push a shadow that overhangs the screen back onto it, and so across its owner.
    const RECT shown = Intersect(outer, WholeScreen());
    const RECT formerShown = std::exchange(m_shown, shown);
    const bool sameShape = Width(former) == Width(outer) && Height(former) == Height(outer) &&
                           SameRect(Offset(formerShown, outer.left - former.left, outer.top - former.top), shown);
    if (std::exchange(m_look, look) != look || !sameShape)
        Paint(outer, shown, reach);
    if (!SameRect(former, outer) || !IsWindowVisible(GetHWND())) {
        // Placed once directly above its owner, and so beneath the owner's other pop-ups. From then on the system
        // carries it along whenever the owner moves in the stacking, hidden or not. Placing it again would read where
        // the owner is and act a moment later, when another program's window may have come above the owner: the
        // shadow would then lie above that window, and a window manager would no longer be asked to raise that one.
        const HWND above = std::exchange(m_stacked, true) ? GetHWND() : GetWindow(m_owner, GW_HWNDPREV);
        const bool sameBand =
            !((GetWindowLongW(above, GWL_EXSTYLE) ^ GetWindowLongW(m_owner, GWL_EXSTYLE)) & WS_EX_TOPMOST);
        SetWindowPos(GetHWND(), sameBand ? above : HWND_TOP, shown.left, shown.top, 0, 0,
                     SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_SHOWWINDOW |
                         (above == GetHWND() ? SWP_NOZORDER : 0));
    }
}

void Shadow::Paint(const RECT& outer, const RECT& shown, int reach) {
    const SIZE size{Width(outer), Height(outer)};
    Surface surface;
    if (!surface.Reserve(size))
        return;
    const CDPI dpi(m_look.dpi);
    const RoundRect body(Deflate({0, 0, size.cx, size.cy}, Margins(reach)), CornerRadii::All(m_look.radius));
    const RoundRect hairline = body.Inset(-dpi.ScaleLine(1));
    const int drop = dpi.Scale(kDrop);
    const float sigma = static_cast<float>(reach - drop) / 2.6f;
    const std::vector<float> across = Profile(size.cx, body.rect.left, body.rect.right, sigma);
    const std::vector<float> down = Profile(size.cy, body.rect.top + drop, body.rect.bottom + drop, sigma);

    for (int y = 0; y < size.cy; ++y) {
        const bool besideBody = y >= body.rect.top + m_look.radius && y < body.rect.bottom - m_look.radius;
        for (int x = 0; x < size.cx; ++x) {
            if (besideBody && x == body.rect.left)
                x = std::max<int>(x, body.rect.right);
            const unsigned covered = body.Coverage(x, y);
            if (covered == 255)
                continue;
            const Pixel shade = Fade(kShadowColor, static_cast<unsigned>(across[x] * down[y] * kDarkness * 255 + 0.5f));
            const Pixel line = Fade(Fade(kShadowColor, kHairlineAlpha), hairline.Coverage(x, y));
            const Color corner = m_look.corners[(y > size.cy / 2) * 2 + (x > size.cx / 2)];
            surface.Row(y)[x] = Mix(Over(line, shade), corner, covered);
        }
    }
    POINT position{shown.left, shown.top};
    SIZE shownSize{Width(shown), Height(shown)};
    POINT origin{shown.left - outer.left, shown.top - outer.top};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(m_look.opacity), AC_SRC_ALPHA};
    UpdateLayeredWindow(GetHWND(), nullptr, &position, &shownSize, surface.Dc(), &origin, 0, &blend, ULW_ALPHA);
}

} // namespace ui
