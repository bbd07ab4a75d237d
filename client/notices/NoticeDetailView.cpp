#include "notices/NoticeDetailView.h"

#include "base/Process.h"
#include "notices/NoticeText.h"
#include "service/PadDataManager.h"
#include "shell/MsgBoxes.h"
#include "shell/WindowMessages.h"

namespace {

void ShowAsLink(ui::CControlUI& text, bool link) {
    text.SetClickable(link);
    text.SetCursor(link ? ui::Cursor::Hand : ui::Cursor::Arrow);
    text.SetTextColor(ui::NamedColor(link ? "info" : "ink"), ui::State::Hot);
}

} // namespace

NoticeDetailView::NoticeDetailView(HWND mainWindow)
    : ContainerBaseUI("Notices/NoticeDetail.xml"), m_mainWindow(mainWindow) {
    for (ui::CControlUI* opener : {static_cast<ui::CControlUI*>(m_picture), m_link})
        opener->OnClick([this] { OpenLink(m_detailLink); });
    m_text->OnClick([this] { OpenLink(m_detailLink); });
    m_play->OnClick([this] { PlayDevice(m_padCode); });
    SetNeedUpdate();
}

void NoticeDetailView::ShowDetail(const NoticeDetailData& detail, NoticeKind kind) {
    const bool activity = kind == NoticeKind::Activities;
    const bool aboutDevice = kind == NoticeKind::Messages && detail.notifyType == kDeviceMessageType;
    m_detailLink = activity ? detail.detailLink : std::string();
    m_padCode = aboutDevice ? detail.padCode : std::string();

    m_empty->SetVisible(false);
    m_content->SetVisible(true);
    m_title->SetText(detail.title);
    m_time->SetText(detail.timeText);
    m_time->SetVisible(!detail.timeText.empty());
    m_picture->SetUrl(activity ? detail.bigPicture : std::string());
    m_picture->SetVisible(activity && !detail.bigPicture.empty());
    m_picture->SetCursor(m_detailLink.empty() ? ui::Cursor::Arrow : ui::Cursor::Hand);

    // A message's count stands out; an activity's text opens its page.
    m_text->SetText(kind == NoticeKind::Messages ? HighlightMessageCount(detail.content)
                                                 : ui::EscapeMarkup(detail.content));
    ShowAsLink(*m_text, !m_detailLink.empty());

    m_linkRow->SetVisible(activity && !m_detailLink.empty());
    m_play->SetVisible(aboutDevice && !m_padCode.empty());
    m_content->GetParent()->HomeUp();
}

void NoticeDetailView::SetNeedUpdate() {
    m_detailLink.clear();
    m_padCode.clear();
    m_title->SetText({});
    m_time->SetText({});
    m_picture->SetUrl({});
    m_text->SetText({});
    ShowAsLink(*m_text, false);
    for (ui::CControlUI* control : {m_content, static_cast<ui::CControlUI*>(m_picture), m_linkRow, m_play})
        control->SetVisible(false);
    m_empty->SetVisible(true);
}

void NoticeDetailView::OpenLink(const std::string& link) const {
    if (!link.empty())
        base::OpenLink(InfoCenterLink(link));
}

void NoticeDetailView::PlayDevice(const std::string& padCode) const {
    if (padCode.empty())
        return;
    if (const std::optional<PadInfo> pad = PadDataManager::instance().FindByPadCode(padCode))
        PostMessageW(m_mainWindow, WM_PC_PLAY_PAD, static_cast<WPARAM>(pad->padId), 0);
    else
        ShowMsgBox(GetPaintWindow(), "没有找到该设备");
}
