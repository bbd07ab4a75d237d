// The client's kinds of label. UI thread.
#pragma once

#include "uikit/UiKit.h"

// With deleteline="true" the text is struck through, as a former price is.
class CLabelExUI : public ui::CLabelUI {
public:
    bool SetAttribute(std::string_view name, std::string_view value) override;
    void SetDeleteLine(bool struck) { SetLookValue(m_struck, struck); }

protected:
    void DoPaint(ui::Canvas& canvas) override;

private:
    bool m_struck = false;
};

// Has a signal-red border, once it is given a border size.
class CLabViewExUI : public ui::CLabelUI {
public:
    CLabViewExUI() { SetBorderColor(0xFFFF015B); }
};

// GetLinkContentAt is the kit's own.
using CTextExUI = ui::CTextUI;
