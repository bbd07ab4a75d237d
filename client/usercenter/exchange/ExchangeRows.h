// The devices of one exchange window, by platform: pending until an attempt exchanged them. At most 200 are taken.
// Plain values; UI thread.
#pragma once

#include "service/PadInfo.h"
#include "service/api/ExchangeRecords.h"

#include <functional>
#include <string>
#include <vector>

enum class ExchangePlatform { Android = 0, Ios = 1 };

struct ExchangeRow {
    int userPadId = 0;
    int padId = 0;
    int groupId = 0;
    std::string padCode;
    std::string padName;
    std::string padGrade;
    std::string padType;
    std::string userCaptureControlCode;
    bool exchanged = false;
    // Set by the last attempt that refused it, with the service's reason.
    bool failed = false;
    std::string reason;
};

class ExchangeRows {
public:
    static constexpr size_t kMostRows = 200;

    explicit ExchangeRows(const std::vector<PadInfo>& pads);

    const std::vector<ExchangeRow>& Of(ExchangePlatform platform) const { return m_rows[Index(platform)]; }
    size_t Taken() const { return m_rows[0].size() + m_rows[1].size(); }
    // The list that the window opens on: Android unless only iPhones were given.
    ExchangePlatform FirstPlatform() const;

    // Pending rows with a code, by device id.
    std::vector<const ExchangeRow*> Pending(ExchangePlatform platform) const;
    std::string PendingCodes(ExchangePlatform platform) const;
    std::vector<int> AndroidPadIds() const;

    // Marks each outcome on the first row of that code. The number of devices exchanged.
    int Mark(ExchangePlatform platform, const std::vector<RenewalInfo>& results);

private:
    static size_t Index(ExchangePlatform platform) { return static_cast<size_t>(platform); }

    std::vector<ExchangeRow> m_rows[2];
};

// What an exchange's reply lets the window know. An answer that cannot be read, or that never came, may stand for
// devices that the service did exchange, so it is never taken for a refusal.
enum class ExchangeReading { Refused, Unreadable, Read };

// By the reply's code and its outcomes: each outcome must be one that `named` finds among the devices sent.
ExchangeReading ReadExchangeReply(int code, const std::vector<RenewalInfo>& results,
                                  const std::function<bool(const RenewalInfo&)>& named);
// The same for outcomes that name one of the rows sent by its code.
ExchangeReading ReadExchangeReply(int code, const std::vector<RenewalInfo>& results,
                                  const std::vector<const ExchangeRow*>& sent);

// "a,b,c" of the texts that are not empty.
std::string JoinCodes(const std::vector<std::string>& codes);
