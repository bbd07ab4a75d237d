#include "usercenter/network/NetDetectUI.h"

#include "base/HttpClient.h"
#include "base/Log.h"
#include "base/Text.h"
#include "usercenter/network/ConnectProbe.h"

namespace {

constexpr int kPings = 4;
constexpr char kAccessPath[] = "/runelogin/user/getKey.html";
constexpr SIZE kFarEnd{10000, 10000};

} // namespace

NetDetectUI::NetDetectUI(HWND owner) : XBaseUI(owner, "Net/DetectUI.xml", "DetectUI") {}

NetDetectUI::~NetDetectUI() {
    // The worker's tasks die with the window's token; the worker itself ends here, at once.
    m_worker.reset();
}

void NetDetectUI::InitWnd() {
    m_report = Find<ui::CRichEditUI>("content_edit");
    SetAnswers({{"btn_cancel", IDCANCEL}, {"close_btn", IDCANCEL}});
    Find("btn_detect")->OnClick([this] { StartTest(); });
}

void NetDetectUI::StartTest() {
    if (m_testing)
        return;
    m_testing = true;
    Find("btn_detect")->SetEnabled(false);
    // Taken here: the worker must not read the window's members.
    m_open = Token();
    m_worker = std::make_unique<CheckWorker>("net_detect", [this](const std::stop_token& stop) { RunTest(stop); });
    m_worker->Start();
}

void NetDetectUI::RunTest(const std::stop_token& stop) {
    const std::vector<std::string> urls = DiagnosisUrls();
    base::HttpClient http;
    for (size_t index = 0; index < urls.size() && !stop.stop_requested(); ++index) {
        const int number = static_cast<int>(index) + 1;
        const auto parsed = ParseTestUrl(urls[index]);
        if (const auto* fault = std::get_if<std::string>(&parsed)) {
            TS_LOG_INFO("URLHOST%d(%s): %s", number, urls[index].c_str(), fault->c_str());
            continue;
        }
        const TestHost& target = std::get<TestHost>(parsed);
        Post(base::Format("正在对服务器%d进行连通性测试...\n", number));
        int received = 0;
        for (int ping = 0; ping < kPings && !stop.stop_requested(); ++ping)
            received += probe::Connect(target.host, target.port, stop) == 0 ? 1 : 0;
        Post(PingSummary(kPings, received));

        Post(base::Format("正在对服务器%d进行端口测试...\n", number));
        const int port = probe::Connect(target.host, target.port, stop);
        Post(port == 0 ? std::string("连接成功!") : base::Format("连接失败!errorCode:%d!", port));

        Post(base::Format("\n正在对服务器%d进行访问测试...\n", number));
        const base::HttpReply reply =
            http.Send({.method = base::HttpMethod::Post, .url = urls[index] + kAccessPath, .repeatable = true}, stop);
        Post(reply.error == base::HttpError::None ? std::string("服务器连接成功!\n\n")
                                                  : base::Format("服务器连接失败! errorCode:%d!\n\n", reply.curlCode));
        Post("\n\n\n");
    }
    if (stop.stop_requested())
        return;
    Post("测试完成.");
    CMessageWindow::instance().PostTask(m_open, [this] { OnFinished(); });
}

void NetDetectUI::Post(std::string line) {
    CMessageWindow::instance().PostTask(m_open, [this, line = std::move(line)] { Append(line); });
}

void NetDetectUI::Append(const std::string& line) {
    m_report->SetText(m_report->GetText() + line);
    m_report->SetScrollPos(kFarEnd);
}

void NetDetectUI::OnFinished() {
    m_testing = false;
    Find("btn_detect")->SetEnabled(true);
    Find("btn_detect")->SetText("重新检测");
}
