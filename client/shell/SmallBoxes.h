// Boxes that several features show, each with a layout of its own. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

// A text with only a close button.
class CJustShowMsgBox : public XBaseUI {
public:
    CJustShowMsgBox(HWND owner, std::string text);

private:
    void InitWnd() override;

    const std::string m_text;
};

// A question with a "do not ask again" check box. It grows with its text.
class SelectMsgBoxWnd : public XBaseUI {
public:
    SelectMsgBoxWnd(HWND owner, std::string text, bool optionChecked = false);

    // True only when the confirm button closed the box.
    bool Ask() { return DoModal() == kConfirmed; }
    bool IsOptionChecked() const;

private:
    static constexpr UINT kConfirmed = IDYES;

    void InitWnd() override;

    const std::string m_text;
    const bool m_checkedAtFirst;
};

// How the renaming of a device went. A success is a small note that closes by itself.
class UpdateNameBox : public WindowBaseUI {
public:
    enum class Kind { Success, Warning, Error };

    UpdateNameBox(HWND owner, Kind kind, std::string text);

private:
    void InitWnd() override;
    void PlaceWnd() override;

    const Kind m_kind;
    const std::string m_text;
};

// How to use activation codes. The main window is dimmed meanwhile. Show it with widgets::ShowModeless.
class CActivationCodeManualWnd : public WindowBaseUI {
public:
    explicit CActivationCodeManualWnd(HWND owner);

private:
    void InitWnd() override;
    void OnFinalMessage(HWND window) override;
};

// What the customer-service check has to say. DoModal gives one of the codes below.
class CKeFuMessageBoxUI : public widgets::LayoutWindow {
public:
    static constexpr UINT kAccepted = 1;
    static constexpr UINT kCancelled = 2;
    static constexpr UINT kClosed = 8;

    explicit CKeFuMessageBoxUI(HWND owner);

    // Both come before DoModal.
    void SetContent(std::string message, std::string title);
    // Only "确定", in place of the offer to get in touch.
    void SetSingleButton() { m_singleButton = true; }

private:
    void InitWnd() override;
    bool EnableForceClose() const override { return false; }

    std::string m_message;
    std::string m_title;
    bool m_singleButton = false;
};
