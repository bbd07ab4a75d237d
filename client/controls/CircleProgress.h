// A progress shown as a thin ring around a white disc, filling clockwise from the top. UI thread.
#pragma once

#include "uikit/UiKit.h"

// The ring's unfilled part has the background colour, or the track colour when there is none.
class CCircleProgressExUI : public ui::CProgressUI {
protected:
    void PaintBackground(ui::Canvas&) override {}
    void PaintForeColor(ui::Canvas& canvas) override;
};
