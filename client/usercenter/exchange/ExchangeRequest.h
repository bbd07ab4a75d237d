// The parameters of an exchange of the pending devices of one list, from the rows, the options and the apps. Pure.
#pragma once

#include "service/api/Exchange.h"
#include "usercenter/exchange/ChosenApps.h"
#include "usercenter/exchange/ExchangeOptions.h"
#include "usercenter/exchange/ExchangeRows.h"

struct ExchangeChoice {
    ExchangePlatform platform = ExchangePlatform::Android;
    // "在更换后的云手机中保留当前云手机应用"
    bool keepDesktopApps = true;
};

// Empty when no device is pending.
api::ExchangeParameters ExchangeRequest(const ExchangeRows& rows, const ExchangeOptions& options,
                                        const ChosenApps& apps, const ExchangeChoice& choice);
