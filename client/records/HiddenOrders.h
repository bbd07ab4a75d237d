// The orders that the user no longer wants to see, one id per line in the user's hidden-order file, until the
// service has deleted them. Plain text in, plain text out; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hidden_orders {

// The non-blank lines of the file.
std::vector<std::string> Parse(std::string_view text);
// The file that holds these ids, one a line.
std::string Format(const std::vector<std::string>& ids);
// What is left to delete after the service refused with `errorText`, which lists the ids it did not know between
// "[" and "]". Nothing when the text has no such list: the ids are then kept as they were.
std::optional<std::vector<std::string>> KeepUnreported(const std::vector<std::string>& sent,
                                                       std::string_view errorText);
// What the file is to hold once the service has answered the request to delete `sent` with `code` and `message`:
// nothing after a success, what it did not name after it refused some of the ids as unknown, and no change (nothing
// returned) after any other answer.
std::optional<std::vector<std::string>> LeftAfterReply(const std::vector<std::string>& sent, int code,
                                                       std::string_view message);

} // namespace hidden_orders
