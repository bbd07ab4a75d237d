#include "wiring/Stopping.h"
#include "support/Faults.h"

#include <gmock/gmock.h>

using app::StopStep;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

template <char kPart>
void Ask() {
    Heard().push_back(std::string("ask ") + kPart);
}

template <char kPart>
void Join() {
    Heard().push_back(std::string("join ") + kPart);
}

} // namespace

TEST(Stop, AsksEveryPartBeforeItJoinsAnyInTheOrderOfTheSteps) {
    Heard().clear();
    // As the linker might have placed them.
    const app::Stopper stoppers[] = {
        {.step = StopStep::PlayWindows, .ask = Ask<'p'>, .join = Join<'p'>},
        {.step = StopStep::Log, .join = Join<'l'>},
        {.step = StopStep::Requests, .ask = Ask<'r'>, .join = Join<'r'>},
        {.step = StopStep::Captures, .ask = Ask<'c'>},
    };
    app::RunStop(stoppers);
    EXPECT_THAT(Heard(), ElementsAre("ask r", "ask c", "ask p", "join r", "join p", "join l"));
}

TEST(Stop, TwoPartsOfOneStepAreAFaultAndBothStop) {
    Heard().clear();
    const test::CaughtFaults caught;
    const app::Stopper stoppers[] = {
        {.step = StopStep::Pages, .join = Join<'a'>},
        {.step = StopStep::Requests, .ask = Ask<'r'>},
        {.step = StopStep::Pages, .join = Join<'b'>},
    };
    app::RunStop(stoppers);
    EXPECT_THAT(Heard(), ElementsAre("ask r", "join a", "join b"));
    EXPECT_THAT(caught.Texts(), ElementsAre(HasSubstr("two parts stop at one step")));
}
