// The modal message box behind every notice and confirmation, in the client and in play windows. UI thread.
#pragma once

#include "widgets/LayoutWindow.h"

enum class MsgBoxType { Notice, Confirm };

// Sizes are unscaled; a size that is not given is the kind's. The box grows with its text.
struct MsgBoxParam {
    std::string text;
    // Like the confirm caption, it replaces what the layout says unless it is empty.
    std::string title;
    MsgBoxType type = MsgBoxType::Notice;
    int width = 0;
    int height = 0;
    bool textLeft = false;
    std::string confirmCaption;
    // A scrolling field, which a text too long for the screen gets in any case.
    bool rich = false;
    bool titleLeft = false;
    // Shows the layout's check box.
    bool withOption = false;
    // The confirm button warns, for what cannot be undone.
    bool destructive = false;
};

namespace widgets {

// What tells one family of boxes from another. The layout includes Common/Alert.xml.
struct MsgBoxKind {
    const char* className;
    SIZE size;
    DWORD exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
    const char* windowTitle = "提示";
    const char* layout = "LoginUI/MsgBox.xml";
};

class CMsgBox : public LayoutWindow {
public:
    CMsgBox(HWND owner, const MsgBoxKind& kind, MsgBoxParam param);

    // True only when the confirm button closed the box. An empty text shows nothing.
    bool Ask() { return !m_param.text.empty() && DoModal() == IDOK; }
    bool IsOptionChecked() const;

private:
    void InitWnd() override;
    void ShowText(bool rich);

    const SIZE m_size;
    const MsgBoxParam m_param;
};

} // namespace widgets
