#include "base/Json.h"

#include <gmock/gmock.h>

namespace {

struct Tag {
    std::string text;

    void Fields(auto& field) { field("text", text); }
};

enum class Shade { Light = 1, Dark = 2 };

struct Record {
    int64_t id = -1;
    int16_t small = -1;
    bool flag = false;
    Shade shade = Shade::Light;
    std::string name = "none";
    std::optional<int> limit;
    std::vector<Tag> tags;

    void Fields(auto& field) {
        field("id", id);
        field("small", small);
        field("flag", flag);
        field("shade", shade);
        field("name", name);
        field("limit", limit);
        field("tags", tags);
    }
};

std::string Reread(std::string_view text) {
    const auto record = base::ParseJsonAs<Record>(text);
    return record ? base::WriteJson(base::ToJson(*record)) : "refused";
}

} // namespace

TEST(JsonFields, ConvertsWhatHasAMeaningAndKeepsDefaultsForTheRest) {
    const char* const kDefaults = R"({"flag":false,"id":-1,"name":"none","shade":1,"small":-1,"tags":[]})";
    const std::pair<const char*, const char*> cases[] = {
        {"{}", kDefaults},
        {R"({"id":[],"small":70000,"flag":{},"name":null,"limit":"x","tags":3})", kDefaults},
        {R"({"id":18446744073709551615,"small":1.5,"shade":4294967298})", kDefaults},
        {R"({"id":"9007199254740993","small":2,"flag":1,"shade":"2","name":42,"limit":0,"tags":[7,{"text":"云\""}]})",
         R"({"flag":true,"id":9007199254740993,"limit":0,"name":"42","shade":2,"small":2,"tags":[{"text":"云\""}]})"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Reread(text), expected) << text;
}

TEST(JsonFields, RefusesWhatIsNoRecord) {
    for (const char* text : {"", "[]", "null", R"({"id":1)", "{} x", "<html>"})
        EXPECT_EQ(Reread(text), "refused") << text;
    EXPECT_FALSE(base::ParseJson(std::string(100000, '[')));
    for (const std::string_view zero : {std::string_view("{}\0, 1", 6), std::string_view("{\"name\": \"a\0\"}", 14)})
        EXPECT_FALSE(base::ParseJson(zero));
    EXPECT_EQ(base::ParseJson(base::WriteJson(std::string("a\0b", 3)))->asString(), std::string("a\0b", 3));
}
