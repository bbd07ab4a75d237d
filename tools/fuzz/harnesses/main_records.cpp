// The main window's small files as any damage may leave them, and the service's answer that rewrites one. The input's
// first line is the answer to the request to delete the hidden orders, its code and then its message; the rest is
// the hidden-order file. What the file holds afterwards must be ids that were sent and read back as they were
// written. The whole input is also the crash handler's text file, which the crash event carries in one line.
#include "Check.h"
#include "base/Json.h"
#include "records/HiddenOrders.h"
#include "records/LastCrash.h"

#include <algorithm>
#include <string_view>

namespace {

void ReadHiddenOrders(std::string_view text) {
    const std::vector<std::string> ids = hidden_orders::Parse(text);
    for (const std::string& id : ids)
        FUZZ_CHECK(!id.empty() && id.find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(hidden_orders::Parse(hidden_orders::Format(ids)) == ids);
}

void AnswerDeletion(std::string_view answer, std::string_view file) {
    const size_t blank = answer.find(' ');
    const auto code = base::ParseNumber<int>(answer.substr(0, blank));
    if (!code)
        return;
    const std::string_view message = blank == std::string_view::npos ? "" : answer.substr(blank + 1);
    const std::vector<std::string> sent = hidden_orders::Parse(file);
    const auto left = hidden_orders::LeftAfterReply(sent, *code, message);
    if (!left)
        return;
    std::vector<std::string> unsent = sent;
    for (const std::string& id : *left) {
        const auto found = std::ranges::find(unsent, id);
        FUZZ_CHECK(found != unsent.end());
        unsent.erase(found);
    }
    FUZZ_CHECK(hidden_orders::Parse(hidden_orders::Format(*left)) == *left);
}

void ReadCrashText(std::string_view text) {
    const std::string line = last_crash::EventText(text);
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos && line.size() <= text.size());
    const auto event = base::ParseJson(base::WriteJson(base::JsonObject({{"text", line}})));
    FUZZ_CHECK(event && base::JsonField<std::string>(*event, "text") == line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t end = text.find('\n');
    if (end != std::string_view::npos)
        AnswerDeletion(text.substr(0, end), text.substr(end + 1));
    ReadHiddenOrders(text);
    ReadCrashText(text);
    return 0;
}
