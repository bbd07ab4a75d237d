#include "telemetry/ReportHelper.h"
#include "base/Json.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class Timing : public testing::Test {
protected:
    void Launch() {
        m_helper.MarkAppStart();
        m_helper.MarkMainShow(0);
        m_helper.MarkMainShow(4000);
        m_helper.MarkMainShow(9);
        m_now += 4300;
        m_helper.MarkLoginShow();
        m_now += 500;
        m_helper.ReportLaunchTimes();
    }

    void Picture(int padId) { m_helper.OnPadStreamResult(padId, true, 1, 20, PadPictureKind::LivePreview); }

    int64_t m_now = 1000;
    std::vector<std::string> m_events;
    ReportHelper m_helper{[this] { return m_now; },
                          [this](const std::string& keyword, const Json::Value& params) {
                              m_events.push_back(keyword + base::WriteJson(params));
                          }};
};

} // namespace

TEST_F(Timing, LaunchTimesLeaveOutTheTimeSpentInABoxAndComeOnce) {
    m_helper.SetEnabled(true);
    Launch();
    m_helper.ReportLaunchTimes();
    EXPECT_THAT(m_events, ElementsAre(R"(app_cold_launch{"cost_time":800})", R"(app_login_show{"cost_time":300})",
                                      R"(app_main_show{"cost_time":500})"));
}

TEST_F(Timing, ALoginByHandReportsNoLaunchTimes) {
    Launch();
    EXPECT_THAT(m_events, IsEmpty());
}

TEST_F(Timing, TheStreamReportWaitsForEveryAwaitedDeviceAndComesOncePerPage) {
    Picture(1);
    m_helper.SetStreamPads({1});
    m_helper.SetCapturePads({2});
    Picture(2);
    Picture(3);
    EXPECT_THAT(m_events, IsEmpty());

    Picture(1);
    Picture(2);
    m_helper.ReportPadPageShow(0, 2, 100, 1, true);
    m_helper.ReportPadStream();
    EXPECT_THAT(m_events, ElementsAre(R"(app_pad_stream{"pads":[)"
                                      R"({"cost_time":20,"kind":1,"pad_id":1,"start_time":1,"success":true},)"
                                      R"({"cost_time":20,"kind":1,"pad_id":2,"start_time":1,"success":true}]})",
                                      StartsWith("app_pad_show"), R"(app_pad_stream{"pads":[]})"));
}
