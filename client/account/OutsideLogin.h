// What the login windows need of the windows in which WeChat, QQ and Baidu authorise a user. UI thread.
#pragma once

#include "service/UserInfo.h"

#include <windows.h>

// What WM_PC_THIRD_LOGIN_RESULT, _FAILED and _CLOSED own: the captured text, a message for the user, or no text.
struct OutsideAnswer {
    LoginKind kind;
    std::string text;
};

class IOutsideLogin {
public:
    // Runs the provider's window modally; it posts its result to the login window.
    virtual void Authorise(HWND loginWindow, LoginKind kind) = 0;

protected:
    ~IOutsideLogin() = default;
};
