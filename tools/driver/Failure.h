#pragma once

#include <stdexcept>

namespace driver {

// A step that could not be done. It ends the test that does not catch it, with its message.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace driver
