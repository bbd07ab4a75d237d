#include "commerce/gifts/CodeTicks.h"

#include <algorithm>

bool CodeTicks::OnToggled(bool ticked) {
    if (!ticked) {
        m_count = std::max(m_count - 1, 0);
        return true;
    }
    if (m_count >= kLimit)
        return false;
    ++m_count;
    return true;
}

int CodeTicks::TickFirst(int cards) {
    m_count = std::clamp(cards, 0, kLimit);
    return m_count;
}
