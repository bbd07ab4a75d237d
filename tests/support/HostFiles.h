// Reading the host's own files under Wine, such as those in /proc, which announce no size.
#pragma once

#include <string>
#include <vector>

namespace test {

// The whole file, read to its end; empty when it cannot be opened.
std::string ReadHostFile(const std::string& path);

// The names in a folder, which ends in a separator, but those that start with a dot; empty when it cannot be listed.
std::vector<std::string> ListHostFolder(const std::string& folder);

// The links that programs on this test's desktop opened in the user's browser, oldest first: the stand-in browser
// notes each in the desktop's folder.
std::vector<std::string> OpenedLinks();

} // namespace test
