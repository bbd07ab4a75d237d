/*
 * Asks for a name in a modal box that can open another box of its own kind on top; each box owns
 * the next, and a confirmed name passes down into the edit field of the one below.
 */
#include "gallery/NameBox.h"

#include "base/Text.h"
#include "uikit/UiKit.h"

namespace gallery {
namespace {

class NameBox : public ui::WindowImplBase {
public:
    explicit NameBox(int level) : m_level(level) {}

    std::string Title() const { return base::Format("第 %d 层对话框", m_level); }
    // Valid once InitWindow has set m_edit, which is null before that.
    const std::string& Name() const { return m_edit->GetText(); }

private:
    std::string GetWindowClassName() const override { return "NameBox"; }
    std::string GetSkinFile() const override { return "Gallery/Dialog.xml"; }

    void InitWindow() override {
        Find("title")->SetText(Title());
        m_edit = Find("edit_name");
        m_edit->On(ui::NotifyType::Return, [this] { Close(IDOK); });
        m_edit->SetFocus();
        Find("btn_ok")->OnClick([this] { Close(IDOK); });
        Find("btn_cancel")->OnClick([this] { Close(IDCANCEL); });
        Find("btn_close")->OnClick([this] { Close(IDCANCEL); });
        // The box at level 1 opens one at level 2. Cancelling that one leaves the text here
        // unchanged.
        Find("btn_dialog")->OnClick([this] {
            if (const std::optional<std::string> name = AskName(GetHWND(), m_level + 1))
                m_edit->SetText(*name);
        });
    }

    int m_level;
    ui::CControlUI* m_edit = nullptr;
};

} // namespace

std::optional<std::string> AskName(HWND owner, int level) {
    NameBox box(level);
    box.Create(owner, box.Title());
    box.CenterWindow();
    // The name is copied out before the box goes out of scope. OK on an empty field gives an empty
    // string, which differs from the nullopt of a cancel.
    return box.ShowModal() == IDOK ? std::optional(box.Name()) : std::nullopt;
}

} // namespace gallery
