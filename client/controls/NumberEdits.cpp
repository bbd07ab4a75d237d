/*
 * Reads a whole number from an edit's text and reports it on focus and text notifications. The
 * price edit keeps bare digits in m_digits and adds the unit only when the focus leaves. The count
 * edit reports what is typed as it stands, and corrects it only when the focus leaves.
 */
#include "controls/NumberEdits.h"

#include "base/Text.h"

#include <climits>

using ui::NotifyType;

namespace {

// Stops at the first other character, so "120元" gives "120" and "元" gives an empty string.
std::string LeadingDigits(const std::string& text) {
    return text.substr(0, text.find_first_not_of("0123456789"));
}

// More digits than fit give the largest value.
int ValueOf(const std::string& text) {
    const std::string digits = LeadingDigits(text);
    // No digits count as 0; digits that fail to parse are too many for an int.
    return digits.empty() ? 0 : base::ParseNumber(digits).value_or(INT_MAX);
}

} // namespace

CPriceItemEditExUI::CPriceItemEditExUI() {
    SetNumberOnly(true);
    On(NotifyType::SetFocus, [this] {
        // The digits are read before SetText, because the text still carries the unit from the
        // last time the focus left.
        ReadDigits();
        SetText(m_digits);
        Report(CPriceItemEditStatus::FocusGained);
    });
    On(NotifyType::TextChanged, [this] {
        ReadDigits();
        Report(CPriceItemEditStatus::TextChanged);
    });
    On(NotifyType::KillFocus, [this] {
        ReadDigits();
        // An empty edit shows its cue and no lone unit.
        SetText(m_digits.empty() ? "" : m_digits + "元");
        Report(CPriceItemEditStatus::FocusLost);
    });
}

void CPriceItemEditExUI::ReadDigits() {
    m_digits = LeadingDigits(GetText());
}

void CPriceItemEditExUI::Report(CPriceItemEditStatus status) const {
    if (m_callback)
        m_callback(ValueOf(m_digits), status);
}

CResetValueEditUI::CResetValueEditUI() {
    SetNumberOnly(true);
    On(NotifyType::TextChanged, [this] {
        // Not yet raised to the minimum, so GetValue may be below it while the user types.
        m_value = ValueOf(GetText());
        Report(false);
    });
    On(NotifyType::KillFocus, [this] {
        const int typed = ValueOf(GetText());
        // With a minimum of 5 and a reset value of 10, 3 becomes 5, 8 stays, and 0 or an empty
        // edit becomes 10.
        SetValue(typed > 0 ? std::max(typed, m_minimum) : m_resetValue);
        Report(true);
    });
}

void CResetValueEditUI::InitValue(int value, int resetValue, int minimum) {
    m_resetValue = resetValue;
    m_minimum = minimum;
    SetValue(value);
}

void CResetValueEditUI::SetValue(int value) {
    m_value = value;
    SetText(std::to_string(value));
}

void CResetValueEditUI::Report(bool leftFocus) const {
    if (m_callback)
        m_callback(m_value, leftFocus);
}
