#include "notices/NoticeRecord.h"

#include "base/Time.h"

namespace {

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

constexpr char kTimeFormat[] = "%Y-%m-%d %H:%M:%S";

// The service leaves the time out of some entries; those show none rather than 1970.
std::string TimeText(int64_t milliseconds) {
    return milliseconds > 0 ? util::time::FormatTime(milliseconds, kTimeFormat) : std::string();
}

} // namespace

NoticeKind KindOf(const NoticeRecord& record) {
    return static_cast<NoticeKind>(record.index());
}

int IdOf(const NoticeRecord& record) {
    return std::visit(Overloaded{[](const SystemMessageInfo& message) { return message.id; },
                                 [](const SystemNoticeInfo& notice) { return notice.noticeId; },
                                 [](const SystemActivityInfo& activity) { return activity.informationId; }},
                      record);
}

bool IsRead(const NoticeRecord& record) {
    return std::visit(Overloaded{[](const SystemMessageInfo& message) { return message.isRead == 1; },
                                 [](const SystemNoticeInfo& notice) { return notice.userNoticeStatus == 1; },
                                 [](const SystemActivityInfo& activity) { return activity.isRead == 1; }},
                      record);
}

void SetRead(NoticeRecord& record) {
    std::visit(Overloaded{[](SystemMessageInfo& message) { message.isRead = 1; },
                          [](SystemNoticeInfo& notice) { notice.userNoticeStatus = 1; },
                          [](SystemActivityInfo& activity) { activity.isRead = 1; }},
               record);
}

std::string TitleOf(const NoticeRecord& record) {
    return std::visit(Overloaded{[](const SystemMessageInfo& message) { return message.title; },
                                 [](const SystemNoticeInfo& notice) { return notice.noticeTitle; },
                                 [](const SystemActivityInfo& activity) { return activity.informationTitle; }},
                      record);
}

NoticeDetailData DetailOf(const NoticeRecord& record) {
    NoticeDetailData detail{.read = IsRead(record), .id = IdOf(record), .title = TitleOf(record)};
    std::visit(Overloaded{[&](const SystemMessageInfo& message) {
                              detail.userPadId = message.userPadId;
                              detail.notifyType = message.notifyType;
                              detail.timeText = TimeText(message.createTime);
                              detail.content = message.content;
                              detail.padCode = message.padCode;
                          },
                          [&](const SystemNoticeInfo& notice) {
                              detail.timeText = TimeText(notice.createTime);
                              detail.content = notice.noticeContent;
                          },
                          [&](const SystemActivityInfo& activity) {
                              detail.timeText = activity.informationDate;
                              detail.content = activity.informationContent;
                              detail.bigPicture = activity.informationBigPicture;
                              detail.detailLink = activity.informationDetailUrl;
                          }},
               record);
    return detail;
}

Request<> ReadMarkOf(const NoticeRecord& record) {
    return std::visit(
        Overloaded{
            [](const SystemMessageInfo& message) { return api::RequestMarkMessageRead(message.id); },
            [](const SystemNoticeInfo& notice) { return api::RequestMarkNoticeRead(notice); },
            [](const SystemActivityInfo& activity) { return api::RequestMarkActivityRead(activity.informationId); }},
        record);
}
