#include "popups/QPSelMsgBoxWnd.h"

namespace playkit {

void QPSelMsgBoxWnd::InitWnd() {
    SetAnswers({{"btn_ok", IDOK}, {"btn_close", IDCANCEL}});
}

QPSelMsgBoxWnd::Answer QPSelMsgBoxWnd::Ask(const std::string& title, const std::string& question,
                                           const std::string& confirmCaption) {
    if (!CreateWnd())
        return {};
    Find("lab_title")->SetText(title);
    Find("lab_content")->SetText(question);
    Find("btn_ok")->SetText(confirmCaption);
    const bool confirmed = ShowModal() == IDOK;
    return {confirmed, Find("opt_sel")->IsSelected()};
}

} // namespace playkit
