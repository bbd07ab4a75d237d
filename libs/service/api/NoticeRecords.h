// The records of the notice centre's three lists. No Win32, no stores; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A message about the account or one of its devices.
struct SystemMessageInfo {
    int userId = 0;
    int id = 0;
    std::string content;
    std::string title;
    // 20 for a message about the device `padCode`.
    int notifyType = 0;
    std::string msgType;
    // Milliseconds since 1970.
    int64_t createTime = 0;
    // 1 when read.
    int isRead = 0;
    int userPadId = 0;
    std::string padCode;

    void Fields(auto& field) {
        field("userId", userId);
        field("id", id);
        field("content", content);
        field("title", title);
        field("notifyType", notifyType);
        field("msgType", msgType);
        field("createTime", createTime);
        field("isRead", isRead);
        field("userPadId", userPadId);
        field("padCode", padCode);
    }
};

// A notice to all users. Some also pop up once after a login.
struct SystemNoticeInfo {
    // Milliseconds since 1970.
    int64_t createTime = 0;
    int noticeId = 0;
    // Negative when the notice is not yet the user's own; it is then marked read by `noticeId`.
    int userNoticeId = 0;
    std::string noticeTitle;
    std::string noticeContent;
    // "1" for a notice that pops up.
    std::string popStatus;
    // 1 when read.
    int userNoticeStatus = 0;

    bool PopsUp() const { return popStatus == "1"; }

    void Fields(auto& field) {
        field("createTime", createTime);
        field("noticeId", noticeId);
        field("userNoticeId", userNoticeId);
        field("noticeTitle", noticeTitle);
        field("noticeContent", noticeContent);
        field("popStatus", popStatus);
        field("userNoticeStatus", userNoticeStatus);
    }
};

struct SystemNoticePage {
    std::vector<SystemNoticeInfo> resultInfo;

    void Fields(auto& field) { field("resultInfo", resultInfo); }
};

// An activity, with a picture and a web page of its own.
struct SystemActivityInfo {
    int informationId = 0;
    std::string informationType;
    std::string informationTitle;
    std::string informationBigPicture;
    std::string informationSmallPicture;
    std::string informationContent;
    std::string informationDetailUrl;
    // 1 when read.
    int isRead = 0;
    // As the service writes it.
    std::string informationDate;
    int isTotalWords = 0;

    void Fields(auto& field) {
        field("informationId", informationId);
        field("informationType", informationType);
        field("informationTitle", informationTitle);
        field("informationBigPicture", informationBigPicture);
        field("informationSmallPicture", informationSmallPicture);
        field("informationContent", informationContent);
        field("informationDetailUrl", informationDetailUrl);
        field("isRead", isRead);
        field("informationDate", informationDate);
        field("isTotalWords", isTotalWords);
    }
};
