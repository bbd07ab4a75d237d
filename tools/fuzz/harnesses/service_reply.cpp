// A service reply as it comes off the network: the text is parsed, its envelope read, and its "response" handed to
// every typed record reader, as any request might. A record that was read must write itself out and read back the
// same way.
#include "Check.h"
#include "base/Json.h"
#include "service/AccountData.h"
#include "service/DomainFailOver.h"
#include "service/MemberData.h"
#include "service/ReplyEnvelope.h"
#include "service/UserInfo.h"
#include "service/api/CloudDiskRecords.h"
#include "service/api/ConfigRecords.h"
#include "service/api/LocationRecords.h"
#include "service/api/LoginRecords.h"
#include "service/api/NoticeRecords.h"
#include "service/api/PadRecords.h"
#include "service/api/PlayRecords.h"
#include "service/api/ScreenshotRecords.h"
#include "service/api/StartupRecords.h"
#include "service/api/UserRecords.h"

namespace {

// Reads the response as a T and, where that works, sends the value through ToJson into a second T.
// The two are compared as written texts, so T needs no operator==, and a member that ToJson does
// not write takes no part in the comparison.
template <class T>
void ReadAs(const Json::Value& response) {
    T record{};
    // One response is offered to every type, so a refusal is the usual outcome and ends the check
    // for this T alone.
    if (!base::ReadJson(response, record))
        return;
    // Starts from an empty value, so what it holds after the read can have come from the written
    // JSON alone.
    T again{};
    FUZZ_CHECK(base::ReadJson(base::ToJson(record), again));
    FUZZ_CHECK(base::WriteJson(base::ToJson(again)) == base::WriteJson(base::ToJson(record)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = base::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!json)
        return 0;
    // Our own writing must parse again.
    FUZZ_CHECK(base::ParseJson(base::WriteJson(*json)));

    const auto envelope = ReadEnvelope(*json);
    const Json::Value& response = base::JsonMember(*json, "response");
    // An input has to carry a readable envelope with the success code to get any further; every
    // other one ends here and exercises none of the record readers.
    if (!envelope || envelope->code != result_code::kOk)
        return 0;

    // These Parse functions promise more than a round trip: a pad that they let through must be
    // valid. The ReadAs calls further down do not ask that of the same records.
    if (const auto pad = ParesAdapter::ParsePadInfo(response))
        FUZZ_CHECK(pad->IsValid());
    // A page without pads passes, as the loop then has nothing to check.
    if (const auto page = PadPage::Parse(response)) {
        for (const PadInfo& pad : page->padList)
            FUZZ_CHECK(pad.IsValid());
    }
    if (const auto detail = PadDetail::Parse(response))
        FUZZ_CHECK(detail->padInfo.IsValid());

    ReadAs<PadInfo>(response);
    ReadAs<ControlLists>(response);
    ReadAs<std::vector<ExpiringPad>>(response);
    ReadAs<std::vector<PadGradeCount>>(response);
    ReadAs<PadStatusList>(response);
    ReadAs<SpeedStatusList>(response);
    ReadAs<PadCountInfo>(response);
    ReadAs<PadStatistics>(response);
    ReadAs<UserAssets>(response);
    ReadAs<SigninInfo>(response);
    ReadAs<std::vector<GoodsInfo>>(response);
    ReadAs<AccountSession>(response);
    // Tried alone and as a list, since an object and an array take different readers.
    ReadAs<PaasScreenshotToken>(response);
    ReadAs<std::vector<PaasScreenshotToken>>(response);
    ReadAs<std::vector<PadScreenshotInfo>>(response);

    ReadAs<DomainRule>(response);
    ReadAs<VersionInfo>(response);
    ReadAs<std::vector<PlatformGrades>>(response);
    ReadAs<ConfigItem>(response);
    ReadAs<std::vector<ConfigItem>>(response);
    ReadAs<AutoCodeInfo>(response);
    ReadAs<CheckLoginInfo>(response);
    ReadAs<BindPhoneRemind>(response);
    ReadAs<UserProfile>(response);
    ReadAs<std::vector<SystemMessageInfo>>(response);
    ReadAs<SystemNoticePage>(response);
    ReadAs<std::vector<SystemActivityInfo>>(response);
    ReadAs<std::vector<P2pInfo>>(response);
    ReadAs<std::vector<PaasSession>>(response);

    ReadAs<CloudDiskFileListData>(response);
    ReadAs<CloudDiskInfo>(response);
    ReadAs<SuccessFlag>(response);
    ReadAs<PanSyncSwitch>(response);
    ReadAs<PanUploadServer>(response);
    ReadAs<PanUploadCheck>(response);
    ReadAs<InstallationQuery>(response);

    ReadAs<LbsCollectList>(response);
    // Unreadable places are left out, and nothing is made up.
    if (const auto favourites = LbsCollectList::Parse(response))
        FUZZ_CHECK(base::JsonMember(response, "list").size() >= favourites->list.size());
    (void)SavedLbsCollect::Parse(response);
    // Unlike the parsers above, this one must yield a value for whatever the response holds, even
    // when the reply has no usable one.
    FUZZ_CHECK(LbsCollectChange::Parse(response).has_value());
    return 0;
}
