#include "soak/Boxes.h"

#include "base/Encoding.h"
#include "soak/Looks.h"
#include "soak/Step.h"
#include "support/Processes.h"

#include <algorithm>

namespace soak {

using namespace std::chrono_literals;

std::vector<OpenBox> OpenBoxes(DWORD client) {
    const std::vector<DWORD> viewers = test::ProcessesNamed(kViewer);
    std::vector<OpenBox> boxes;
    for (const driver::Window& window : driver::Driver().Windows()) {
        if (!OfTheClient(window, client, viewers) || !window.isKit)
            continue;
        const auto named = [&](const char* name) {
            return std::ranges::find(window.controls, std::string(name), &driver::Control::name);
        };
        // Its text is in one of the two, whichever it shows.
        auto text = named("Msg");
        if (text == window.controls.end())
            text = named("rich_msg");
        if (named("yes_button") == window.controls.end())
            continue;
        std::wstring over(256, L'\0');
        over.resize(GetWindowTextW(GetWindow(window.handle, GW_OWNER), over.data(), static_cast<int>(over.size())));
        boxes.push_back({window.handle, (text == window.controls.end() ? std::string() : text->text) +
                                            (over.empty() ? "" : " over " + W2U(over))});
    }
    return boxes;
}

// The frontmost first, and the boxes are looked at again after each: one that comes meanwhile may lie over another.
std::vector<std::string> ConfirmOpenBoxes(DWORD client) {
    constexpr int kMostBoxes = 12;
    std::vector<std::string> texts;
    for (int confirmed = 0; confirmed < kMostBoxes; ++confirmed) {
        const std::vector<OpenBox> boxes = OpenBoxes(client);
        if (boxes.empty())
            break;
        const OpenBox& box = boxes.front();
        texts.push_back(box.text);
        try {
            const driver::Driver inBox = driver::Driver().Within(10s).InWindow(box.window);
            inBox.Click("yes_button");
            inBox.WaitNoWindow();
        } catch (const driver::Failure&) {
            // It may have closed by itself meanwhile, as a play window's does when the main window ends play, or
            // another box may have come over it.
            const std::vector<OpenBox> now = OpenBoxes(client);
            if (IsWindow(box.window) && IsWindowVisible(box.window) && !now.empty() && now.front().window == box.window)
                throw;
        }
    }
    return texts;
}

void ConfirmBox(const driver::Driver& ui, const std::string& text) {
    const driver::Driver box = ui.InWindow(ui.InWindow("MsgBox").Wait("text=" + text).window);
    box.Click("yes_button");
    box.WaitNoWindow();
}

} // namespace soak
