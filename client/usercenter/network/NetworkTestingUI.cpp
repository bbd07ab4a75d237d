#include "usercenter/network/NetworkTestingUI.h"

#include "service/PadDataManager.h"
#include "shell/MsgBoxes.h"
#include "telemetry/Report.h"
#include "usercenter/network/ConnectProbe.h"

#include "base/Text.h"

namespace {

constexpr SIZE kFarEnd{10000, 10000};
constexpr int kGroupItemHeight = 25;

struct DeviceToTest {
    std::string name;
    std::string padCode;
    std::vector<ControlEndpoint> endpoints;
};

// Copied on the UI thread, so that the worker reads no store.
std::vector<DeviceToTest> DevicesToTest() {
    const PadDataManager& store = PadDataManager::instance();
    std::vector<DeviceToTest> devices;
    for (const PadInfo& pad : store.GetPads()) {
        if (pad.controlCode.empty())
            continue;
        if (std::vector<ControlEndpoint> endpoints = store.GetControlList(pad.controlCode); !endpoints.empty())
            devices.push_back({pad.padName, pad.padCode, std::move(endpoints)});
    }
    return devices;
}

} // namespace

CNetworkTestingUI::CNetworkTestingUI(HWND owner) : XBaseUI(owner, "Main/network_testing.xml", "NetworkTestingUI") {}

CNetworkTestingUI::~CNetworkTestingUI() {
    m_worker.reset();
}

void CNetworkTestingUI::InitWnd() {
    m_log = Find<ui::CRichEditUI>("edit_network_log");
    Find("lab_cnt")->SetText(base::Format("有勾选%zu台", PadDataManager::instance().GetPadCount()));
    auto* groups = Find<ui::CComboUI>("combo_device_group");
    for (const PadGroup& group : PadDataManager::instance().GetGroupList())
        groups->AddItem(group.groupName);
    if (groups->GetCount() > 0)
        groups->SelectItem(0);
    Find("btn_network_testing")->OnClick([this] { StartTest(); });
    util::Report::instance().ReportStatInfo("btcnetcheckdialog_show", "");
}

void CNetworkTestingUI::StartTest() {
    Find("btn_network_testing")->SetEnabled(false);
    util::Report::instance().ReportStatInfo("btcnetcheckdialog_confirm_click", "");
    // The worker is joined only as the window ends, so a second one would wait for the first on the UI thread.
    if (m_worker)
        return void(ShowMsgBox(GetHWND(), "正在测试中. 请稍后再试."));
    m_open = Token();
    if (PadDataManager::instance().GetPadCount() < 1)
        return Post("目前检测到没有云手机...\r\n", true);
    m_worker =
        std::make_unique<CheckWorker>("net_check", [this, devices = DevicesToTest()](const std::stop_token& stop) {
            Post({}, true);
            for (const DeviceToTest& device : devices) {
                if (stop.stop_requested())
                    return;
                const std::string name = device.name + "(" + device.padCode + ")";
                Post("云手机 " + name + " \r\n正在测试控制服务...\r\n");
                for (const ControlEndpoint& endpoint : device.endpoints) {
                    if (endpoint.controlPort <= 0 || endpoint.controlIp.find_first_not_of(' ') == std::string::npos)
                        continue;
                    const int result =
                        probe::Connect(endpoint.controlIp, static_cast<uint16_t>(endpoint.controlPort), stop);
                    Post(name + " 控制服务" +
                         (result == 0 ? std::string("连接成功!\r\n")
                                      : base::Format("连接失败!errorCode:%d! \r\n", result)));
                }
                Post(" \r\n");
            }
            if (!stop.stop_requested())
                Post("全部测试完成 ... \r\n");
        });
    m_worker->Start();
}

void CNetworkTestingUI::Post(std::string line, bool clear) {
    CMessageWindow::instance().PostTask(m_open, [this, line = std::move(line), clear] {
        m_log->SetText((clear ? std::string() : m_log->GetText()) + line);
        m_log->SetScrollPos(kFarEnd);
    });
}
