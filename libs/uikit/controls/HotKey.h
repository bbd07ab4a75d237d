// A field that takes the key combination pressed in it, and sends TextChanged. UI thread.
#pragma once

#include "uikit/controls/Label.h"

namespace ui {

struct HotKey {
    // Not the numbers of RegisterHotKey, which has Shift and Alt the other way round.
    static constexpr UINT kShift = 1;
    static constexpr UINT kCtrl = 2;
    static constexpr UINT kAlt = 4;

    UINT key = 0; // a virtual key; 0: none
    UINT modifiers = 0;

    bool operator==(const HotKey&) const = default;
};

class UIKIT_API CHotKeyUI : public CLabelUI {
public:
    CHotKeyUI();
    std::string_view GetKind() const override { return "HotKey"; }

    HotKey GetHotKey() const { return m_hotKey; }
    // Also sets the text; sends nothing.
    void SetHotKey(HotKey hotKey);
    // "Ctrl + Alt + A", or "无".
    static std::string NameOf(HotKey hotKey);

protected:
    void DoEvent(const TEventUI& event) override;
    StateFlags GetStateFlags() const override;
    bool TakesSystemKeys() const override { return true; }

private:
    HotKey m_hotKey;
};

} // namespace ui
