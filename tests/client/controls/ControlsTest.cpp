#include "base/Handles.h"
#include "controls/CircleProgress.h"
#include "controls/HoverControls.h"
#include "controls/NumberEdits.h"
#include "support/Wait.h"
#include "widgets/LayoutWindow.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Pair;

class Controls : public testing::Test, public widgets::LayoutWindow {
protected:
    Controls() : LayoutWindow(nullptr, "", "Controls") { ShowWnd(); }

    ui::WindowLayout BuildLayout() override {
        auto column = ui::Make<ui::CVerticalLayoutUI>();
        column->SetBkColor(ui::kWhite);
        root = column.get();
        elsewhere = column->Emplace<ui::CButtonUI>();
        return {std::move(column), {.size = {300, 300}}};
    }

    // Replaces the edit's text as the keyboard does.
    static void Type(ui::CEditUI* edit, const std::string& text) {
        edit->SetFocus();
        test::PumpMessages();
        edit->SetSelAll();
        SendMessageW(GetFocus(), WM_CLEAR, 0, 0);
        for (const char character : text)
            SendMessageW(GetFocus(), WM_CHAR, character, 0);
        test::PumpMessages();
    }

    ui::CContainerUI* root = nullptr;
    ui::CControlUI* elsewhere = nullptr;
};

TEST_F(Controls, ACountIsPutRightWhenTheFocusLeaves) {
    auto* edit = root->Emplace<CResetValueEditUI>();
    edit->InitValue(7, 10, 5);
    std::pair<int, bool> last;
    edit->SetValueChangedCallback([&](int value, bool leftFocus) { last = {value, leftFocus}; });

    const std::pair<std::string, int> kCases[] = {{"3", 5}, {"0", 10}, {"", 10}, {"12", 12}, {"99999999999", INT_MAX}};
    for (const auto& [typed, value] : kCases) {
        Type(edit, typed);
        EXPECT_FALSE(last.second) << typed;
        elsewhere->SetFocus();
        EXPECT_THAT(last, Pair(value, true)) << typed;
        EXPECT_EQ(edit->GetText(), std::to_string(value));
    }
}

TEST_F(Controls, APriceShowsItsUnitUnlessItIsBeingEdited) {
    using enum CPriceItemEditExUI::CPriceItemEditStatus;
    auto* edit = root->Emplace<CPriceItemEditExUI>();
    Type(edit, "1");
    std::vector<std::pair<int, CPriceItemEditExUI::CPriceItemEditStatus>> reports;
    edit->SetValueChangedCallback([&](int value, auto status) { reports.emplace_back(value, status); });

    SendMessageW(GetFocus(), WM_CHAR, '2', 0);
    test::PumpMessages();
    elsewhere->SetFocus();
    EXPECT_EQ(edit->GetText(), "12元");
    edit->SetFocus();
    EXPECT_EQ(edit->GetText(), "12");
    EXPECT_THAT(reports, ElementsAre(Pair(12, TextChanged), Pair(12, FocusLost), Pair(12, FocusGained)));
    edit->SetValueChangedCallback({});
}

TEST_F(Controls, ASystemButtonTellsOnlyALivingSink) {
    struct Sink final : CSysytemButtonEvent {
        void OnButtonEnter(ui::CControlUI&, RECT) override { ++hovered; }
        void OnButtonLeave(ui::CControlUI&) override { --hovered; }
        int hovered = 0;
    };
    auto sink = std::make_unique<Sink>();
    const auto addHovered = [&] {
        auto* button = root->Emplace<CSystemButtonExUI>();
        button->SetEventSink(sink.get());
        button->Event({ui::EventType::MouseEnter});
        return button;
    };

    auto* removed = addHovered();
    EXPECT_EQ(sink->hovered, 1);
    root->Remove(removed);
    EXPECT_EQ(sink->hovered, 0);

    auto* orphan = addHovered();
    sink.reset();
    root->Remove(orphan);
}

TEST_F(Controls, ARingFillsClockwiseFromItsMinimum) {
    constexpr ui::Color kFilled = 0xFFFF0000;
    constexpr ui::Color kEmpty = 0xFF0000FF;
    auto* ring = root->Emplace<CCircleProgressExUI>();
    ring->SetFloat(true);
    ring->SetFixedPos({0, 0, 101, 101});
    ring->SetForeColor(kFilled);
    ring->SetBkColor(kEmpty);
    ring->SetMinValue(100);
    ring->SetMaxValue(200);
    ring->SetValue(140);

    const auto shows = [&](int x, ui::Color color) {
        return test::WaitFor(
            [&] { return GetPixel(base::WindowDc(GetHWND()).get(), Scale(x), Scale(50)) == ui::ToColorRef(color); });
    };
    EXPECT_TRUE(shows(99, kFilled));
    EXPECT_TRUE(shows(1, kEmpty));
    EXPECT_TRUE(shows(50, ui::kWhite));
    ring->SetMaxValue(100);
    EXPECT_TRUE(shows(99, kEmpty));
}

} // namespace
