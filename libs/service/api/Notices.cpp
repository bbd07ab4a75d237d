#include "service/api/Notices.h"

#include "service/Endpoints.h"

namespace api {
namespace {

// The kinds of read mark that the service knows.
constexpr char kMessageMark[] = "2";
constexpr char kUserNoticeMark[] = "1";
constexpr char kNoticeMark[] = "3";

} // namespace

// The lists load on the second pool, so that the user's own requests need not wait for them.
Request<std::vector<SystemMessageInfo>> RequestMessageList() {
    return Request<std::vector<SystemMessageInfo>>(endpoint::kMessageList)
        .Param("pageNum", 1)
        .Param("pageSize", 200)
        .OnPool(ServicePool::Second);
}

Request<SystemNoticePage> RequestNoticeList() {
    return Request<SystemNoticePage>(endpoint::kNoticeList)
        .Param("pageSize", 20)
        .Param("pageNo", 1)
        .OnPool(ServicePool::Second);
}

Request<std::vector<SystemActivityInfo>> RequestActivityList() {
    return Request<std::vector<SystemActivityInfo>>(endpoint::kActivityList)
        .Param("clientType", 3)
        .OnPool(ServicePool::Second);
}

Request<> RequestMarkMessageRead(int id) {
    return Request<>(endpoint::kMarkMessageRead).Param("msgType", kMessageMark).Param("mgsIds", id);
}

Request<> RequestMarkNoticeRead(const SystemNoticeInfo& notice) {
    const bool own = notice.userNoticeId >= 0;
    return Request<>(endpoint::kMarkNoticeRead)
        .Param("msgType", own ? kUserNoticeMark : kNoticeMark)
        .Param("mgsIds", own ? notice.userNoticeId : notice.noticeId);
}

Request<> RequestMarkActivityRead(int informationId) {
    return Request<>(endpoint::kMarkActivityRead).Param("informationId", informationId);
}

} // namespace api
