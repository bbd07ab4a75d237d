#include "account/centre/ProfilePage.h"

#include "account/centre/CentreRules.h"
#include "account/form/Fields.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Path.h"
#include "base/Text.h"
#include "service/DataManager.h"
#include "service/api/User.h"
#include "service/api/UserCentre.h"

#include <commdlg.h>

namespace {

constexpr char kUnreadablePicture[] = "本地文件不存在或不可访问";

std::optional<std::string> AskForPicture(HWND owner) {
    std::wstring file(MAX_PATH, L'\0');
    OPENFILENAMEW dialog{.lStructSize = sizeof(OPENFILENAMEW),
                         .hwndOwner = owner,
                         .lpstrFilter = L"请选择头像图片(*.png,*.jpg)\0*.png;*.jpg\0",
                         .lpstrFile = file.data(),
                         .nMaxFile = MAX_PATH,
                         .lpstrTitle = L"选择头像",
                         .Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR};
    if (!GetOpenFileNameW(&dialog))
        return std::nullopt;
    file.resize(wcslen(file.c_str()));
    return W2U(file);
}

CPersonalCenter_TableInfo::PicturePicker& Picker() {
    static CPersonalCenter_TableInfo::PicturePicker picker = AskForPicture;
    return picker;
}

std::string FileNameOf(const std::string& path) {
    return W2U(base::FsPath(path).filename().wstring());
}

// Null when the picture may go to the service. Only its size is looked at, so that no large file is read or shown.
const char* RefusePicture(const std::string& path) {
    std::error_code failed;
    const uintmax_t size = std::filesystem::file_size(base::FsPath(path), failed);
    return !failed && size > api::kMaxHeadPictureBytes ? api::kHeadPictureTooLarge : nullptr;
}

} // namespace

void CPersonalCenter_TableInfo::SetPicturePicker(PicturePicker picker) {
    Picker() = picker ? std::move(picker) : AskForPicture;
}

CPersonalCenter_TableInfo::CPersonalCenter_TableInfo(ui::CTabLayoutUI& tabs, CentreHost& host)
    : CentrePage(tabs, "User/PensonalCenter_Info.xml", host),
      m_head(Find("btn_header_image")),
      m_name(BindField(Root(), "name_edit")) {
    Find("btn_save_info")->OnClick([this] { SaveInfo(); });
    BindCancel("btn_cancel_info");
    m_head->On(ui::NotifyType::MouseEnter, [this] { m_head->SetText("修改头像"); });
    m_head->On(ui::NotifyType::MouseLeave, [this] { m_head->SetText({}); });
    m_head->OnClick([this] { ChoosePicture(); });
}

void CPersonalCenter_TableInfo::ShowUserName() {
    m_savedName = CDataManager::instance().GetUserInfo().nickName;
    m_name->SetText(m_savedName);
    m_picturePath.clear();
}

void CPersonalCenter_TableInfo::RequestHeadImage() {
    if (CDataManager::instance().GetUserInfo().imageUrl.empty())
        return;
    api::RequestUserHeadImage().Send(m_requests, [this](const Reply<Picture>& reply) {
        if (reply.Ok())
            ShowHeadImage(util::Path::GetUserHeadPath());
        else
            TS_LOG_ERROR("获取图像失败:%s", reply.message.c_str());
    });
}

void CPersonalCenter_TableInfo::ShowHeadImage(const std::string& file) {
    // A new picture may come under a name that the window has already read.
    ui::CPaintManagerUI::RemoveImage(file);
    m_head->SetBkImage(file);
    m_head->Invalidate();
}

void CPersonalCenter_TableInfo::ChoosePicture() {
    const std::optional<std::string> chosen = Picker()(m_host.Window());
    if (!chosen || !base::FileExists(*chosen))
        return;
    if (const char* refusal = RefusePicture(*chosen))
        return ShowBox(refusal);
    m_picturePath = *chosen;
    ShowHeadImage(m_picturePath);
}

void CPersonalCenter_TableInfo::SaveInfo() {
    const std::string nickname = m_name->GetText();
    if (const char* refusal = RefuseNickname(nickname))
        return RefuseField(m_name, refusal);
    if (nickname == m_savedName && m_picturePath.empty())
        return;

    api::ProfileChange change{.nickName = nickname};
    if (!m_picturePath.empty()) {
        // The file may have changed since it was chosen.
        const char* refusal = RefusePicture(m_picturePath);
        std::optional<std::string> picture = refusal ? std::nullopt : base::ReadFileBytes(m_picturePath);
        if (!picture)
            return ShowBox(refusal ? refusal : kUnreadablePicture);
        change.picture = std::move(*picture);
        change.pictureName = FileNameOf(m_picturePath);
    }
    m_host.Wait(true);
    api::RequestUpdateUserData(change).Send(m_requests,
                                            [this, nickname](const Reply<>& reply) { OnSaved(reply, nickname); });
}

void CPersonalCenter_TableInfo::OnSaved(const Reply<>& reply, const std::string& nickname) {
    m_host.Wait(false);
    if (reply.Ok()) {
        // Only now is it the name that the service keeps; the picture has gone with it.
        m_savedName = nickname;
        m_picturePath.clear();
        m_host.UserDataChanged();
    }
    ShowResult(reply);
}
