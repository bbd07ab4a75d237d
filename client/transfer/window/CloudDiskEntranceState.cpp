/*
 * Turns the service's answer into a state that the count-down then moves on by itself; the gate
 * and the notice are worked out from it on each call.
 */
#include "transfer/window/CloudDiskEntranceState.h"

#include "base/FileFacts.h"

void CloudDiskEntranceState::Apply(const CloudDiskEntrance& entrance, bool agreedHere) {
    m_display = entrance.panDisplayFlag;
    // A number outside 1 to 3, such as 7, becomes None, so no state without an enumerator is
    // stored.
    m_state = entrance.panState >= 1 && entrance.panState <= 3 ? static_cast<CloudDiskState>(entrance.panState)
                                                               : CloudDiskState::None;
    m_padCount = entrance.panDisplayPadCount;
    m_remain = entrance.expireTime;
    m_agreed = entrance.signFlag || agreedHere;
}

bool CloudDiskEntranceState::Tick() {
    if (!CountsDown())
        return false;
    // From 1 the decrement gives 0, so the disk locks on this very tick.
    if (--m_remain > 0)
        return true;
    m_remain = 0;
    m_state = CloudDiskState::Locked;
    return false;
}

CloudDiskEntranceState::Gate CloudDiskEntranceState::ProtocolGate() const {
    if (m_agreed)
        return Gate::Open;
    if (m_state == CloudDiskState::Usable || (m_state == CloudDiskState::Closing && m_remain > 0))
        return Gate::Ask;
    return Gate::Refuse;
}

std::string CloudDiskEntranceState::ExpireText() const {
    const std::string duration = CommonUtil::FormatMinSec(m_remain);
    if (!m_display || duration.empty())
        return {};
    return "温馨提示：您的云盘将会在" + duration + "后被清空，请尽快将文件保存至本地";
}
