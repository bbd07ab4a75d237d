// The right-hand side of the notice centre: the entry that the user picked in a list, with a picture and links for
// an activity and a button that plays the device of a device message. UI thread.
#pragma once

#include "controls/UrlExUI.h"
#include "notices/NoticeRecord.h"
#include "shell/UControlBase.h"

class NoticeDetailView : public ContainerBaseUI {
public:
    // `mainWindow` plays a device on WM_PC_PLAY_PAD.
    explicit NoticeDetailView(HWND mainWindow);

    void ShowDetail(const NoticeDetailData& detail, NoticeKind kind);
    // Shows nothing.
    void SetNeedUpdate();

private:
    void OpenLink(const std::string& link) const;
    void PlayDevice(const std::string& padCode) const;

    const HWND m_mainWindow;
    ui::CControlUI* const m_content = Find("view_content");
    ui::CControlUI* const m_empty = Find("view_empty");
    ui::CControlUI* const m_title = Find("title_label");
    ui::CControlUI* const m_time = Find("time_label");
    CUrlButtonUI* const m_picture = Find<CUrlButtonUI>("image_btn");
    ui::CControlUI* const m_text = Find("notify_label");
    ui::CControlUI* const m_linkRow = Find("hlay_buy_skip");
    ui::CControlUI* const m_link = Find("skip_buy_btn");
    ui::CControlUI* const m_play = Find("check_pad_btn");
    std::string m_detailLink;
    std::string m_padCode;
};
