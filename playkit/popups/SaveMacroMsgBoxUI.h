// The questions around saving a macro or a recording, one page each. Modal, on the UI thread.
#pragma once

#include "popups/BaseWnd.h"

namespace playkit {

class CSaveMacroMsgBoxUI final : public BaseWnd {
public:
    enum class Page { SavePrompt, SchemeName, RecordName, ClosePrompt, Prompt, VersionNotice };
    enum class Result { Cancelled, Discard, Save, Confirmed };

    explicit CSaveMacroMsgBoxUI(HWND owner, Page page = Page::RecordName);

    // A page that only asks for a name gives Cancelled either way: look at the name.
    Result Run();
    // Empty unless the user confirmed one.
    const std::string& GetName() const { return m_name; }

private:
    void InitWnd() override;
    void Notify(const ui::TNotifyUI& notification) override;
    void OnDismiss() override { End(Result::Cancelled); }

    void ShowPage(Page page);
    void ConfirmName();
    void End(Result result);

    Page m_page;
    Result m_result = Result::Cancelled;
    std::string m_name;
};

} // namespace playkit
