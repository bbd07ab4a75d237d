// The browser control with the library and a real browser.

#include "base/AppSettings.h"
#include "base/Files.h"
#include "base/Process.h"
#include "base/Text.h"
#include "controls/BrowserRuntime.h"
#include "controls/UrlViewUI.h"
#include "support/Wait.h"
#include "widgets/LayoutWindow.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace {

// Calls the client as soon as it runs, and tells the server how the call was answered.
constexpr char kPage[] = R"html(<!doctype html><script>
CefWebInstance.call('note', {at: 'load'}, error => fetch('/answered?error=' + error));
</script>)html";

class UrlView : public testing::Test, public widgets::LayoutWindow {
protected:
    UrlView() : LayoutWindow(nullptr, "", "UrlView") {
        m_server.Get("/",
                     [](const httplib::Request&, httplib::Response& reply) { reply.set_content(kPage, "text/html"); });
        m_server.Get("/answered", [this](const httplib::Request& request, httplib::Response&) {
            std::call_once(m_answeredOnce, [&] { m_answered.set_value(request.get_param_value("error")); });
        });
        site = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_serving = std::jthread([this] { m_server.listen_after_bind(); });
        const base::Settings settings{
            .browserPath = base::EnvironmentVariable("TESSARUNE_BROWSER"),
            .browserArguments = util::StringU::Split(base::EnvironmentVariable("TESSARUNE_BROWSER_ARGUMENTS"), " ")};
        EXPECT_TRUE(base::WriteFileSafe(base::ProgramFolder() + base::kSettingsFileName, FormatSettings(settings)));
        EXPECT_TRUE(util::util_cef::instance().Init());
        ShowWnd();
    }

    ~UrlView() override {
        util::util_cef::instance().Stop();
        m_server.stop();
    }

    ui::WindowLayout BuildLayout() override {
        auto column = ui::Make<ui::CVerticalLayoutUI>();
        view = column->Emplace<control_ex::CUrlViewUI>();
        return {std::move(column), {.size = {300, 200}}};
    }

    // Whether the page's call was answered with an error: "true" or "false".
    std::future<std::string> Answered() { return m_answered.get_future(); }

    std::string site;
    control_ex::CUrlViewUI* view = nullptr;

private:
    httplib::Server m_server;
    std::jthread m_serving;
    std::promise<std::string> m_answered;
    std::once_flag m_answeredOnce;
};

TEST_F(UrlView, APageThatCallsTheClientAsItLoadsIsHeardThoughTheUIThreadIsBusyMeanwhile) {
    std::vector<std::string> heard;
    view->AddClientFunction("note");
    view->SetJsCallback([&](const std::string& name, const std::string& json) { heard.push_back(name + ' ' + json); });
    auto answered = Answered();
    view->LoadUrl(site + "/");
    // This thread runs nothing of the client's until the page has had its answer.
    ASSERT_EQ(answered.wait_for(test::kPatience), std::future_status::ready);
    EXPECT_EQ(answered.get(), "false");
    EXPECT_TRUE(test::WaitFor([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, testing::ElementsAre(R"(note {"at":"load"})"));
}

} // namespace
