// The service's device grades and their icons: fetched once per process in the background, and answered from the last
// run's list until then. The UI thread starts it; the readers may be on any thread.
#pragma once

#include "base/BaseThread.h"
#include "base/Guarded.h"
#include "base/Singleton.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

enum class PadPlatform { Android, Ios };

struct PadGradeInfo {
    std::string padGrade;
    // By screen scale.
    std::map<int, std::string> iconUrls;
};

class PadPrepareThread : public BaseThread, public vokt::singleton<PadPrepareThread> {
public:
    PadPrepareThread() : BaseThread("pad_icon_prepare") {}
    ~PadPrepareThread() override { Join(); }

    // The value of "supportPadGrades".
    std::string GetAndroidRemotePadGrades() const;
    // Empty when there is none.
    std::string GetPadGradeIcon(const std::string& grade, const std::string& padType, int scale) const;
    // Any grade counts as known until the platform's list has come.
    bool IsGradeKnown(const std::string& grade, const std::string& padType) const;

private:
    using GradeMap = std::map<PadPlatform, std::vector<PadGradeInfo>>;

    void DoRun(std::stop_token stop) override;
    bool FetchPadGrades(const std::stop_token& stop);

    base::Guarded<GradeMap> m_grades;
    // What the last run stored for Android; read on first use.
    mutable base::Guarded<std::optional<std::string>> m_storedGrades;
    // Touched only by the runs of the thread, which never overlap.
    bool m_fetched = false;
};
