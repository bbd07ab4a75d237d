// The guide that points at combined payment when the user first opens the cashier: a picture with a bobbing hand
// over the main window, gone on a click or after five seconds. Each guide shows once for each user. UI thread.
#pragma once

#include "base/UiTimer.h"
#include "notices/CoverWindow.h"
#include "service/MemberData.h"

enum class GuideType { PayGuide = 1 };

// Whether the pay guide has something to point at: the service wants it and some goods can be paid in parts.
bool IsPayGuideDue(int remindSwitch, const std::map<int, std::vector<GoodsInfo>>& goods);

class CVerInfoUI final : public CoverWindow {
public:
    // Shows the guide of that type modally unless it has been shown to the user, or is not due. `startTime`, when
    // not empty, is when the renewal that opened the cashier began (CommonUtil::GetTimeString).
    static void PopVerInfoUI(HWND owner, GuideType type, const std::string& startTime);

    CVerInfoUI(HWND owner, GuideType type);

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string GetWindowShowEventName() const override { return "onefunc_renew_init"; }

    void Tick();
    void Confirm(const char* trigger);

    const GuideType m_type;
    int m_ticks = 0;
    base::UiTimer m_timer;
};
