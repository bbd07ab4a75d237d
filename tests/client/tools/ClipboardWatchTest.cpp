/*
 * Checks how a copied text is cut down to what is kept: blanks go from both ends, and the length
 * is limited in bytes.
 */
#include "tools/ClipboardWatch.h"

#include <gmock/gmock.h>

TEST(ClipboardWatch, KeepsACopiedTextWithoutTheBlanksAroundItAndAtMost4096Bytes) {
    // The character after the 4095 letters takes 3 bytes in UTF-8, 4098 in all, so a cut at 4096
    // would split it and it goes entirely.
    const struct {
        std::string copied;
        std::string kept;
    } cases[] = {
        {"  abc  ", "abc"},
        {"\r\n\tline one\r\nline two\r\n", "line one\r\nline two"},
        {" \r\n ", ""},
        {std::string(4095, 'a') + "汉", std::string(4095, 'a')},
        {std::string(5000, 'b'), std::string(4096, 'b')},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ClipboardWatch::Keepable(each.copied), each.kept) << each.copied.substr(0, 20);
}
