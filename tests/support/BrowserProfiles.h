// What the embedded browser leaves in its profiles, for the tests that make sure that no secret stays there. Any
// thread.
#pragma once

#include <string>
#include <vector>

namespace test {

// The folder of the browser's profiles in the program folder, without a closing separator.
std::string BrowserProfiles();

// Whether every browser that runs on those profiles has ended, having written all that it will. Waits for that.
[[nodiscard]] bool BrowsersEnd();

// The files of the profiles that hold one of the texts, as UTF-8 or as UTF-16.
std::vector<std::string> ProfileFilesHolding(const std::vector<std::string>& texts);

} // namespace test
