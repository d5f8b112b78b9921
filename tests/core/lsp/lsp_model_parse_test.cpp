// Reading the server's records: what clangd sends, and members missing or mistyped.
#include "core/lsp/lsp_model_parse.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

class ModelParseTest : public ::testing::Test {
protected:
    JsonElement Parse(const std::string& text) {
        JsonElement root;
        EXPECT_TRUE(parser_.Parse(text, root)) << text;
        return root;
    }
    CJsonParser parser_;
};

TEST_F(ModelParseTest, CompletionItemsWithEditsAndIncludes) {
    const auto list = ReadCompletion(Parse(R"({"isIncomplete":true,"items":[
      {"label":" printf(const char *, ...) -> int","kind":3,"filterText":"printf","sortText":"0001",
       "textEdit":{"range":{"start":{"line":2,"character":4},"end":{"line":2,"character":6}},
                   "newText":"printf"},
       "additionalTextEdits":[{"range":{"start":{"line":0,"character":0},
                                        "end":{"line":0,"character":0}},
                               "newText":"#include <stdio.h>\n"}]},
      {"label":"x","textEdit":{"insert":{"start":{"line":1,"character":1},
                                         "end":{"line":1,"character":1}},
                               "replace":{"start":{"line":1,"character":1},
                                          "end":{"line":1,"character":3}},"newText":"xy"}},
      {"label":"plain","insertText":"plain(x) "},
      {"kind":1},
      {"label":"badrange","textEdit":{"range":{"start":{"line":-1,"character":0},
                                               "end":{"line":0,"character":0}},"newText":"q"}}
    ]})"));
    EXPECT_TRUE(list.incomplete);
    ASSERT_EQ(list.items.size(), 4u); // the item without a label is left out
    const CompletionItem& printf = list.items[0];
    EXPECT_EQ(printf.filterText, "printf");
    ASSERT_TRUE(printf.hasEdit);
    EXPECT_EQ(printf.edit.range, (TextRange{{2, 4}, {2, 6}}));
    ASSERT_EQ(printf.additionalEdits.size(), 1u);
    EXPECT_EQ(printf.additionalEdits[0].newText, "#include <stdio.h>\n");
    EXPECT_TRUE(list.items[1].hasEdit);
    EXPECT_EQ(list.items[1].edit.range.end, (TextPosition{1, 1})); // the insert range
    EXPECT_FALSE(list.items[2].hasEdit);
    EXPECT_EQ(list.items[2].insertText, "plain(x) ");
    EXPECT_EQ(list.items[2].filterText, "plain");
    EXPECT_FALSE(list.items[3].hasEdit); // its range was no range
    EXPECT_EQ(ReadCompletion(Parse("null")).items.size(), 0u);
    EXPECT_EQ(ReadCompletion(Parse(R"([{"label":"a"}])")).items.size(), 1u);
}

TEST_F(ModelParseTest, DiagnosticsOfADocument) {
    std::string path;
    std::vector<Diagnostic> list;
    ASSERT_TRUE(ReadPublishedDiagnostics(Parse(R"({"uri":"file:///p/a.c","diagnostics":[
      {"range":{"start":{"line":3,"character":1},"end":{"line":3,"character":5}},
       "severity":2,"message":"unused","source":"clang","code":"-Wunused"},
      {"range":{"start":{"line":1,"character":0},"end":{"line":1,"character":1}},
       "severity":9,"message":"odd severity","code":42},
      {"message":"no range"}]})"), path, list));
    EXPECT_EQ(path, "/p/a.c");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].severity, kSeverityWarning);
    EXPECT_EQ(list[0].code, "-Wunused");
    EXPECT_EQ(list[1].severity, kSeverityHint);
    EXPECT_EQ(list[1].code, "42");
    EXPECT_FALSE(ReadPublishedDiagnostics(Parse(R"({"uri":"untitled:1","diagnostics":[]})"),
                                          path, list));
}

TEST_F(ModelParseTest, LocationsInEveryForm) {
    const char* range = R"({"start":{"line":1,"character":2},"end":{"line":1,"character":5}})";
    const std::string location = std::string(R"({"uri":"file:///p/a.h","range":)") + range + "}";
    const std::string link = std::string(R"({"targetUri":"file:///p/b.c","targetRange":)") +
                             range + R"(,"targetSelectionRange":)" + range + "}";
    EXPECT_EQ(ReadLocations(Parse(location)).size(), 1u);
    const auto both = ReadLocations(Parse("[" + location + "," + link + R"(,{"uri":"x"}])"));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].path, "/p/b.c");
    EXPECT_EQ(both[1].range.start, (TextPosition{1, 2}));
    EXPECT_TRUE(ReadLocations(Parse("null")).empty());
}

TEST_F(ModelParseTest, SymbolsNestedAndFlat) {
    const char* range = R"({"start":{"line":0,"character":0},"end":{"line":4,"character":1}})";
    const auto nested = ReadSymbols(
        Parse(std::string(R"([{"name":"point","kind":23,"range":)") + range +
              R"(,"selectionRange":)" + range + R"(,"children":[{"name":"x","kind":8,"range":)" +
              range + R"(,"selectionRange":)" + range + "}]}]"),
        "/p/a.h");
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[1].container, "point");
    EXPECT_EQ(nested[1].depth, 1);
    EXPECT_EQ(nested[1].location.path, "/p/a.h");
    const auto flat = ReadSymbols(
        Parse(std::string(R"([{"name":"main","kind":12,"containerName":"","location":)") +
              R"({"uri":"file:///p/m.c","range":)" + range + "}}]"),
        {});
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_EQ(flat[0].location.path, "/p/m.c");
}

TEST_F(ModelParseTest, HoverSignatureAndProgress) {
    const auto hover = ReadHover(Parse(R"({"contents":{"kind":"plaintext","value":"int x"}})"));
    ASSERT_TRUE(hover);
    EXPECT_EQ(hover->text, "int x");
    EXPECT_EQ(ReadHover(Parse(R"({"contents":["a",{"language":"c","value":"b"}]})"))->text,
              "a\nb");
    EXPECT_FALSE(ReadHover(Parse("null")));
    // Markdown comes as its plain text; code stays as written, and so does plain text.
    EXPECT_EQ(ReadHover(Parse(R"({"contents":{"kind":"markdown",
      "value":"### function `f`\n\n---\n```c\nint **f(int a_b__)\n```\nReturns \\*p\\*"}})"))->text,
              "function f\n\n\nint **f(int a_b__)\nReturns *p*");
    EXPECT_EQ(ReadHover(Parse(R"({"contents":{"kind":"plaintext","value":"a **b** `c`"}})"))->text,
              "a **b** `c`");
    EXPECT_EQ(ReadHover(Parse(R"({"contents":{"language":"c","value":"int **p"}})"))->text,
              "int **p");

    const auto help = ReadSignatureHelp(Parse(R"({"activeSignature":5,"activeParameter":1,
      "signatures":[{"label":"f(int a, char *b) -> int",
                     "parameters":[{"label":[2,7]},{"label":"char *b"},{"label":[9,99]}]}]})"));
    ASSERT_TRUE(help);
    EXPECT_EQ(help->activeSignature, 0u); // clamped to the one signature
    EXPECT_EQ(help->activeParameter, 1u);
    ASSERT_EQ(help->signatures[0].parameters.size(), 2u); // [9,99] lies outside the label
    EXPECT_EQ(help->signatures[0].parameters[1], (std::pair<std::size_t, std::size_t>{9, 16}));

    const auto progress = ReadProgress(Parse(
        R"({"token":"backgroundIndexProgress","value":{"kind":"report","message":"3/9","percentage":33}})"));
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->kind, ProgressReport::Kind::report);
    EXPECT_EQ(progress->percentage, 33);
    EXPECT_FALSE(ReadProgress(Parse(R"({"token":1,"value":{"kind":"other"}})")));
}

TEST_F(ModelParseTest, WorkspaceEditsOfTextOnly) {
    const char* edit = R"({"range":{"start":{"line":0,"character":4},"end":{"line":0,"character":7}},"newText":"total"})";
    const auto changes = ReadWorkspaceEdit(Parse(std::string(R"({"changes":{"file:///p/b.c":[)") +
                                                 edit + R"(],"file:///p/a.c":[)" + edit + "," +
                                                 edit + "]}}"));
    ASSERT_TRUE(changes);
    ASSERT_EQ(changes->files.size(), 2u);
    EXPECT_EQ(changes->files[0].path, "/p/a.c"); // in path order
    EXPECT_EQ(changes->files[0].edits.size(), 2u);
    const auto documents = ReadWorkspaceEdit(Parse(
        std::string(R"({"documentChanges":[{"textDocument":{"uri":"file:///p/a.h","version":3},"edits":[)") +
        edit + "]}]}"));
    ASSERT_TRUE(documents);
    EXPECT_EQ(documents->files[0].path, "/p/a.h");
    EXPECT_FALSE(ReadWorkspaceEdit(Parse(
        R"({"documentChanges":[{"kind":"rename","oldUri":"file:///a","newUri":"file:///b"}]})")));
    EXPECT_FALSE(ReadWorkspaceEdit(Parse(R"({"changes":{"http://x/a.c":[]}})")));
    EXPECT_FALSE(ReadWorkspaceEdit(Parse("null")));
}

// A text parsed where it lies, with room after it: what follows the text is never read as
// part of it; without the room it is parsed from a copy; a parser that gave its room back
// reads on.
TEST(JsonParserTest, ParsedInPlaceOnlyUpToItsEnd) {
    const struct {
        std::string buffer;
        std::size_t length;
        const char* read; // nullptr: refused
    } cases[] = {
        {"[1]" + std::string(64, ','), 3, "[1]"},
        {"[1]" + std::string(64, ']'), 2, nullptr},  // "[1" is cut short whatever follows
        {"\"\xC3\xA9\"" + std::string(64, ' '), 4, "\"\xC3\xA9\""},
        {"\"\xC3\xA9\"" + std::string(64, ' '), 3, nullptr}, // the character split
        {"{\"a\":2}" + std::string(64, '\0'), 7, "{\"a\":2}"},
    };
    CJsonParser parser;
    for (const auto& test : cases) {
        for (std::size_t readable : {test.buffer.size(), std::size_t(0)}) {
            JsonElement root;
            const bool read =
                parser.Parse(std::string_view(test.buffer.data(), test.length), root, readable);
            EXPECT_EQ(read, test.read != nullptr)
                << test.buffer.substr(0, test.length) << " readable " << readable;
            if (read && test.read) {
                EXPECT_EQ(JsonText(root), test.read);
            }
        }
    }
    const std::string large = "[" + std::string(3000000, ' ') + "7]";
    JsonElement root;
    ASSERT_TRUE(parser.Parse(large, root));
    parser.ReleaseMemory();
    ASSERT_TRUE(parser.Parse("[8]", root));
    EXPECT_EQ(JsonText(root), "[8]");
}

} // namespace
} // namespace tn
