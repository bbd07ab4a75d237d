// Edits for a whole number that report it as it changes. UI thread.
#pragma once

#include "uikit/UiKit.h"

// An amount of money, which shows its unit while it is not being edited.
class CPriceItemEditExUI : public ui::CEditUI {
public:
    enum class CPriceItemEditStatus { FocusGained = 0, TextChanged = 1, FocusLost = 2 };
    using Callback = std::function<void(int value, CPriceItemEditStatus status)>;

    CPriceItemEditExUI();
    void SetValueChangedCallback(Callback callback) { m_callback = std::move(callback); }

private:
    void Report(CPriceItemEditStatus status) const;
    void ReadDigits();

    Callback m_callback;
    std::string m_digits;
};

// A count that is put right when the focus leaves: too little becomes the minimum, nothing becomes the reset value.
class CResetValueEditUI : public ui::CEditUI {
public:
    using Callback = std::function<void(int value, bool leftFocus)>;

    CResetValueEditUI();
    void SetValueChangedCallback(Callback callback) { m_callback = std::move(callback); }

    // Neither calls back.
    void InitValue(int value, int resetValue, int minimum);
    void SetValue(int value);

    int GetValue() const { return m_value; }

private:
    void Report(bool leftFocus) const;

    Callback m_callback;
    int m_value = 0;
    int m_resetValue = 0;
    int m_minimum = 0;
};
