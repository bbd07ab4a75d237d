// Reading the host's own files under Wine, such as those in /proc, which announce no size.
#pragma once

#include <string>

namespace test {

// The whole file, read to its end; empty when it cannot be opened.
std::string ReadHostFile(const std::string& path);

} // namespace test
