#include "notices/PopAdUI.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Process.h"
#include "notices/NoticeEvents.h"
#include "service/CommonDataHelper.h"

#include <filesystem>
#include <new>

namespace {

constexpr char kPictureName[] = "PopAdUIImg";

// The picture comes from the service, and a file too large to be read whole is shown as none.
std::optional<std::string> ReadPicture(const std::string& path) {
    try {
        return base::ReadFileBytes(path);
    } catch (const std::bad_alloc&) {
        std::error_code failed;
        const auto size = static_cast<long long>(std::filesystem::file_size(U2W(path), failed));
        TS_LOG_INFO("无法分配内存 :new BYTE[uBuffSize] == null, size = %lld", failed ? -1LL : size);
        return std::nullopt;
    }
}

} // namespace

SIZE FitAdvertPicture(SIZE picture, int height) {
    if (picture.cx <= 0 || picture.cy <= 0 || height <= 0)
        return {};
    return {static_cast<LONG>(static_cast<int64_t>(picture.cx) * height / picture.cy), height};
}

PopAdUI::PopAdUI(HWND owner, AdInfo advert, bool forced, OpenBuyPage openBuyPage)
    : CoverWindow(owner, "Notices/PopAd.xml", "PopAdUI"),
      m_advert(std::move(advert)),
      m_forced(forced),
      m_openBuyPage(std::move(openBuyPage)) {}

void PopAdUI::InitWnd() {
    ShowPicture();
    Find("btn_close")->OnClick([this] { ReportAdEvent("pc_adactivity_close_click"); });
    Find("btn_ad")->OnClick([this] { OpenPage(); });
    Find("btn_skip")->OnClick([this] { OpenPage(); });
    Find("btn_skip_buy")->OnClick([this] {
        ReportNoticeEvent("homepopdialog_buybtn_click");
        m_openBuyPage("homepop");
        Close(0);
    });

    ReportAdEvent("pc_adactivity_show");
    const bool offersToBuy = m_advert.buyBtnStatus == 1;
    ReportNoticeEvent("homepopdialog_show", base::WriteJson(base::JsonObject({{"isBuyBtn", offersToBuy ? "1" : "0"}})));
    Find("skip_layout")->SetVisible(offersToBuy);
    Find("btn_skip")->SetEnabled(!m_advert.webLink.empty());
    Find("btn_ad")->SetCursor(m_advert.webLink.empty() ? ui::Cursor::Arrow : ui::Cursor::Hand);
}

void PopAdUI::ShowPicture() {
    ui::CControlUI* picture = Find("btn_ad");
    const std::optional<std::string> bytes = ReadPicture(m_advert.picturePath);
    const std::optional<ui::Bitmap> bitmap = bytes ? ui::Bitmap::Decode(*bytes) : std::nullopt;
    m_pictureSize = bitmap ? FitAdvertPicture({bitmap->width, bitmap->height}, picture->GetFixedHeight()) : SIZE{};
    if (!m_pictureSize.cx) {
        TS_LOG_INFO("the advert's picture cannot be shown");
        return picture->SetFixedWidth(0);
    }
    const SIZE shown = picture->GetDPI().Scale(m_pictureSize);
    ui::CPaintManagerUI::AddImage(kPictureName, bitmap->Resized(shown.cx, shown.cy));
    picture->SetBkImage(kPictureName);
    picture->SetFixedWidth(m_pictureSize.cx);
}

void PopAdUI::OpenPage() {
    if (m_advert.webLink.empty())
        return;
    ShowWnd(false);
    base::OpenLink(CommonDataHelper::AppendH5Msg(m_advert.webLink, {{"poc", Poc()},
                                                                    {"bannerIdx", "1"},
                                                                    {"pictureId", std::to_string(m_advert.pictureId)},
                                                                    {"pictureName", m_advert.pictureName},
                                                                    {"moduleCode", m_advert.moduleCode},
                                                                    {"webLink", m_advert.webLink},
                                                                    {"linkType", m_advert.linkType}}));
    ReportAdEvent("pc_adactivity_click");
    Close(0);
}

std::string PopAdUI::Poc() const {
    return m_forced ? "HomeFloat" : "HomePopup";
}

void PopAdUI::ReportAdEvent(const char* event) const {
    ReportNoticeEvent(event, base::WriteJson(base::JsonObject({{"webLink", m_advert.webLink},
                                                               {"linkType", m_advert.linkType},
                                                               {"pictureId", m_advert.pictureId},
                                                               {"pictureName", m_advert.pictureName},
                                                               {"moduleCode", m_advert.moduleCode},
                                                               {"poc", Poc()},
                                                               {"userLabel", m_advert.userLabel}})));
}
