// The devices that the user has marked as abnormal, and those that the service has found so. UI thread.
#pragma once

#include "base/Singleton.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>

struct AbnormalMark {
    std::string padCode;
    std::string padName;
    std::string stateText;
    std::string leftTime;
    int userPadId = -1;
};

struct AbnormalPads : vokt::singleton<AbnormalPads> {
    static constexpr size_t kMostMarks = 200;

    bool IsMarked(const std::string& padCode) const {
        return std::ranges::count(marks, padCode, &AbnormalMark::padCode) > 0;
    }
    // False when it was not marked.
    bool Unmark(const std::string& padCode) {
        return std::erase_if(marks, [&](const AbnormalMark& mark) { return mark.padCode == padCode; }) > 0;
    }

    std::deque<AbnormalMark> marks;
    // Pad codes.
    std::set<std::string> detected;
};
