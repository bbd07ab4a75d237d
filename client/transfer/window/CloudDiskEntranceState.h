// What the service said of the user's cloud disk and what follows from it: whether it is offered, usable, closing
// (with its count-down) or locked until the account holds enough devices, and whether its terms are agreed. Shared by
// the windows that offer the cloud disk. Plain model; UI thread.
#pragma once

#include "service/api/Home.h"

#include <string>

enum class CloudDiskState : int { None = 0, Usable = 1, Closing = 2, Locked = 3 };

class CloudDiskEntranceState {
public:
    // `agreedHere`: this computer keeps the user's agreement, which counts as much as the service's.
    void Apply(const CloudDiskEntrance& entrance, bool agreedHere);
    // One second of the count-down. False once it is over (the disk is then locked) or when nothing counts down.
    bool Tick();
    void Reset() { *this = {}; }

    bool Displayed() const { return m_display; }
    CloudDiskState State() const { return m_state; }
    int PadCount() const { return m_padCount; }
    int64_t RemainingSeconds() const { return m_remain; }
    bool Agreed() const { return m_agreed; }
    void SetAgreed(bool agreed) { m_agreed = agreed; }
    bool CountsDown() const { return m_display && m_state == CloudDiskState::Closing && m_remain > 0; }
    bool IsUsable() const { return m_state == CloudDiskState::Usable || m_state == CloudDiskState::Closing; }

    enum class Gate { Open, Ask, Refuse };
    // Whether the cloud disk may be used now, or the user is first to be asked for the terms.
    Gate ProtocolGate() const;
    // The notice before the disk is emptied; empty when none is due.
    std::string ExpireText() const;

private:
    bool m_display = false;
    CloudDiskState m_state = CloudDiskState::None;
    int m_padCount = 0;
    int64_t m_remain = -1;
    bool m_agreed = false;
};
