// The document copy: its incremental changes rebuild the text on the server's side exactly,
// in both encodings; invalid UTF-8 and large texts are refused.
#include "core/files/utf8_text.h"
#include "core/lsp/json_reader.h"
#include "core/lsp/lsp_document.h"
#include "core/lsp/lsp_model_parse.h"

#include <gtest/gtest.h>

#include <random>

namespace tn {
namespace {

// What a server does with didChange: each change applies to the text the one before left.
void ApplyChangeParams(std::string& text, const std::string& params, PositionEncoding encoding,
                       std::int64_t& version) {
    CJsonParser parser;
    JsonElement root, document, changes;
    ASSERT_TRUE(parser.Parse(params, root));
    ASSERT_TRUE(GetMember(root, "textDocument", document));
    ASSERT_TRUE(IntMember(document, "version", version));
    ASSERT_TRUE(GetMember(root, "contentChanges", changes));
    simdjson::dom::array array;
    ASSERT_EQ(changes.get_array().get(array), simdjson::SUCCESS);
    for (JsonElement change : array) {
        JsonElement rangeJson;
        const std::string inserted(StringMember(change, "text"));
        if (!GetMember(change, "range", rangeJson)) {
            text = inserted;
            continue;
        }
        TextRange range;
        ASSERT_TRUE(ReadRange(rangeJson, range));
        const std::size_t start = OffsetOfPosition(text, range.start, encoding);
        const std::size_t end = OffsetOfPosition(text, range.end, encoding);
        text.replace(start, end - start, inserted);
    }
}

TEST(LspDocumentTest, ServerCopyFollowsRandomEditsInBothEncodings) {
    const std::string pieces[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\r\n",
                                  "\n", "word ", ""};
    for (PositionEncoding encoding : {PositionEncoding::utf16, PositionEncoding::utf8}) {
        std::mt19937 random(11);
        CLspDocument document("/p/a.c", "c", "int main(void) {\r\n}\r\n", encoding);
        std::string server = document.Text();
        std::int64_t version = 0;
        document.OpenParams();
        for (int round = 0; round < 500; ++round) {
            // Edits fall on character starts and never between the CR and LF of a line break,
            // as the editor makes them.
            const std::string& text = document.Text();
            std::size_t offset = random() % (text.size() + 1);
            while (offset < text.size() &&
                   ((static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80 ||
                    (offset > 0 && text[offset - 1] == '\r' && text[offset] == '\n')))
                ++offset;
            std::size_t end = offset;
            for (int chars = random() % 3; chars > 0 && end < text.size(); --chars)
                end += text.compare(end, 2, "\r\n") == 0 ? 2 : Utf8CharLength(text, end);
            document.Edit(offset, end - offset, pieces[random() % std::size(pieces)]);
            if (random() % 4 == 0) {
                const std::int64_t before = document.Version();
                ApplyChangeParams(server, document.TakeChangeParams(), encoding, version);
                ASSERT_EQ(server, document.Text()) << "round " << round;
                ASSERT_EQ(version, before + 1);
            }
        }
    }
}

TEST(LspDocumentTest, TheDifferenceOfTwoTextsStartsAndEndsOnWholeCharacters) {
    struct Case {
        std::string old, now;
        std::size_t offset, removed;
        std::string inserted;
    };
    const Case cases[] = {
        {"abc", "abc", 3, 0, ""},
        {"abc", "abXc", 2, 0, "X"},
        {"abc", "ac", 1, 1, ""},
        // e grave for e acute: both begin with the byte C3, which the change must take in.
        {"x\xC3\xA9y", "x\xC3\xA8y", 1, 2, "\xC3\xA8"},
        {"a\r\nb", "a\r\n\r\nb", 3, 0, "\r\n"},
        // A CR taken from a CR LF: the change takes the whole break, never half of it.
        {"ab\r\n", "ab\n", 2, 2, "\n"},
        {"aa", "aaa", 2, 0, "a"},
        {"", "new", 0, 0, "new"},
    };
    for (const Case& test : cases) {
        const TextDifference change = DifferenceOf(test.old, test.now);
        EXPECT_EQ(change.offset, test.offset) << test.now;
        EXPECT_EQ(change.removed, test.removed) << test.now;
        EXPECT_EQ(std::string(change.inserted), test.inserted) << test.now;
    }
    // Any two texts: the change turns one into the other.
    std::mt19937 random(3);
    const std::string pieces[] = {"\xC3\xA9", "\xC3\xA8", "\r\n", "a", "\xF0\x9F\x98\x80"};
    for (int round = 0; round < 500; ++round) {
        std::string old, now;
        for (int i = 0; i < 6; ++i) {
            old += pieces[random() % std::size(pieces)];
            now += pieces[random() % std::size(pieces)];
        }
        const TextDifference change = DifferenceOf(old, now);
        std::string made = old;
        made.replace(change.offset, change.removed, change.inserted);
        ASSERT_EQ(made, now);
        ASSERT_TRUE(IsValidUtf8(old.substr(0, change.offset)));
    }
}

TEST(LspDocumentTest, ManyChangesBecomeOneWholeText) {
    CLspDocument document("/p/a.c", "c", "x", PositionEncoding::utf8);
    document.OpenParams();
    for (int i = 0; i < 100; ++i)
        document.Edit(0, 0, "y");
    std::string server = "x";
    std::int64_t version = 0;
    const std::string params = document.TakeChangeParams();
    EXPECT_EQ(params.find("range"), std::string::npos);
    ApplyChangeParams(server, params, PositionEncoding::utf8, version);
    EXPECT_EQ(server, document.Text());
}

TEST(LspDocumentTest, InvalidUtf8IsNoticedWhereverAnEditMakesOrMendsIt) {
    std::mt19937 random(5);
    const std::string pieces[] = {"\xC3", "\xA9", "\xC3\xA9", "\xE2\x82", "\xAC", "ok",
                                  "\xF0\x9F\x98\x80", "\xFF"};
    CLspDocument document("/p/a.c", "c", "start \xE2\x82\xAC end", PositionEncoding::utf16);
    for (int round = 0; round < 3000; ++round) {
        const std::size_t size = document.Text().size();
        const std::size_t offset = random() % (size + 1);
        const std::size_t removed = random() % (size - offset + 1) % 4;
        document.Edit(offset, removed, pieces[random() % std::size(pieces)]);
        const bool valid = IsValidUtf8(document.Text());
        ASSERT_EQ(document.Refusal() == DocumentRefusal::none, valid) << "round " << round;
    }
}

TEST(LspDocumentTest, LargeTextsAreRefusedUntilTheyShrink) {
    CLspDocument document("/p/a.c", "c", std::string(100, 'x'), PositionEncoding::utf8, 100);
    EXPECT_EQ(document.Refusal(), DocumentRefusal::none);
    document.Edit(0, 0, "y");
    EXPECT_EQ(document.Refusal(), DocumentRefusal::tooLarge);
    document.Edit(0, 2, "");
    EXPECT_EQ(document.Refusal(), DocumentRefusal::none);
}

TEST(LspDocumentTest, OpenParamsCarryTheTextAndANewVersion) {
    CLspDocument document("/p/my file.cpp", LanguageIdOf("/p/my file.cpp"), "a\"b",
                          PositionEncoding::utf8);
    const std::string first = document.OpenParams();
    EXPECT_NE(first.find(R"("uri":"file:///p/my%20file.cpp","languageId":"cpp","version":1)"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find(R"("text":"a\"b")"), std::string::npos);
    EXPECT_NE(document.OpenParams().find(R"("version":2)"), std::string::npos);
    EXPECT_EQ(LanguageIdOf("/p/x.h"), "c");
    EXPECT_EQ(LanguageIdOf("/p.cpp/x"), "c");
    EXPECT_EQ(LanguageIdOf("/p/x.hpp"), "cpp");
}

// Only C and C++ files go to the server: anything else would fill its window with errors.
TEST(LspDocument, OnlyCAndCppFilesAreServed) {
    const struct {
        const char* path;
        bool served;
    } cases[] = {
        {"/p/a.c", true},          {"/p/A.CPP", true},          {"/p/x.hpp", true},
        {"/p/notes.txt", false},   {"/p/Makefile", false},      {"/p/.c", false},
        {"/p.c/readme", false},    {"/usr/include/c++/14/vector", true},
        {"/usr/include/c++/14/bits/x.tcc.txt", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ServedByLanguageServer(c.path), c.served) << c.path;
}

} // namespace
} // namespace tn
