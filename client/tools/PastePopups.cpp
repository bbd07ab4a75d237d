#include "tools/PastePopups.h"

#include "service/PadDataManager.h"
#include "uikit/UiKit.h"

PasteDevices::PasteDevices(HWND owner, int padId, const PlayedDevices& devices)
    : XBaseUI(owner, "Tools/PasteDevices.xml", "ClipDevListUI"), m_padId(padId), m_devices(devices) {}

void PasteDevices::InitWnd() {
    SetAnswers({{"btn_close1", 0}});
    std::vector<std::string> names;
    for (const PadInfo& pad : m_devices.Group())
        names.push_back(pad.padName);
    if (names.empty()) {
        if (const auto pad = PadDataManager::instance().FindByPadId(m_padId))
            names.push_back(pad->padName);
    }
    auto* list = Find<ui::CContainerUI>("list_dev");
    for (std::size_t index = 0; index < names.size(); ++index) {
        auto* row = list->Emplace<ui::CHorizontalLayoutUI>();
        row->SetFixedHeight(24);
        auto* number = row->Emplace<ui::CLabelUI>();
        number->SetFixedWidth(48);
        number->SetAttribute("textcolor", "muted");
        number->SetText(std::to_string(index + 1));
        row->Emplace<ui::CLabelUI>()->SetText(names[index]);
    }
}
