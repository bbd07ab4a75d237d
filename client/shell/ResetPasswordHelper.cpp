#include "shell/ResetPasswordHelper.h"

#include "service/DataManager.h"
#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"

void ResetPasswordHelper::AddWindow(ui::WindowImplBase& window) {
    std::erase_if(m_windows, [](const Entry& entry) { return !entry.open.Alive(); });
    if (window.GetHWND())
        m_windows.push_back({&window, window.Token()});
}

void ResetPasswordHelper::UpdateCurrentUser() {
    const UserInfo user = CDataManager::instance().GetUserInfo();
    m_userId = user.userId;
    m_sessionId = user.sessionId;
}

bool ResetPasswordHelper::ShowReloginTip() {
    const UserInfo user = CDataManager::instance().GetUserInfo();
    const bool isRecordedSession =
        user.userId > 0 && !user.sessionId.empty() && user.userId == m_userId && user.sessionId == m_sessionId;
    if (!GetMainHwnd() || m_tipShowing || !isRecordedSession)
        return false;

    m_tipShowing = true;
    ShowMsgBox(GetMainHwnd(), {.text = "账号密码已失效，请重新登录", .confirmCaption = "确认"});
    for (const Entry& entry : std::exchange(m_windows, {})) {
        if (entry.open.Alive())
            entry.window->ForceCloseWindow();
    }
    m_tipShowing = false;
    return true;
}

bool TakeSessionExpiredNotice() {
    static bool due = true;
    return std::exchange(due, false);
}
