#include "account/machines/DeviceLoginManagerUI.h"

#include "base/SysInfo.h"
#include "base/Time.h"
#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"

namespace {

const char* GetLoginTypeText(int type) {
    static const std::map<int, const char*> texts{{1, "微信登录"}, {2, "QQ登录"}, {4, "百度账号登录"}, {5, "一键登录"}};
    const auto found = texts.find(type);
    return found == texts.end() ? "账号密码登录" : found->second;
}

std::string ShortName(const std::string& name) {
    constexpr size_t kLongestUnits = 18;
    constexpr size_t kKeptUnits = 15;
    return base::TextUnits(name) <= kLongestUnits ? name : std::string(base::CutTextToUnits(name, kKeptUnits)) + "...";
}

class CDeviceLoginMsgboxUI : public widgets::LayoutWindow {
public:
    explicit CDeviceLoginMsgboxUI(HWND owner)
        : LayoutWindow(owner, "DeviceUI/DeviceLoginDelMsg.xml", "CDeviceLoginMsgboxUI") {}

private:
    void InitWnd() override {
        SetAnswers({{"btn_cancel", IDCANCEL}, {"btn_ok", IDOK}, {"btn_close", IDCANCEL}});
        CPageManage::instance().AddModalBox(GetHWND());
    }

    void OnFinalMessage(HWND window) override { CPageManage::instance().RemoveModalBox(window); }
};

} // namespace

void CDeviceLoginManagerUI::AddDeviceItem(const LoginDeviceInfo& machine) {
    if (!CreateWnd())
        return;
    const bool isThisMachine = machine.machineUnique == util::CSysInfo::GetMachineId();
    ui::CControlUI* row = Find<ui::CListUI>("DeviceLogin_List")->AddLayout("DeviceUI/DeviceLoginListItem.xml");
    row->Find("label_device_name")->SetText(ShortName(machine.machineName) + (isThisMachine ? "(本机)" : ""));
    row->Find("label_login_time")->SetText(FormatMsToDate(machine.modifyTime));
    row->Find("label_login_type")->SetText(GetLoginTypeText(machine.lastLoginType));
    row->Find("label_device_iamge")->SetVisible(!isThisMachine);

    ui::CControlUI* remove = row->Find("btn_delete_device");
    remove->SetVisible(!isThisMachine);
    remove->OnClick([this, row, unique = machine.machineUnique] {
        if (CDeviceLoginMsgboxUI(GetHWND()).DoModal() == IDOK)
            RequestRemoveDevice(unique, row);
    });
}

void CDeviceLoginManagerUI::RequestRemoveDevice(const std::string& machineUnique, ui::CControlUI* row) {
    ShowWaiting(true);
    api::RequestRemoveLoginDevice(machineUnique).Send(row->Token(), [this, row](const Reply<>& reply) {
        ShowWaiting(false);
        if (reply.Ok())
            row->GetParent()->Remove(row);
        if (!reply.IsForPage())
            ShowMsgBox(GetHWND(), reply.Ok() ? "已删除成功！" : reply.message);
    });
}
