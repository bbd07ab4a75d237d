/*
 * Builds the program's message boxes, runs them modally and turns the user's answer into a plain
 * result. Several functions register the box with CPageManage for just as long as it runs; that
 * takes a window handle, so they create the window before they ask. Where creation is checked and
 * fails, the caller gets the same result as if the user had declined. The callers' texts are
 * handed to the box or set on its controls before the modal loop starts.
 */
#include "shell/MsgBoxes.h"

#include "base/Process.h"
#include "base/Time.h"
#include "shell/PageManage.h"
#include "shell/ProgramIdentity.h"
#include "shell/ResetPasswordHelper.h"
#include "shell/WindowMessages.h"
#include "telemetry/ReportHelper.h"

namespace {

constexpr widgets::MsgBoxKind kGeneralBox{"MsgBox", {360, 168}};
constexpr widgets::MsgBoxKind kExitBox{"MsgBox", {360, 168}, 0};
constexpr widgets::MsgBoxKind kReplacePadBox{"MsgBox", {360, 200}, 0, "系统提示"};
constexpr widgets::MsgBoxKind kRenewalBox{"MsgBox", {300, 180}, WS_EX_TOOLWINDOW, "提示", "DeviceUI/MsgBoxNotice.xml"};

// The box of the batch operations, whose text wraps within its width.
class BatchMsgBoxUI final : public widgets::LayoutWindow {
public:
    BatchMsgBoxUI(HWND owner, std::string text)
        : LayoutWindow(owner, "Batch/MsgBoxUI.xml", "BatchMsgBoxUI", WS_POPUP, WS_EX_TOOLWINDOW),
          m_text(std::move(text)) {}

    void Run(SIZE size) {
        if (!CreateWnd())
            return;
        ResizeClient(size);
        CenterWindow();
        // Kept in a local, because the window may no longer exist after DoModal and the removal
        // needs the same handle.
        const HWND window = GetHWND();
        CPageManage::instance().AddModalBox(window);
        DoModal();
        CPageManage::instance().RemoveModalBox(window);
    }

private:
    void InitWnd() override {
        Find("lab_content")->SetText(m_text);
        SetAnswers({{"btn_ok", IDOK}});
    }

    const std::string m_text;
};

class CUpMsgBox : public widgets::LayoutWindow {
public:
    CUpMsgBox(HWND owner, MaintenanceNotice notice)
        : LayoutWindow(owner, "LoginUI/updateMsgBox.xml", "updateMsgBox"), m_notice(std::move(notice)) {
        SetWindowTitle("维护提示");
    }

    void Run() {
        // The link opens only in picture mode "1"; otherwise the button merely closes the box.
        if (DoModal() == IDOK && HasPictureAndLink())
            base::OpenLink(m_notice.linkUrl);
    }

private:
    bool HasPictureAndLink() const { return m_notice.pictureMode == "1"; }

    void InitWnd() override {
        // Mode "1" without a picture address hides the picture, but the button still opens the
        // link.
        const bool hasPicture = HasPictureAndLink() && !m_notice.pictureUrl.empty();
        Find("icon_ver")->SetVisible(hasPicture);
        if (hasPicture)
            Find("icon")->SetAttribute("url", m_notice.pictureUrl);
        Find("Msg")->SetText(m_notice.content);
        if (!m_notice.buttonText.empty())
            Find("download")->SetText(m_notice.buttonText);
        SetAnswers({{"download", IDOK}, {"close_button", IDCANCEL}});
        // Comes last, so that the window grows to the texts set above.
        GrowToFit();
    }

    const MaintenanceNotice m_notice;
};

class CTipWnd : public widgets::LayoutWindow {
public:
    CTipWnd(HWND owner, bool required) : LayoutWindow(owner, "updateNormalTipWnd.xml", "TipBox"), m_required(required) {
        SetWindowTitle("提示");
    }

private:
    void InitWnd() override {
        // At start-up it is the program's only window.
        SetIcon(kProgramIconId);
        // Only the caption changes. The button still answers IDCANCEL, and leaving the program is
        // up to the caller.
        if (m_required)
            Find("cancel_button")->SetText("退出");
        SetAnswers({{"btn_yes", IDOK}, {"cancel_button", IDCANCEL}, {"btn_close", IDCANCEL}});
    }

    const bool m_required;
};

} // namespace

// False covers more than a refusal: it is also the answer for an empty text, which shows nothing,
// and for a window that could not be created.
bool ShowMsgBox(HWND owner, MsgBoxParam param) {
    if (param.text.empty())
        return false;
    widgets::CMsgBox box(owner, kGeneralBox, std::move(param));
    if (!box.CreateWnd())
        return false;

    const HWND window = box.GetHWND();
    CPageManage::instance().AddModalBox(window);
    const bool confirmed = box.Ask();
    CPageManage::instance().RemoveModalBox(window);

    // The owner may be minimised by the time the box closes. It is restored first, and the posted
    // message reaches it only once its message loop runs again.
    if (IsIconic(owner)) {
        ShowWindow(owner, SW_RESTORE);
        PostMessageW(owner, WM_PC_SHOW_WAITING, 0, 0);
    }
    return confirmed;
}

// The caller's type and confirm caption are overwritten here; the rest of the parameter is passed
// on.
bool ShowExitConfirm(HWND owner, MsgBoxParam param) {
    param.type = MsgBoxType::Confirm;
    param.confirmCaption = "仍然退出";
    FlashWindow(owner, TRUE);
    return widgets::CMsgBox(owner, kExitBox, std::move(param)).Ask();
}

bool ShowMsgBoxUpdateDevice(HWND owner, MsgBoxParam param) {
    widgets::CMsgBox box(owner, kRenewalBox, std::move(param));
    if (!box.CreateWnd())
        return false;
    // The helper is given the box after its window exists and before Ask blocks.
    ResetPasswordHelper::instance().AddWindow(box);
    return box.Ask();
}

// No value means that the user did not confirm. After a confirmation the option is read from the
// box object, which has to outlive the question for that.
std::optional<ReplacePadChoice> ShowReplacePadConfirm(HWND owner) {
    widgets::CMsgBox box(owner, kReplacePadBox,
                         {.text = "更换云手机，云手机里面的数据将被全部清除，是否更换？",
                          .type = MsgBoxType::Confirm,
                          .withOption = true});
    FlashWindow(owner, TRUE);
    if (!box.Ask())
        return std::nullopt;
    return ReplacePadChoice{box.IsOptionChecked()};
}

void ShowBatchMsgBox(HWND owner, const std::string& text, int width, int height) {
    BatchMsgBoxUI(owner, text).Run({width, height});
}

void ShowMaintainMsgBox(HWND owner, const std::optional<MaintenanceNotice>& notice) {
    if (notice)
        CUpMsgBox(owner, *notice).Run();
    else
        ShowMsgBox(owner, "当前服务器维护, 请稍后再试!");
}

bool ShowTipWnd(HWND owner, const std::string& version, const std::string& notes, bool required) {
    const int64_t openedAt = CommonUtil::GetTimeStampMs();
    CTipWnd box(owner, required);
    if (!box.CreateWnd())
        return false;
    // The controls come from the layout, so the texts can be set only after CreateWnd.
    box.Find("lab_ver")->SetText(version);
    box.Find("redit_content")->SetText(notes);
    // Alt+F4 declines it, as Escape does.
    const bool accepted = box.DoModal() == IDOK;
    // The time the box stood open is passed on whether the user accepted or not; a box that was
    // never created passes on nothing.
    ReportHelper::instance().MarkMainShow(CommonUtil::GetTimeStampMs() - openedAt);
    return accepted;
}

void ShowUpdaterMissing(HWND owner) {
    ShowMsgBox(owner, "无法启动更新程序，请前往官网下载最新版本");
}

// The caller owns the box and prepares it beforehand, as ShowUpToDate does with the version. A
// window that cannot be created counts as Cancelled.
widgets::CSaveMacroMsgBoxUI::Result RunSaveMacroBox(widgets::CSaveMacroMsgBoxUI& box) {
    if (!box.CreateWnd())
        return widgets::CSaveMacroMsgBoxUI::Result::Cancelled;
    const HWND window = box.GetHWND();
    CPageManage::instance().AddModalBox(window);
    const widgets::CSaveMacroMsgBoxUI::Result result = box.Run();
    CPageManage::instance().RemoveModalBox(window);
    return result;
}
