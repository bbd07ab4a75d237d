// A client on its login page that waits for replies and a picture which will not come. Link test_listener too.
#pragma once

#include "e2e/Client.h"
#include "listener/HttpListener.h"
#include "support/Simulator.h"
#include "support/Wait.h"

#include <stdexcept>

namespace test {

class BusyClient {
public:
    explicit BusyClient(const Simulator& simulator) {
        constexpr char kNever[] = R"({"delayMs": 600000, "times": 100})";
        constexpr char kAuthCode[] = "/tsr/oauth/get/authCode";
        for (const char* path : {"/tsr/resource/post/listGlobalPadGrades", "/report/events", "/monitor/MetricPush"})
            simulator.Override(path, kNever);
        const driver::Driver ui = m_client.emplace().Ui();

        simulator.Override(kAuthCode, base::Format(R"({"body": {"code": -8888, "response": {"pictureMode": "1",
            "pictureUrl": "%s/a.png", "linkUrl": "https://example.test/", "content": "升级中", "buttonText": "查看"}}})",
                                                   m_web.Url().c_str()));
        m_client->SubmitLogin("demo", "demo1234");
        ui.InWindow("updateMsgBox").Click("close_button");

        simulator.Override(kAuthCode, kNever);
        ui.Click("btn_login");
        ui.InWindow("Animation").WaitWindow();
        if (simulator.WaitForRequest(kAuthCode, 2).isNull() || !WaitFor([this] { return !m_web.Requests().empty(); }))
            throw std::runtime_error("the client is not busy");
    }

    ~BusyClient() { m_over = true; }

    const Client* operator->() const { return &*m_client; }

private:
    std::atomic<bool> m_over = false;
    HttpListener m_web{[this](const httplib::Request&, httplib::Response&) {
        std::ignore = WaitFor([this] { return m_over.load(); }, std::chrono::minutes(3));
    }};
    std::optional<Client> m_client;
};

} // namespace test
