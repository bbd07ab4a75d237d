/*
 * Sorts the given devices into an Android and an iPhone list, hands out those still to be
 * exchanged, and records on the rows what each attempt did. ReadExchangeReply decides first
 * whether a reply can be relied on; Mark then matches its outcomes to rows by device code. A row
 * that failed stays pending, so the next call of Pending offers it again, while an exchanged row
 * drops out.
 */
#include "usercenter/exchange/ExchangeRows.h"

#include "service/ServiceResult.h"

#include <algorithm>

namespace {

constexpr int kIphoneLevel = 8;
constexpr int kIphonePlusLevel = 9;

bool IsIphone(const PadInfo& pad) {
    const int level = GetPadGradeLevel(pad.padGrade, pad.padType);
    return level == kIphoneLevel || level == kIphonePlusLevel;
}

} // namespace

std::string JoinCodes(const std::vector<std::string>& codes) {
    std::string joined;
    for (const std::string& code : codes) {
        if (!code.empty())
            joined += (joined.empty() ? "" : ",") + code;
    }
    return joined;
}

ExchangeReading ReadExchangeReply(int code, const std::vector<RenewalInfo>& results,
                                  const std::function<bool(const RenewalInfo&)>& named) {
    // A time-out, a dropped connection or a gateway's error can come after the service has done the work.
    if (code == result_code::kBadReply || code == result_code::kTransferFailed || code == result_code::kBadStatus)
        return ExchangeReading::Unreadable;
    if (code != result_code::kOk)
        return ExchangeReading::Refused;
    // all_of is true for an empty list, so a reply that reports success without any outcome needs
    // its own check to count as unreadable. One outcome that names no sent device makes the whole
    // reply unreadable.
    return !results.empty() && std::ranges::all_of(results, named) ? ExchangeReading::Read
                                                                   : ExchangeReading::Unreadable;
}

ExchangeReading ReadExchangeReply(int code, const std::vector<RenewalInfo>& results,
                                  const std::vector<const ExchangeRow*>& sent) {
    return ReadExchangeReply(code, results, [&sent](const RenewalInfo& result) {
        // An empty code is turned down before the search, so it cannot match a row whose own code
        // is empty.
        return !result.padCode.empty() &&
               std::ranges::any_of(sent, [&result](const ExchangeRow* row) { return row->padCode == result.padCode; });
    });
}

ExchangeRows::ExchangeRows(const std::vector<PadInfo>& pads) {
    for (const PadInfo& pad : pads) {
        // The limit counts both lists together: 150 Android devices leave room for 50 iPhones, and
        // the rest are left out in the order given.
        if (Taken() >= kMostRows)
            break;
        m_rows[Index(IsIphone(pad) ? ExchangePlatform::Ios : ExchangePlatform::Android)].push_back(
            {.userPadId = pad.userPadId,
             .padId = pad.padId,
             .groupId = pad.groupId,
             .padCode = pad.padCode,
             .padName = pad.padName,
             .padGrade = pad.padGrade,
             .padType = pad.padType,
             .userCaptureControlCode = pad.userCaptureControlCode});
    }
}

ExchangePlatform ExchangeRows::FirstPlatform() const {
    // Two empty lists also give Android.
    return !m_rows[0].empty() || m_rows[1].empty() ? ExchangePlatform::Android : ExchangePlatform::Ios;
}

std::vector<const ExchangeRow*> ExchangeRows::Pending(ExchangePlatform platform) const {
    // The pointers lead into m_rows. They stay valid while this object lives in place, since rows
    // are added only in the constructor and Mark changes them without moving them.
    std::vector<const ExchangeRow*> pending;
    for (const ExchangeRow& row : Of(platform)) {
        if (!row.exchanged && !row.padCode.empty())
            pending.push_back(&row);
    }
    // The service hears of them by device id, whatever the order of the device centre's list.
    std::ranges::stable_sort(pending, {}, &ExchangeRow::padId);
    return pending;
}

std::string ExchangeRows::PendingCodes(ExchangePlatform platform) const {
    std::vector<std::string> codes;
    for (const ExchangeRow* row : Pending(platform))
        codes.push_back(row->padCode);
    return JoinCodes(codes);
}

std::vector<int> ExchangeRows::AndroidPadIds() const {
    std::vector<int> ids;
    for (const ExchangeRow& row : m_rows[0])
        ids.push_back(row.padId);
    return ids;
}

int ExchangeRows::Mark(ExchangePlatform platform, const std::vector<RenewalInfo>& results) {
    int exchanged = 0;
    for (const RenewalInfo& result : results) {
        std::vector<ExchangeRow>& rows = m_rows[Index(platform)];
        const auto row = std::ranges::find(rows, result.padCode, &ExchangeRow::padCode);
        if (row == rows.end())
            continue;
        // All three fields are written on each outcome, so a success after a failed attempt also
        // clears the old failure and its reason.
        row->exchanged = result.result;
        row->failed = !result.result;
        row->reason = result.result ? std::string() : result.reason;
        exchanged += result.result ? 1 : 0;
    }
    return exchanged;
}
