#include "tray/ClipboardText.h"

#include "base/Text.h"

std::string PrepareClipboardText(std::string_view text) {
    return std::string(base::CutText(TrimString(text), kMostClipboardBytes));
}
