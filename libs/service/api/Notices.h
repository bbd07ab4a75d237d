// The requests of the notice centre: the three lists of what the service tells the user, and the marks that say
// that the user has read an entry.
#pragma once

#include "service/Request.h"
#include "service/api/NoticeRecords.h"

namespace api {

// The code of the remote setting that says how many seconds lie between two loads of the message list.
constexpr char kMessageListIntervalCode[] = "config_get_message_list_interval_times";

Request<std::vector<SystemMessageInfo>> RequestMessageList();
Request<SystemNoticePage> RequestNoticeList();
Request<std::vector<SystemActivityInfo>> RequestActivityList();

Request<> RequestMarkMessageRead(int id);
Request<> RequestMarkNoticeRead(const SystemNoticeInfo& notice);
Request<> RequestMarkActivityRead(int informationId);

} // namespace api
