#include "usercenter/exchange/ExchangeComUI.h"

#include "usercenter/exchange/BatchExchangeDevUI.h"

#include <algorithm>

ExchangeComUI::ExchangeComUI(HWND owner) : XBaseUI(owner, "Batch/ExchangeResonUI.xml", "ExchangeComUI") {}

bool ExchangeComUI::Fill(POINT at, int width, const std::vector<ExchangeReason>& reasons) {
    auto* layout = TryFind<ui::CContainerUI>("layout");
    if (!layout || reasons.empty())
        return false;
    for (const ExchangeReason& reason : reasons) {
        auto* option = layout->Add(ui::Make<ui::COptionUI>());
        option->SetAttribute("style", "reasonItem");
        option->SetText(reason.text);
        option->SetToolTip(reason.text);
        option->SetSelectedQuietly(reason.chosen);
        option->On(ui::NotifyType::SelectChanged, [this] { Close(IDOK); });
    }
    const int height = kRowHeight * std::min<int>(static_cast<int>(reasons.size()), kMostShown) + 2;
    const SIZE size = Scale(SIZE{width, height});
    SetWindowPos(GetHWND(), nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

std::string ExchangeComUI::ReadChoice(std::vector<ExchangeReason>& reasons) const {
    std::string chosen;
    auto* layout = TryFind<ui::CContainerUI>("layout");
    if (!layout)
        return chosen;
    const std::vector<ui::COptionUI*> options = layout->Items<ui::COptionUI>();
    for (size_t i = 0; i < options.size() && i < reasons.size(); ++i) {
        reasons[i].chosen = options[i]->IsSelected();
        if (reasons[i].chosen)
            chosen += (chosen.empty() ? "" : ",") + reasons[i].text;
    }
    return chosen;
}

LRESULT ExchangeComUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A click elsewhere closes it, as a drop-down does.
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE)
        Close(IDCANCEL);
    return XBaseUI::HandleMessage(message, wParam, lParam);
}
