#include "base/Smbios.h"

#include "base/BinaryText.h"
#include "base/Text.h"

namespace base {
namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr char kSystemType = 1;
constexpr std::size_t kUuidOffset = 8;
constexpr std::size_t kUuidSize = 16;
constexpr char kBoardType = 2;
constexpr std::size_t kSerialOffset = 7;

} // namespace

// A structure is a fixed part, which states its type and length, and a list of texts that ends in two NULs.
std::string ReadBoardIdentity(std::string_view table) {
    std::string identity;
    while (table.size() >= kHeaderSize) {
        const std::size_t length = static_cast<unsigned char>(table[1]);
        const std::size_t end = table.find(std::string_view("\0\0", 2), length);
        if (length < kHeaderSize || end == table.npos)
            break;

        if (table[0] == kSystemType && length >= kUuidOffset + kUuidSize) {
            identity += ToHex(table.substr(kUuidOffset, kUuidSize));
        } else if (table[0] == kBoardType && length > kSerialOffset) {
            const auto texts = SplitFields(table.substr(length, end - length), {"\0", 1});
            const std::size_t number = static_cast<unsigned char>(table[kSerialOffset]); // from 1; 0 is none
            if (number >= 1 && number <= texts.size())
                identity += texts[number - 1];
        }
        table.remove_prefix(end + 2);
    }
    return identity;
}

} // namespace base
