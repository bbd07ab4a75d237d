// How the account menu lays out what it shows. Plain functions; any thread.
#pragma once

#include <string>

struct MenuRows {
    bool wallet = false;
    // Neither sign-in row shows while the service runs no daily sign-in.
    bool signIn = true;
};

// Unscaled pixels: the header, the rows shown, the rules between groups and the sign-in row.
int MenuHeight(const MenuRows& rows);
// Empty for none.
std::string BadgeText(int waiting);
