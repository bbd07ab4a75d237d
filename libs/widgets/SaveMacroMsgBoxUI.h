// The box around macros and screen recordings, one page for each question: whether to save a scheme, its name, a
// recording's name, whether to save before closing, a question with a title of its own, and that the program is up
// to date. For play windows and the client's windows alike. Modal, on the UI thread.
#pragma once

#include "widgets/LayoutWindow.h"

#include <functional>

namespace widgets {

class CSaveMacroMsgBoxUI final : public LayoutWindow {
public:
    enum class Page { SavePrompt, SchemeName, RecordName, ClosePrompt, Prompt, VersionNotice };
    enum class Result { Cancelled, Discard, Save, Confirmed };
    // What is wrong with a name, as the user is told; empty when the name will do.
    using NameCheck = std::function<std::string(const std::string& name)>;
    // Sent to the owner, when it belongs to this process, before a scheme name is taken: wParam points to the name
    // (a const std::string) for the time of the call, lParam to an int that the owner sets to 1 when a scheme of that
    // name exists. The login windows take the same number for something else and must not own the box.
    static constexpr UINT kSchemeNameExists = 21047;

    explicit CSaveMacroMsgBoxUI(HWND owner, Page page = Page::RecordName);

    // These come before `Run`. A name must be usable as a file name as it stands; the check refuses more.
    void SetNameCheck(NameCheck check) { m_check = std::move(check); }
    // What the name fields show at first.
    void SetDefaultName(std::string name) { m_defaultName = std::move(name); }
    // For the question page. An empty caption leaves the confirm button's own.
    void SetNormalText(std::string title, std::string text, std::string okCaption = {});
    // For the notice that the program is up to date.
    void SetVersion(std::string version) { m_version = std::move(version); }

    // A page that only asks for a name gives Cancelled either way: look at the name.
    Result Run();
    // Empty unless the user confirmed one.
    const std::string& GetName() const { return m_name; }

private:
    void InitWnd() override;
    void Notify(const ui::TNotifyUI& notification) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void ShowPage(Page page);
    void ConfirmName();
    void End(Result result);

    Page m_page;
    Result m_result = Result::Cancelled;
    std::string m_name;
    NameCheck m_check;
    std::string m_title;
    std::string m_text;
    std::string m_okCaption;
    std::string m_version;
    std::string m_defaultName;
};

} // namespace widgets
