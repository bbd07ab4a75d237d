// The personal centre's profile tab: the head picture and the nickname, saved together. UI thread.
#pragma once

#include "account/centre/CentrePage.h"

#include <optional>

class CPersonalCenter_TableInfo : public CentrePage {
public:
    // The seam in front of the system's file dialog: the chosen picture's path, or nothing.
    using PicturePicker = std::function<std::optional<std::string>(HWND owner)>;
    static void SetPicturePicker(PicturePicker picker);

    CPersonalCenter_TableInfo(ui::CTabLayoutUI& tabs, CentreHost& host);

    // From the user record, which has just arrived; forgets a chosen picture.
    void ShowUserName();
    void RequestHeadImage();

private:
    void ShowHeadImage(const std::string& file);
    void ChoosePicture();
    void SaveInfo();
    void OnSaved(const Reply<>& reply, const std::string& nickname);

    ui::CControlUI* const m_head;
    ui::CEditUI* const m_name;
    std::string m_savedName;
    std::string m_picturePath;
};
