#include "records/LastCrash.h"

#include "base/Text.h"

namespace last_crash {

std::string EventText(std::string_view fileText) {
    std::string text;
    for (const std::string& line : util::StringU::Split(fileText, "\r\n"))
        text += line;
    return text;
}

} // namespace last_crash
