// What the account owns and is offered as a member of the service: its assets, its sign-ins, goods and adverts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct UserAssets {
    // Reward points.
    int rbcAmount = 0;
    // In fen.
    int64_t walletAmount = 0;
    int scoreGrade = 0;
    int scoreAmount = 0;
    // Where the present level and the next one begin.
    int currentScoreAmount = 0;
    int nextScoreAmount = 0;
    std::string nextFirstRbc;
    int freeRate = 0;
    int vipRate = 0;
    int gvipRate = 0;

    void Fields(auto& field) {
        field("rbcAmount", rbcAmount);
        field("walletAmount", walletAmount);
        field("scoreGrade", scoreGrade);
        field("scoreAmount", scoreAmount);
        field("currentScoreAmount", currentScoreAmount);
        field("nextScoreAmount", nextScoreAmount);
        field("nextFirstRbc", nextFirstRbc);
        field("freeRate", freeRate);
        field("vipRate", vipRate);
        field("gvipRate", gvipRate);
    }
};

struct SigninDay {
    int finishDay = 0;
    // Milliseconds since 1970.
    int64_t finishTime = 0;

    void Fields(auto& field) {
        field("finishDay", finishDay);
        field("finishTime", finishTime);
    }
};

struct SigninTask {
    // "2" while the service runs the daily sign-in; any other value means there is none to do.
    std::string taskModule;
    // What a sign-in names to the service.
    std::string taskCode;
    // Days signed this month.
    int finishCount = 0;

    void Fields(auto& field) {
        field("taskModule", taskModule);
        field("taskCode", taskCode);
        field("finishCount", finishCount);
    }
};

// A reward for signing in on so many days of the month.
struct SigninMilestone {
    // Shown as it is, with the rewards' texts marked.
    std::string remark;
    int scoreAward = 0;
    int rbcAward = 0;
    // The day of the month that earns it.
    int conditionValueStart = 0;
    int conditionValueEnd = 0;

    void Fields(auto& field) {
        field("remark", remark);
        field("scoreAward", scoreAward);
        field("rbcAward", rbcAward);
        field("conditionValueStart", conditionValueStart);
        field("conditionValueEnd", conditionValueEnd);
    }
};

struct SigninInfo {
    std::string signinState;
    SigninTask signinTask;
    // Of this month.
    std::vector<SigninDay> userSigninList;
    // "2026-12-01": the month that the sign-ins count in.
    std::string signinMonth;
    std::vector<SigninMilestone> signinSubTaskList;

    bool WantsReminder() const { return signinState != "2"; }
    bool RunsDailySignin() const { return signinTask.taskModule == "2"; }

    void Fields(auto& field) {
        field("signinState", signinState);
        field("signinTask", signinTask);
        field("userSigninList", userSigninList);
        field("signinMonth", signinMonth);
        field("signinSubTaskList", signinSubTaskList);
    }
};

struct GoodsInfo {
    int goodsId = 0;
    int goodsType = 0;
    // The ways to pay that can be mixed for it.
    std::vector<std::string> combinedPayments;

    void Fields(auto& field) {
        field("goodsId", goodsId);
        field("goodsType", goodsType);
        field("combinedPayments", combinedPayments);
    }
};

// The numbers are the wParam of WM_PC_AD_LOADED, and those of the first two the screen direction of a play window
// that shows its place's picture while it loads.
enum class AdPlace { FirstGuide = 0, SecondGuide = 1, HomePopup = 2 };

struct AdInfo {
    // The lowest comes first.
    int reorder = 0;
    int playTime = 0;
    // The large picture: the pop-up's, and the loading screen's.
    std::string sevenPictureUrl;
    // The small picture in the main window's header.
    std::string sixSixPictureUrl;
    int pictureId = 0;
    std::string linkType;
    std::string pictureName;
    std::string moduleCode;
    // The page that the advert leads to.
    std::string webLink;
    // 1: the advert offers to buy.
    int buyBtnStatus = 0;
    // Where the loader keeps the large picture; empty when its address names no picture that may be kept.
    std::string picturePath;
    // The loader has the large picture there.
    bool pictureStored = false;
    // The user's group in the statistics.
    std::string userLabel;

    // The members that the service sends as they are.
    void Fields(auto& field) {
        field("reorder", reorder);
        field("playTime", playTime);
        field("sevenPictureUrl", sevenPictureUrl);
        field("sixSixPictureUrl", sixSixPictureUrl);
        field("pictureId", pictureId);
        field("pictureName", pictureName);
        field("moduleCode", moduleCode);
        field("buyBtnStatus", buyBtnStatus);
    }
};
