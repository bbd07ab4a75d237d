// The outside providers, and what their pages and results mean. Plain functions; any thread.
#pragma once

#include "service/api/Login.h"

#include <variant>

struct OutsideProvider {
    LoginKind kind;
    // As the user reads it.
    const char* name;
    const char* windowClass;
    const char* browserControl;
    // In the page statistics, and in those of the login methods.
    const char* reportName;
    const char* method;
    int width;
    int height;
    // Its page ends in a code that the client has to redeem, not in the service's reply.
    bool givesCode;

    std::string BadResultText() const { return std::string(name) + "授权登录失败，请重新登录！"; }
    std::string ClosedText() const { return std::string(name) + "授权登录失败，请重试！"; }
};

// Null for a kind that has no window.
const OutsideProvider* FindProvider(LoginKind kind);

struct PageVerdict {
    enum class Step { Wait, Capture, Closed };

    Step step = Step::Wait;
    // The service's reply or a code. It is a secret.
    std::string captured{};
};

// Of a page that has loaded. Only one from the service's redirect origin can hold a result.
PageVerdict JudgePage(const OutsideProvider& provider, std::string_view redirectOrigin, std::string_view url,
                      std::string_view text);

// A login that the service has made already.
struct OutsideGrant {
    LoginKind kind;
    CheckLoginInfo login;
    std::string unionId;
};

struct BaiduCode {
    std::string code;
};

struct OutsideRefusal {
    std::string text;
};

std::variant<OutsideRefusal, OutsideGrant, BaiduCode> ReadOutsideResult(const OutsideProvider& provider,
                                                                        const std::string& captured);
