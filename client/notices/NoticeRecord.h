// One entry of the notice centre, whichever of its three lists it belongs to, and what each kind of entry shows and
// sends. Plain values; any thread.
#pragma once

#include "service/api/Notices.h"

#include <optional>
#include <variant>

// The tabs of the notice centre, in their order.
enum class NoticeKind { Messages = 0, Notices = 1, Activities = 2 };
inline constexpr std::array kNoticeKinds{NoticeKind::Messages, NoticeKind::Notices, NoticeKind::Activities};

using NoticeRecord = std::variant<SystemMessageInfo, SystemNoticeInfo, SystemActivityInfo>;

// What the detail page shows of an entry.
struct NoticeDetailData {
    // Before it was opened.
    bool read = false;
    int id = 0;
    int userPadId = 0;
    // 20 marks a message about the device `padCode`.
    int notifyType = -1;
    std::string title;
    std::string timeText;
    // The address of an activity's picture.
    std::string bigPicture;
    std::string content;
    // An activity's web page.
    std::string detailLink;
    std::string padCode;
};

inline constexpr int kDeviceMessageType = 20;

NoticeKind KindOf(const NoticeRecord& record);
// Entries without a positive id are not kept.
int IdOf(const NoticeRecord& record);
bool IsRead(const NoticeRecord& record);
void SetRead(NoticeRecord& record);
std::string TitleOf(const NoticeRecord& record);
NoticeDetailData DetailOf(const NoticeRecord& record);
// The request that tells the service that the user has read the entry.
Request<> ReadMarkOf(const NoticeRecord& record);
