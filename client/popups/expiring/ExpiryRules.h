// What the dialog about expiring devices decides: its layout for a number of kinds, the cashier parameters of its
// renew button, and how often it may come in a day. Plain values, any thread.
#pragma once

#include "service/api/Reminders.h"

struct ExpiryLayout {
    int columns;
    // Pixels, unscaled.
    int tileHeight;
    int tileWidth;
    int contentHeight;
    bool scrolls;
};

ExpiryLayout ChooseExpiryLayout(size_t kinds);

// "&action=renew&origin=renewTips&…", naming the kind with the most devices, and its device when there is only one.
std::string MakeRenewParameters(const PadExpireData& data);

// The showings recorded for a day, as "Time" and "Number" of the user's settings hold them.
struct ShowingCount {
    std::string day; // "YYYYMMDD"
    int count = 0;
};

bool MayShowAgain(const ShowingCount& recorded, const std::string& today, int dailyLimit);
ShowingCount CountShowing(const ShowingCount& recorded, const std::string& today);
