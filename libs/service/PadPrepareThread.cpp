#include "service/PadPrepareThread.h"

#include "base/BinaryText.h"
#include "base/IniFile.h"
#include "base/Log.h"
#include "base/Path.h"
#include "base/Text.h"
#include "base/Threads.h"
#include "base/Time.h"
#include "service/DataManager.h"
#include "service/api/Startup.h"

#include <algorithm>

namespace {

constexpr char kSection[] = "QWXPADGRADES";
constexpr int kImmediateRetries = 3;
constexpr int kLongestPauseSeconds = 10;

struct GradeIcon {
    std::string url;
    int scale = -1;

    void Fields(auto& field) {
        field("url", url);
        field("scale", scale);
    }
};

PadPlatform PlatformOf(const std::string& padType) {
    return padType == "IOS" ? PadPlatform::Ios : PadPlatform::Android;
}

// The misspelling is in the users' files.
const char* KeyOf(PadPlatform platform) {
    return platform == PadPlatform::Ios ? "IOS" : "Andorid";
}

// A grade whose icon list is there but unreadable is not offered.
std::optional<PadGradeInfo> ReadGrade(const PadGradeReply& reply) {
    PadGradeInfo grade{reply.padGrade};
    if (!reply.pcPadIconJson)
        return grade;
    const auto icons = base::ParseJsonAs<std::vector<GradeIcon>>(*reply.pcPadIconJson);
    if (!icons)
        return std::nullopt;
    for (const GradeIcon& icon : *icons) {
        if (!icon.url.empty() && icon.scale >= 0)
            grade.iconUrls[icon.scale] = icon.url;
    }
    return grade;
}

std::string ReadPadGrades(PadPlatform platform) {
    const std::string stored = base::IniFile(util::Path::GetGlobalSystemIniPath()).GetText(kSection, KeyOf(platform));
    if (stored.empty()) {
        TS_LOG_WARNING("read grade fail, %lld", 0LL);
        return {};
    }
    const std::string grades = CommonUtil::Base64Decode(stored).value_or("");
    if (grades.empty()) {
        TS_LOG_ERROR("data error");
        return {};
    }
    if (grades.find_first_not_of("0123456789,") != grades.npos)
        TS_LOG_ERROR("read grade fail: %s", grades.c_str());
    TS_LOG_WARNING("read grade: %s", grades.c_str());
    return grades;
}

void WritePadGrades(const std::vector<PadGradeInfo>& grades, PadPlatform platform) {
    std::vector<std::string> codes;
    std::ranges::transform(grades, std::back_inserter(codes), &PadGradeInfo::padGrade);
    const std::string text = base::Join(codes, ",");
    const base::IniFile file(util::Path::GetGlobalSystemIniPath());
    if (file.SetText(kSection, KeyOf(platform), CommonUtil::Base64Encode(text)))
        TS_LOG_WARNING("write grade: %s", text.c_str());
    else
        TS_LOG_WARNING("write grade: %s fail", text.c_str());
}

} // namespace

std::string PadPrepareThread::GetAndroidRemotePadGrades() const {
    if (const auto grades = m_grades.Lock(); !grades->empty()) {
        std::set<std::string> codes{"1", "2", "3", "5", "6", "7"};
        for (const auto& [platform, list] : *grades)
            std::ranges::transform(list, std::inserter(codes, codes.end()), &PadGradeInfo::padGrade);
        codes.erase("");
        return base::Join({codes.begin(), codes.end()}, ",");
    }

    auto stored = m_storedGrades.Lock();
    if (!*stored)
        *stored = ReadPadGrades(PadPlatform::Android);
    return (*stored)->empty() ? "1,2,3,4,5,6,7" : **stored;
}

std::string PadPrepareThread::GetPadGradeIcon(const std::string& grade, const std::string& padType, int scale) const {
    const auto grades = m_grades.Lock();
    const auto list = grades->find(PlatformOf(padType));
    if (grade.empty() || list == grades->end())
        return {};
    const auto info = std::ranges::find(list->second, grade, &PadGradeInfo::padGrade);
    return info != list->second.end() && info->iconUrls.contains(scale) ? info->iconUrls.at(scale) : std::string();
}

bool PadPrepareThread::IsGradeKnown(const std::string& grade, const std::string& padType) const {
    const auto grades = m_grades.Lock();
    const auto list = grades->find(PlatformOf(padType));
    return !grade.empty() &&
           (list == grades->end() || std::ranges::count(list->second, grade, &PadGradeInfo::padGrade) > 0);
}

void PadPrepareThread::DoRun(std::stop_token stop) {
    for (int failures = 1; !m_fetched; ++failures) {
        m_fetched = FetchPadGrades(stop);
        const std::chrono::seconds pause(std::clamp(failures - kImmediateRetries, 0, kLongestPauseSeconds));
        if (!m_fetched && !base::SleepFor(stop, pause))
            return;
    }
}

bool PadPrepareThread::FetchPadGrades(const std::stop_token& stop) {
    const auto reply = api::RequestPadGrades().Run(stop);
    if (reply.code == result_code::kClockWrong) {
        const auto times = base::JsonField<int64_t>(base::ParseJson(reply.replyText).value_or(Json::Value()), "times");
        if (times > 0)
            CDataManager::instance().SetServerTimeOffset(times - CommonUtil::GetTimeStampMs());
    }
    if (!reply.Ok())
        return false;

    GradeMap grades;
    for (const PlatformGrades& platform : reply.value) {
        for (const PadGradeReply& entry : platform.padGradeResponseVos) {
            if (auto grade = ReadGrade(entry); grade && !platform.padType.empty())
                grades[PlatformOf(platform.padType)].push_back(std::move(*grade));
        }
    }
    for (const auto& [platform, list] : grades)
        WritePadGrades(list, platform);
    m_grades.Exchange(std::move(grades));
    TS_LOG_WARNING("android padgrade: %s", GetAndroidRemotePadGrades().c_str());
    return true;
}
