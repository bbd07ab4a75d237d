// The devices that the user marked as abnormal, as the user's file holds them after any damage. Every mark that was
// read names a device, and the marks write out and read back the same.
#include "Check.h"
#include "devicestate/AbnormalFile.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::deque<AbnormalMark> marks = abnormal_file::Parse(text);
    for (const AbnormalMark& mark : marks)
        FUZZ_CHECK(!mark.padCode.empty());
    const std::string written = abnormal_file::Write(marks);
    const std::deque<AbnormalMark> again = abnormal_file::Parse(written);
    FUZZ_CHECK(again.size() == marks.size());
    for (size_t i = 0; i < marks.size(); ++i) {
        FUZZ_CHECK(again[i].padCode == marks[i].padCode && again[i].padName == marks[i].padName);
        FUZZ_CHECK(again[i].stateText == marks[i].stateText && again[i].leftTime == marks[i].leftTime);
        FUZZ_CHECK(again[i].userPadId == marks[i].userPadId);
    }
    FUZZ_CHECK(abnormal_file::Write(again) == written);
    return 0;
}
