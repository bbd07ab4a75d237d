// A device's mapped keys as the service sends them back. What was read must be writable, and read back the same.
#include "Check.h"
#include "keymap/KeyList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<playkit::MappedKey> keys = playkit::ParseKeyList(text);
    FUZZ_CHECK(playkit::ParseKeyList(playkit::WriteKeyList(keys)) == keys);
    return 0;
}
