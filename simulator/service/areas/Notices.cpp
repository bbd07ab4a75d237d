#include "simulator/service/areas/Areas.h"

#include <set>

namespace sim {
namespace {

// The lists come from the knob "notices": {"messages": [...], "notices": [...], "activities": [...]}, each
// element as the service describes it. What a user has marked read stays read until a reset.
struct ReadMarks {
    // By user id, then by the list and the member that names an entry, such as "messages/id".
    std::map<int64_t, std::set<std::string>> marks;
};

std::string MarkKey(const char* list, const char* member, const std::string& id) {
    return std::string(list) + '/' + member + '/' + id;
}

std::set<std::string>& MarksOf(Call& call) {
    return call.world.State<ReadMarks>().marks[call.user->userId];
}

// The list from the knob, with what this user has marked read since. `readMember` is set to 1 for those.
Json::Value ListWithMarks(Call& call, const char* list, const char* readMember,
                          std::initializer_list<const char*> idMembers) {
    Json::Value entries = base::JsonMember(base::JsonMember(call.world.knobs, "notices"), list);
    if (!entries.isArray())
        return Json::arrayValue;
    const std::set<std::string>& marks = MarksOf(call);
    for (Json::Value& entry : entries) {
        for (const char* member : idMembers) {
            if (marks.contains(MarkKey(list, member, base::JsonField<std::string>(entry, member))))
                entry[readMember] = 1;
        }
    }
    return entries;
}

Answer Messages(Call& call) {
    return Answer::Ok(ListWithMarks(call, "messages", "isRead", {"id"}));
}

Answer Notices(Call& call) {
    const Json::Value notices = ListWithMarks(call, "notices", "userNoticeStatus", {"userNoticeId", "noticeId"});
    return Answer::Ok(base::JsonObject({{"resultInfo", notices}, {"total", notices.size()}}));
}

Answer Activities(Call& call) {
    return Answer::Ok(ListWithMarks(call, "activities", "isRead", {"informationId"}));
}

Answer MarkRead(Call& call) {
    // msgType: 1 a notice by the user's own id for it, 2 a message, 3 a notice by its general id.
    static const std::map<std::string, std::pair<const char*, const char*>> kKinds{
        {"1", {"notices", "userNoticeId"}}, {"2", {"messages", "id"}}, {"3", {"notices", "noticeId"}}};
    const auto kind = kKinds.find(call.Param("msgType"));
    if (kind == kKinds.end() || call.Param("mgsIds").empty())
        return Answer::Error(kBadParameter, "参数错误");
    for (const std::string& id : call.List("mgsIds"))
        MarksOf(call).insert(MarkKey(kind->second.first, kind->second.second, id));
    return Answer::Ok();
}

Answer MarkActivityRead(Call& call) {
    if (call.Param("informationId").empty())
        return Answer::Error(kBadParameter, "参数错误");
    MarksOf(call).insert(MarkKey("activities", "informationId", call.Param("informationId")));
    return Answer::Ok();
}

} // namespace

Routes NoticeRoutes() {
    return {
        {Route::Post, "/tsr/information/post/messageList", Route::SignedSession, Messages},
        {Route::Post, "/tsr/resource/post/findUserNoticePage", Route::SignedSession, Notices},
        {Route::Post, "/tsr/resource/post/getInformationList", Route::SignedSession, Activities},
        {Route::Post, "/tsr/information/post/updateNoticeMsg", Route::SignedSession, MarkRead},
        {Route::Post, "/runeauth/information/setUpInformationPC.html", Route::Session, MarkActivityRead},
    };
}

} // namespace sim
