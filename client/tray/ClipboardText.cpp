#include "tray/ClipboardText.h"

#include "base/Text.h"

std::string PrepareClipboardText(std::string_view text) {
    std::string kept = TrimString(text);
    // Trailing breaks go as well; TrimString takes only the leading ones.
    while (!kept.empty() && (kept.back() == '\r' || kept.back() == '\n' || kept.back() == '\t'))
        kept.pop_back();
    return std::string(base::CutText(kept, kMostClipboardBytes));
}
