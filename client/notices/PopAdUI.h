// The home advert: its picture over the dimmed main window, a link to its page and, for some, to the purchase
// page. Modal; the opener decides whether it is due. UI thread.
#pragma once

#include "notices/CoverWindow.h"
#include "service/MemberData.h"

#include <functional>

// The size at which a picture shows at a given height, in the same units; nothing for a picture without area.
SIZE FitAdvertPicture(SIZE picture, int height);

class PopAdUI final : public CoverWindow {
public:
    // Opens the purchase page, with the parameter that the page reads back.
    using OpenBuyPage = std::function<void(const std::string& param)>;

    // `forced` when the user asked for it, not the daily pop-up.
    PopAdUI(HWND owner, AdInfo advert, bool forced, OpenBuyPage openBuyPage);

    // The picture's size in unscaled pixels, once the window exists.
    SIZE PictureSize() const { return m_pictureSize; }

private:
    void InitWnd() override;

    void ShowPicture();
    void OpenPage();
    void ReportAdEvent(const char* event) const;
    std::string Poc() const;

    const AdInfo m_advert;
    const bool m_forced;
    const OpenBuyPage m_openBuyPage;
    SIZE m_pictureSize{};
};
