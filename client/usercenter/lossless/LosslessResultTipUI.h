// The short note of how many devices began to move their data and how many were refused. It closes by itself after
// three seconds, or by its close button. UI thread.
#pragma once

#include "shell/TimedNote.h"

class LosslessResultTipUI final : public TimedNote {
public:
    LosslessResultTipUI(HWND owner, int accepted, int failed);
};

// "3 台成功，1 台失败，可在云手机页面查看状态"
std::string LosslessResultText(int accepted, int failed);
