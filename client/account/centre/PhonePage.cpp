#include "account/centre/PhonePage.h"

#include "account/form/Fields.h"
#include "account/form/InputRules.h"
#include "base/Files.h"
#include "base/OutsideInput.h"
#include "base/Path.h"
#include "base/TextRules.h"
#include "service/DataManager.h"
#include "service/api/Account.h"
#include "service/api/Config.h"
#include "service/api/UserCentre.h"
#include "shell/MsgBoxes.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"

#include <filesystem>

namespace {

constexpr char kRebindSwitch[] = "config_rebind_phone_switch";

bool IsValidPasswordText(std::string_view text) {
    return IsValidPassword(text);
}

bool RenameIfPresent(const std::string& from, const std::string& to) {
    std::error_code error;
    if (!std::filesystem::exists(base::FsPath(from), error) || std::filesystem::exists(base::FsPath(to), error))
        return false;
    std::filesystem::rename(base::FsPath(from), base::FsPath(to), error);
    return !error;
}

} // namespace

bool MoveUserFiles(const std::string& cacheFolder, const std::string& oldPhone, const std::string& newPhone) {
    if (oldPhone.empty() || newPhone.empty() || oldPhone == newPhone)
        return false;
    const bool folder =
        RenameIfPresent(cacheFolder + base::SafeFileName(oldPhone), cacheFolder + base::SafeFileName(newPhone));
    const bool messages = RenameIfPresent(cacheFolder + base::SafeFileName("pc-msgid-" + oldPhone + ".ini"),
                                          cacheFolder + base::SafeFileName("pc-msgid-" + newPhone + ".ini"));
    return folder || messages;
}

CPersonalCenter_TableBindPhone::CPersonalCenter_TableBindPhone(ui::CTabLayoutUI& tabs, CentreHost& host)
    : CentrePage(tabs, "User/PensonalCenter_BindPhone.xml", host), m_steps(Find<ui::CTabLayoutUI>("tab_phone")) {
    BindStep(kBind,
             {"edit_phone_num", "edit_verify_code_image_phone", "edit_verify_code_phone", "btn_phone_image_verify",
              "btn_send_verify_code_phone"},
             picture_type::kBindAtLogin, "BIND_PHONE");
    BindStep(kCurrent,
             {"edit_current_phone_num", "edit_current_verify_code_image_phone", "edit_current_verify_code_phone",
              "btn_currnet_phone_image_verify", "btn_send_current_verify_code_phone"},
             picture_type::kBeforeRebind, "BEFORE_REBIND_PHONE");
    BindStep(kNew,
             {"edit_new_phone_num", "edit_new_verify_code_image_phone", "edit_new_verify_code_phone",
              "btn_new_phone_image_verify", "btn_send_new_verify_code_phone"},
             picture_type::kAfterRebind, "AFTER_REBIND_PHONE");
    m_password = BindField(Root(), "edit_password_phone");
    StripSpacesOnTextChange(m_password);
    for (const char* name : {"btn_cancel_phone", "btn_cancel1", "btn_cancel2", "btn_cancel3"})
        BindCancel(name);
    Find("btn_save_phone")->OnClick([this] { OnSaveClick(); });
    Find("btn_switch_phone")->OnClick([this] { RequestRebindCheck(); });
    Find("btn_next_step")->OnClick([this] { OnNextStepClick(); });
    Find("btn_rebind_phone")->OnClick([this] { OnRebindClick(); });
}

void CPersonalCenter_TableBindPhone::BindStep(Step step, const char* const (&names)[5], int pictureType,
                                              const char* scene) {
    StepFields& fields = m_fields[step];
    fields.phone = BindField(Root(), names[0], IsWithinPhoneLength);
    fields.pictureCode = BindField(Root(), names[1]);
    fields.smsCode = BindField(Root(), names[2]);
    for (ui::CEditUI* edit : {fields.phone, fields.pictureCode, fields.smsCode})
        StripSpacesOnTextChange(edit);
    fields.picture = std::make_unique<PictureCodeField>(Find(names[3]),
                                                        [pictureType] { return api::RequestPictureCode(pictureType); });
    fields.sms = std::make_unique<SmsCodeButton>(Find(names[4]), scene);
    Find(names[4])->OnClick([this, step] { OnGetCodeClick(step); });
}

void CPersonalCenter_TableBindPhone::Refresh() {
    const std::string phone = CDataManager::instance().GetUserInfo().userMobilePhone;
    if (phone.empty()) {
        ShowStep(kBind);
        util::Report::instance().ReportStatInfo("page_bind_phone_verify", "");
        return;
    }
    ShowStep(kBound);
    Find("label_phone_num_show")->SetText("已绑定手机号：" + phone);
    RequestRebindSwitch();
}

void CPersonalCenter_TableBindPhone::ShowStep(Step step) {
    m_steps->SelectItem(step);
    if (step == kBound)
        return;
    StepFields& fields = m_fields[step];
    for (ui::CEditUI* edit : {fields.phone, fields.pictureCode, fields.smsCode})
        ClearField(edit);
    // Each step's code button starts ready.
    fields.sms->Reset();
    fields.picture->Refresh();
    if (step == kCurrent || step == kNew)
        util::Report::instance().ReportStatInfo(step == kCurrent ? "page_current_phone" : "page_new_phone", "");
}

void CPersonalCenter_TableBindPhone::OnGetCodeClick(Step step) {
    StepFields& fields = m_fields[step];
    if (!CheckFields({{fields.phone, "手机号码为空！"}, {fields.phone, "手机号码格式错误！", IsPhoneNumber}}))
        return;
    if (step == kBind && !CheckFields({{m_password, "请输入密码！"},
                                       {m_password, "请输入8~20位数字和字母的组合!", IsValidPasswordText}}))
        return;
    if (!CheckFields({{fields.pictureCode, "图形证码不能为空!"}}))
        return;
    fields.sms->Send(fields.phone->GetText(), fields.pictureCode->GetText(), [this, step](const Reply<>& reply) {
        if (!reply.Ok())
            m_fields[step].picture->Refresh();
        ShowResult(reply, kSmsSentText);
    });
}

bool CPersonalCenter_TableBindPhone::CheckCode(Step step) {
    StepFields& fields = m_fields[step];
    return CheckFields({{fields.phone, "手机号码为空!"},
                        {fields.phone, "手机号码格式错误!", IsPhoneNumber},
                        {fields.smsCode, "手机验证码为空!"}});
}

void CPersonalCenter_TableBindPhone::OnSaveClick() {
    StepFields& fields = m_fields[kBind];
    if (!CheckFields({{fields.phone, "手机号码为空!"},
                      {fields.phone, "手机号码格式错误!", IsPhoneNumber},
                      {m_password, "请输入密码!"},
                      {fields.smsCode, "手机验证码为空!"}}))
        return;
    m_host.Wait(true);
    const std::string phone = fields.phone->GetText();
    api::RequestBindMobilePhone(phone, fields.smsCode->GetText(), m_password->GetText())
        .Send(m_requests, [this, phone](const Reply<>& reply) {
            m_host.Wait(false);
            if (reply.Ok())
                return OnPhoneBound(phone);
            ShowResult(reply);
        });
}

void CPersonalCenter_TableBindPhone::OnPhoneBound(const std::string& phone) {
    ShowStep(kBound);
    Find("label_phone_num_show")->SetText("已绑定手机号：" + phone);
    RequestRebindSwitch();
}

void CPersonalCenter_TableBindPhone::RequestRebindSwitch() {
    api::RequestConfigValue(kRebindSwitch).Send(m_requests, [this](const Reply<ConfigItem>& reply) {
        Find("hlay_switch_phone")->SetVisible(reply.Ok() && reply->configValue == "1");
    });
}

void CPersonalCenter_TableBindPhone::RequestRebindCheck() {
    api::RequestCheckRebindPhone().Send(m_requests, [this](const Reply<>& reply) {
        if (!reply.Ok())
            return ShowReplyTip(reply);
        util::Report::instance().ReportStatInfo("btn_click_switch_phone", "");
        ShowStep(kCurrent);
    });
}

void CPersonalCenter_TableBindPhone::OnNextStepClick() {
    if (!CheckCode(kCurrent))
        return;
    const StepFields& fields = m_fields[kCurrent];
    api::RequestVerifyCurrentPhone(fields.phone->GetText(), fields.smsCode->GetText())
        .Send(m_requests, [this](const Reply<>& reply) {
            if (!reply.Ok())
                return ShowReplyTip(reply);
            ShowStep(kNew);
        });
}

void CPersonalCenter_TableBindPhone::OnRebindClick() {
    if (!CheckCode(kNew))
        return;
    const StepFields& fields = m_fields[kNew];
    // The number that was sent, whatever the edit holds by the time the reply comes.
    const std::string newPhone = fields.phone->GetText();
    const std::string oldPhone = CDataManager::instance().GetUserInfo().userMobilePhone;
    api::RequestRebindPhone(newPhone, fields.smsCode->GetText())
        .Send(m_requests, [this, oldPhone, newPhone](const Reply<>& reply) {
            if (!reply.Ok())
                return ShowReplyTip(reply);
            OnRebound(oldPhone, newPhone);
        });
}

void CPersonalCenter_TableBindPhone::OnRebound(const std::string& oldPhone, const std::string& newPhone) {
    const base::LifetimeToken open = m_requests.Token();
    ShowMsgBox(m_host.Window(), {.text = "换绑成功！请重新登录！", .width = 300, .height = 180});
    if (!open.Alive())
        return;
    // Once the session has ended, nothing holds the account's files open or writes to them.
    m_host.EndSession([oldPhone, newPhone] { MoveUserFiles(util::Path::GetAppCachePath(), oldPhone, newPhone); });
    m_host.CloseCentre(IDOK);
}

void CPersonalCenter_TableBindPhone::ShowReplyTip(const ServiceResult& reply) const {
    if (!reply.IsForPage())
        ShowTip(m_host.Window(), reply.message);
}
