#include "widgets/LayoutWindow.h"

#include <gmock/gmock.h>

namespace {

// A box of 300 by 200 whose content is a block of the height asked for, and which grows to it up to a limit.
class Growing : public widgets::LayoutWindow {
public:
    Growing(int contentHeight, int limit)
        : LayoutWindow(nullptr, "", "Growing"), m_contentHeight(contentHeight), m_limit(limit) {
        CreateWnd();
    }

    bool fitted = false;

private:
    ui::WindowLayout BuildLayout() override {
        auto column = ui::Make<ui::CVerticalLayoutUI>();
        column->Emplace<ui::CControlUI>()->SetFixedHeight(m_contentHeight);
        return {std::move(column), {.size = {300, 200}}};
    }
    void InitWnd() override { fitted = GrowToFit(m_limit); }

    const int m_contentHeight;
    const int m_limit;
};

TEST(LayoutWindow, GrowsToItsContentOnlyWithinItsLimitAndTheScreen) {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const int screen = ui::Height(area);
    struct Case {
        int content;
        int limit;
        bool fits;
        int height;
    };
    const Case kCases[] = {
        {150, 560, true, 200},
        {400, 560, true, 400},
        {600, 560, false, 200},
        {screen + 40, screen + 100, false, 200},
    };
    for (const auto& [content, limit, fits, height] : kCases) {
        const Growing box(content, limit);
        EXPECT_EQ(box.fitted, fits) << content;
        EXPECT_EQ(ui::Height(box.GetWindowRect()), height) << content;
    }
}

} // namespace
