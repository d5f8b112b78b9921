// The JSON writer: separators, escapes, and texts that are not UTF-8.
#include "core/lsp/json_reader.h"
#include "core/lsp/json_writer.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(JsonWriterTest, NestedValuesGetTheirCommas) {
    CJsonWriter json;
    json.BeginObject().Member("a", 1).Key("b").BeginArray().Int(1).String("x").Null().Bool(false);
    json.BeginObject().EndObject().EndArray().Key("c").Raw("{\"d\":2}").EndObject();
    EXPECT_EQ(json.Text(), R"({"a":1,"b":[1,"x",null,false,{}],"c":{"d":2}})");
}

TEST(JsonWriterTest, StringsRoundTripThroughTheParser) {
    struct Case {
        std::string text;
        std::string expected; // what the parser reads back
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"quote \" backslash \\ slash /", "quote \" backslash \\ slash /"},
        {std::string("\x01\b\f\n\r\t\x1f", 7), std::string("\x01\b\f\n\r\t\x1f", 7)},
        {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"latin1 \xE9 cut \xE2\x82", "latin1 \xEF\xBF\xBD cut \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80 surrogate", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD surrogate"},
    };
    CJsonParser parser;
    for (const Case& test : cases) {
        const std::string quoted = JsonQuoted(test.text);
        JsonElement root;
        ASSERT_TRUE(parser.Parse(quoted, root)) << quoted;
        std::string_view read;
        ASSERT_EQ(root.get_string().get(read), simdjson::SUCCESS);
        EXPECT_EQ(std::string(read), test.expected);
    }
}

TEST(JsonReaderTest, RefusesWhatIsNotOneValidValue) {
    CJsonParser parser;
    JsonElement root;
    for (std::string bad : {std::string("{"), std::string("{\"a\":}"), std::string("[1,]"),
                            std::string("\"\xE9\""), std::string("1 2"), std::string(""),
                            std::string(300, '[') + std::string(300, ']')})
        EXPECT_FALSE(parser.Parse(bad, root)) << bad.substr(0, 20);
    ASSERT_TRUE(parser.Parse(R"({"a":{"b":[1]},"n":-3,"t":true,"s":"x"})", root));
    std::int64_t n = 0;
    EXPECT_TRUE(IntMember(root, "n", n));
    EXPECT_EQ(n, -3);
    EXPECT_FALSE(IntMember(root, "s", n)); // a string is no integer
    EXPECT_TRUE(BoolMember(root, "t", false));
    EXPECT_TRUE(BoolMember(root, "missing", true));
    EXPECT_EQ(StringMember(root, "a"), ""); // an object is no string
    EXPECT_EQ(JsonText(root), R"({"a":{"b":[1]},"n":-3,"t":true,"s":"x"})");
}

} // namespace
} // namespace tn
