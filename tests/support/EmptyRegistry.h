// Shows this process an empty user and machine registry, so that a test neither meets nor leaves entries.
#pragma once

#include "base/Handles.h"

namespace test {

class EmptyRegistry {
public:
    EmptyRegistry();
    ~EmptyRegistry();

private:
    base::UniqueKey m_user;
    base::UniqueKey m_machine;
};

} // namespace test
