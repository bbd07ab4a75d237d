#include "account/centre/MailPages.h"

#include "account/centre/CentreRules.h"
#include "account/form/Fields.h"
#include "service/DataManager.h"
#include "service/api/Login.h"
#include "service/api/UserCentre.h"
#include "shell/WindowBaseUI.h"
#include "telemetry/Report.h"

namespace {

constexpr int kFormPage = 0;
constexpr int kBoundPage = 1;
constexpr char kNoPictureCode[] = "图形验证码不能为空!";
constexpr char kNoMailCode[] = "邮箱验证码不能为空!";

bool IsMailAddress(std::string_view text) {
    return IsValidMailAddress(text);
}

class UnbindMailSelect final : public XBaseUI {
public:
    explicit UnbindMailSelect(HWND owner)
        : XBaseUI(owner, "User/PensonalCenter_UnBindEmailSelect.xml", "PensonalCenter_UnbindMail") {}

private:
    void InitWnd() override {
        Find("vlay_unbind_by_phone")->SetVisible(!CDataManager::instance().GetUserInfo().userMobilePhone.empty());
        SetAnswers({{"btn_unbind_mail_phone", static_cast<UINT>(UnbindWay::Sms)},
                    {"btn_unbind_mail_email", static_cast<UINT>(UnbindWay::Mail)},
                    {"btn_close", 0}});
    }
};

} // namespace

CPersonalCenter_TableBindMail::CPersonalCenter_TableBindMail(ui::CTabLayoutUI& tabs, CentreHost& host)
    : CentrePage(tabs, "User/PensonalCenter_BindMail.xml", host),
      m_steps(Find<ui::CTabLayoutUI>("tab_main")),
      m_address(BindField(Root(), "edit_email_num")),
      m_pictureCode(BindField(Root(), "edit_verify_code_image")),
      m_mailCode(BindField(Root(), "edit_email_verify_code")),
      m_picture(Find("btn_get_image_code"), [] { return api::RequestPictureCode(picture_type::kBindEmail); }),
      m_countdown(Find("btn_get_email_code")) {
    StripSpacesOnTextChange(m_pictureCode);
    StripSpacesOnTextChange(m_mailCode);
    m_mailCode->SetAttribute("tipvalue", "邮箱验证码");
    Find("btn_get_email_code")->OnClick([this] { OnGetCodeClick(); });
    Find("btn_save_email_")->OnClick([this] { OnSaveClick(); });
    for (ui::CControlUI* page : {Find("vlay_bind_email"), Find("vlay_bind_ok")})
        page->Find("btn_cancel")->OnClick([this] { m_host.CloseCentre(IDCANCEL); });
}

void CPersonalCenter_TableBindMail::Refresh() {
    if (const std::string address = CDataManager::instance().GetUserInfo().userEmail; !address.empty())
        return ShowBoundMail(address);
    m_steps->SelectItem(kFormPage);
    for (ui::CEditUI* edit : {m_address, m_pictureCode, m_mailCode})
        ClearField(edit);
    m_countdown.Reset();
    m_picture.Refresh();
}

void CPersonalCenter_TableBindMail::ShowBoundMail(const std::string& address) {
    m_steps->SelectItem(kBoundPage);
    Find("label_mail_num_show")->SetText("已绑定邮箱：" + address);
}

void CPersonalCenter_TableBindMail::OnGetCodeClick() {
    if (!CheckFields({{m_address, "请输入正确的邮箱地址!", IsMailAddress}, {m_pictureCode, kNoPictureCode}}))
        return;
    m_countdown.Start();
    api::RequestBindEmailCode(m_address->GetText(), m_pictureCode->GetText())
        .Send(m_requests, [this](const Reply<>& reply) {
            if (!reply.Ok()) {
                m_countdown.Reset();
                m_picture.Refresh();
            }
            ShowResult(reply, "邮箱验证码发送成功，请注意查收");
        });
}

void CPersonalCenter_TableBindMail::OnSaveClick() {
    if (!CheckFields({{m_address, "输入有效邮箱地址", IsMailAddress}, {m_mailCode, kNoMailCode}}))
        return;
    m_host.Wait(true);
    const std::string address = m_address->GetText();
    api::RequestBindEmail(address, m_mailCode->GetText()).Send(m_requests, [this, address](const Reply<>& reply) {
        m_host.Wait(false);
        if (reply.Ok()) {
            m_countdown.Reset();
            ShowBoundMail(address);
        }
        ShowResult(reply);
    });
}

CPersonalCenter_TableUnbindMail::CPersonalCenter_TableUnbindMail(ui::CTabLayoutUI& tabs, CentreHost& host)
    : CentrePage(tabs, "User/PensonalCenter_UnBindMail.xml", host),
      m_steps(Find<ui::CTabLayoutUI>("tab_main")),
      m_pictureCode(BindField(Root(), "edit_img_code")),
      m_smsCode(BindField(Root(), "edit_phone_code")),
      m_mailCode(BindField(Root(), "edit_email_code")),
      m_picture(Find("btn_get_img_code"), [] { return api::RequestPictureCode(picture_type::kUnbindEmail); }),
      m_smsCountdown(Find("btn_get_phone_code")),
      m_mailCountdown(Find("btn_get_email_code")) {
    for (ui::CEditUI* edit : {m_pictureCode, m_smsCode, m_mailCode})
        StripSpacesOnTextChange(edit);
    m_mailCode->SetAttribute("tipvalue", "邮箱验证码");
    for (const char* name : {"btn_get_phone_code", "btn_get_email_code"})
        Find(name)->OnClick([this] { SendCode(); });
    for (const char* name : {"btn_unbind_by_phone", "btn_unbind_by_email"})
        Find(name)->OnClick([this] { Unbind(); });
    for (const char* name : {"btn_cancel_by_phone", "btn_cancel_by_email"})
        Find(name)->OnClick([this] { m_host.ShowMailTab(); });
}

void CPersonalCenter_TableUnbindMail::Setup(UnbindWay way) {
    ClearInputs();
    m_way = way;
    m_steps->SelectItem(way == UnbindWay::Sms ? 0 : 1);
    if (way == UnbindWay::Sms) {
        m_picture.Refresh();
        util::Report::instance().ReportStatInfo("page_unbundling_email_verify", "");
    }
}

void CPersonalCenter_TableUnbindMail::ClearInputs() {
    m_requests.Renew();
    for (ui::CEditUI* edit : {m_pictureCode, m_smsCode, m_mailCode})
        ClearField(edit);
    m_smsCountdown.Reset();
    m_mailCountdown.Reset();
}

void CPersonalCenter_TableUnbindMail::SendCode() {
    const bool bySms = m_way == UnbindWay::Sms;
    if (bySms && !CheckFields({{m_pictureCode, kNoPictureCode}}))
        return;
    CodeCountdown& countdown = bySms ? m_smsCountdown : m_mailCountdown;
    countdown.Start();
    const auto onReply = [this, &countdown, bySms](const Reply<>& reply) {
        if (!reply.Ok()) {
            countdown.Reset();
            if (bySms)
                m_picture.Refresh();
        }
        ShowResult(reply, bySms ? "短信发送成功" : "");
    };
    if (bySms) {
        api::RequestSmsVerifyCode("UNBIND_EMAIL", CDataManager::instance().GetUserInfo().userMobilePhone,
                                  m_pictureCode->GetText())
            .Send(m_requests, onReply);
        util::Report::instance().ReportStatInfo("sms_code", "UNBIND_EMAIL");
    } else {
        api::RequestUnbindEmailCode({}).Send(m_requests, onReply);
    }
}

void CPersonalCenter_TableUnbindMail::Unbind() {
    const bool bySms = m_way == UnbindWay::Sms;
    ui::CEditUI* const code = bySms ? m_smsCode : m_mailCode;
    if (!CheckFields({{code, bySms ? "手机验证码不能为空!" : kNoMailCode}}))
        return;
    m_host.Wait(true);
    api::RequestUnbindEmail(code->GetText()).Send(m_requests, [this](const Reply<>& reply) {
        m_host.Wait(false);
        const base::LifetimeToken open = m_requests.Token();
        ShowResult(reply);
        if (!reply.Ok() || !open.Alive())
            return;
        ClearInputs();
        m_host.ShowMailTab();
    });
}

std::optional<UnbindWay> ChooseUnbindWay(HWND owner) {
    const UINT chosen = UnbindMailSelect(owner).DoModal();
    if (chosen != static_cast<UINT>(UnbindWay::Sms) && chosen != static_cast<UINT>(UnbindWay::Mail))
        return std::nullopt;
    return static_cast<UnbindWay>(chosen);
}
