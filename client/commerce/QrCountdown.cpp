#include "commerce/QrCountdown.h"

bool QrCountdown::Tick() {
    if (m_left == 0)
        return false;
    return --m_left == 0;
}
