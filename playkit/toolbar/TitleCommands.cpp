#include "toolbar/TitleCommands.h"

#include "base/ClipBoard.h"
#include "model/PlayerDataHelper.h"
#include "popups/PlayBoxes.h"
#include "popups/QPSelMsgBoxWnd.h"

namespace playkit {
namespace {

Json::Value Result(bool on) {
    return base::JsonObject({{"result", on ? "on" : "off"}});
}

} // namespace

void TitleCommands::Close() {
    m_window.Host().Report("padxfcdialog_close_click");
    if (m_window.State().LeadsGroup() && PlayerDataHelper::ReadPopClsMsgBox() && !ConfirmClosingGroup())
        return;
    m_window.ReportPicQuality();
    m_window.ClosePlayWindow();
}

bool TitleCommands::ConfirmClosingGroup() {
    m_window.Host().Report("shutmaindialog_show");
    const base::LifetimeToken window = m_window.Token();
    const auto [confirmed, neverAgain] =
        QPSelMsgBoxWnd(m_window.Handle()).Ask("关闭主控云机", "关闭主控时，将同时关闭非主控云机", "确认");
    if (!window.Alive())
        return false;
    m_window.Host().Report(confirmed ? "shutmaindialog_yes_click" : "shutmaindialog_close_click",
                           base::JsonObject({{"isHold", neverAgain ? 1 : 0}}));
    if (confirmed && neverAgain)
        PlayerDataHelper::ClearPopClsMsgBox();
    return confirmed;
}

void TitleCommands::Minimise() {
    ShowWindow(m_window.Handle(), SW_MINIMIZE);
    m_window.Host().Report("padxfcdialog_min_click");
}

void TitleCommands::ToggleFullScreen() {
    m_window.SetFullScreen(!m_window.State().fullScreen);
    if (m_window.State().fullScreen)
        m_window.Host().Report("padxfcdialog_enlarge_click");
}

void TitleCommands::TogglePin() {
    m_topMost = !m_topMost;
    ui::SetTopMost(m_window.Handle(), m_topMost);
    for (const char* name : {"top_btn", "top_btn2"}) {
        auto* button = m_window.Ui().GetRoot()->Find<ui::CButtonUI>(name);
        button->SetIcon(m_topMost ? "PadViewer/img/zd-sel.png" : "PadViewer/img/zd.png");
        button->SetToolTip(m_topMost ? "取消置顶" : "置顶");
        button->SetSelected(m_topMost);
    }
    m_window.Host().Report("padxfcdialog_fix_click", Result(m_topMost));
}

void TitleCommands::ToggleRightBar() {
    m_window.Host().Report("padxfcdialog_fold_click", Result(!m_window.State().rightBarExpanded));
    m_window.ToggleRightBar();
}

void TitleCommands::CopyPadCode() {
    m_window.Host().Report("padxfcdialog_num_click");
    if (util::ClipBoard::SetClipBoardText(m_window.Handle(), m_window.State().pad.padCode))
        ShowToast(m_window.Handle(), "已成功复制云号至剪贴板");
}

} // namespace playkit
