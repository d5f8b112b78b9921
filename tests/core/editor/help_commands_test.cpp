// Help on the word, context help, the include opener and the dispatch of editing commands.
#include "core/editor/command_words.h"
#include "core/editor/edit_command_dispatch.h"
#include "core/help/manual_page.h"

#include "edit_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace tn {
namespace {

using test::Editor;
using test::TempDir;

struct HelpCall {
    std::string kind, file, key;
    int topic = 0;
    bool operator==(const HelpCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const HelpCall& call) {
    return out << call.kind << "(" << call.file << "," << call.key << "," << call.topic << ")";
}

class FakeHelp final : public IHelpService {
public:
    bool HelpContext(const std::string& file, int topic) override {
        calls.push_back({"context", file, "", topic});
        return true;
    }
    bool HelpPartialKey(const std::string& file, const std::string& key) override {
        calls.push_back({"key", file, key});
        return true;
    }
    bool HelpManualPage(const std::vector<std::string>& sections,
                        const std::string& word) override {
        std::string list;
        for (const std::string& section : sections)
            list += (list.empty() ? "" : ",") + section;
        calls.push_back({"man", list, word});
        return true;
    }
    bool HelpIndex(const std::string& file) override {
        calls.push_back({"index", file, ""});
        return true;
    }
    void HelpQuit() override { calls.push_back({"quit", "", ""}); }
    std::vector<HelpCall> calls;
};

class FakeStarter final : public IProgramStarter {
public:
    int StartProgram(const std::vector<std::string>& arguments) override {
        started.push_back(arguments);
        return result;
    }
    int result = 0;
    std::vector<std::vector<std::string>> started;
};

class FakeOpener final : public IFileOpener {
public:
    bool OpenFileWindow(const std::string& name, bool readOnly) override {
        opened.push_back({name, readOnly});
        return true;
    }
    std::vector<std::pair<std::string, bool>> opened;
};

class FakeSettings final : public IEditorSettingsSource {
public:
    bool GetCompilerValue(unsigned key, std::string& value) const override {
        return Find(compiler, key, value);
    }
    bool GetProjectValue(unsigned key, std::string& value) const override {
        return Find(project, key, value);
    }
    std::map<unsigned, std::string> compiler, project;

private:
    static bool Find(const std::map<unsigned, std::string>& values, unsigned key,
                     std::string& value) {
        auto it = values.find(key);
        if (it == values.end())
            return false;
        value = it->second;
        return true;
    }
};

struct Services {
    FakeHelp help;
    FakeStarter starter;
    FakeOpener opener;
    FakeSettings settings;
    EditServices services{help, starter, opener, settings, "/opt/tarnel/tarnel.hlp", "", ""};
};

TEST(HelpWord, TakesTheWordWithAHashBeforeIt) {
    const std::string long64(64, 'w');
    const struct {
        std::string text;
        TextPos p;
        std::string word;
    } cases[] = {
        {"#include <x>", 3, "#include"},
        {"  while (x)", 4, "while"},
        {"a + b", 2, "+"},
        {"end", 3, ""},
        {long64, 0, long64.substr(0, 63)},
        {std::string(62, 'a') + "\xc3\xa9", 0, std::string(62, 'a')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpWordAt(c.text, c.p), c.word) << c.text;
}

TEST(HelpWord, KeywordsAreComparedExactly) {
    for (const char* word : {"while", "#include", "__cplusplus", "_set_new_handler", "main"})
        EXPECT_TRUE(IsHelpKeyword(word)) << word;
    for (const char* word : {"While", "printf", "include", "", "#includes"})
        EXPECT_FALSE(IsHelpKeyword(word)) << word;
}

TEST(HelpOnWord, AnAbsoluteHelpFileAndManualSectionsAreTakenAsWritten) {
    Editor e("|fork");
    Services s;
    s.settings.compiler = {{kOptionHelpSdk, "$man: 2 ,,3p"}, {kOptionHelpEnv, "$/usr/x.hlp"}};
    HelpOnWord(e.Context(), s.services, HelpChoice::sdk);
    HelpOnWord(e.Context(), s.services, HelpChoice::environment);
    EXPECT_EQ(s.help.calls, (std::vector<HelpCall>{{"man", "2,3p", "fork"},
                                                  {"key", "/usr/x.hlp", "fork"}}));
}

TEST(ManualPage, ArgumentsAndNamesThatCanBePages) {
    EXPECT_EQ(ManualArguments({"2", "3"}, "printf"),
              (std::vector<std::string>{"man", "-S", "2:3", "--", "printf"}));
    EXPECT_EQ(ManualArguments({}, "ls"), (std::vector<std::string>{"man", "--", "ls"}));
    EXPECT_FALSE(ManualSections("$man.hlp"));
    EXPECT_EQ(ManualSections("$man:"), std::vector<std::string>{});
    for (const char* word : {"printf", "_exit", "#include", "operator+"})
        EXPECT_TRUE(IsManualPageName(word)) << word;
    for (const char* word : {"", "/etc/passwd", "../x", "-k", "a\nb"})
        EXPECT_FALSE(IsManualPageName(word)) << word;
    EXPECT_EQ(PlainManualText("N\bNA\bAM\bME\bE _\bx \x1b[1mbold\x1b[0m \xc3\xa9\b\xc3\xa9"),
              "NAME x bold \xc3\xa9");
}

TEST(HelpOnWord, HelpFileSettingsLookTheWordUp) {
    const struct {
        const char* text;
        HelpChoice choice;
        HelpCall call;
    } cases[] = {
        // A relative help file is one beside the program's own; the manual takes the sections.
        {"|while", HelpChoice::automatic, {"key", "/opt/tarnel/keywords.hlp", "while"}},
        {"|printf", HelpChoice::automatic, {"man", "2,3", "printf"}},
        {"|while", HelpChoice::sdk, {"man", "2,3", "while"}},
        {"|printf", HelpChoice::environment, {"key", "/opt/tarnel/keywords.hlp", "printf"}},
    };
    for (const auto& c : cases) {
        Editor e(c.text);
        Services s;
        s.settings.compiler = {{kOptionHelpSdk, "$man:2,3"}, {kOptionHelpEnv, "$keywords.hlp"}};
        HelpOnWord(e.Context(), s.services, c.choice);
        EXPECT_EQ(s.help.calls, std::vector<HelpCall>{c.call}) << c.text;
        EXPECT_TRUE(s.starter.started.empty());
    }
}

TEST(HelpOnWord, ProgramSettingsGetTheWordAsAnArgument) {
    using Args = std::vector<std::string>;
    const std::string longWord(49, 'x');
    const struct {
        std::string setting, word;
        Args arguments;
    } cases[] = {
        {"man -k %s", "printf", {"man", "-k", "printf"}},
        {"upshot", "printf", {"upshot"}},
        {"man %s", longWord, {"man"}},
        {"'/opt/my help/viewer' --topic=%s \"a b\" 100%%",
         "qsort",
         {"/opt/my help/viewer", "--topic=qsort", "a b", "100%"}},
        {"viewer %s;rm", "x", {"viewer", "x;rm"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpProgramArguments(c.setting, c.word), c.arguments) << c.setting;

    Editor e("|printf");
    Services s;
    s.settings.compiler = {{kOptionHelpSdk, "man -k %s"}};
    HelpOnWord(e.Context(), s.services, HelpChoice::automatic);
    EXPECT_EQ(s.starter.started, std::vector<Args>{(Args{"man", "-k", "printf"})});
}

TEST(HelpOnWord, StartFailuresAreReported) {
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {2, "Cannot open\n'viewer'"},
        {11, "Invalid executable image in file 'viewer'"},
        {5, "CreateProcess error 5 on command:\nviewer"},
    };
    for (const auto& c : cases) {
        Editor e("|word");
        Services s;
        s.settings.compiler = {{kOptionHelpSdk, "viewer %s"}};
        s.starter.result = c.error;
        HelpOnWord(e.Context(), s.services, HelpChoice::sdk);
        ASSERT_EQ(e.fake.messages.shown.size(), 1u);
        EXPECT_EQ(e.fake.messages.shown[0].text, c.text);
        EXPECT_EQ(e.fake.messages.shown[0].style, MB_OK | MB_ICONEXCLAMATION);
    }
    Editor e("|word");
    Services s;
    HelpOnWord(e.Context(), s.services, HelpChoice::sdk);
    EXPECT_EQ(e.owner.alerts.size(), 1u) << "no help setting at all";
}

TEST(CommandWords, SplitWithoutAShell) {
    using Args = std::vector<std::string>;
    const struct {
        const char* line;
        Args words;
    } cases[] = {
        {"  a  b\tc ", {"a", "b", "c"}},
        {"\"a b\" 'c d' e\\ f", {"a b", "c d", "e f"}},
        {"\"say \\\"hi\\\"\" 'it''s'", {"say \"hi\"", "its"}},
        {"$HOME `x` $(y) *", {"$HOME", "`x`", "$(y)", "*"}},
        {"\"\" x", {"", "x"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

TEST(ContextHelp, WithoutProjectFeaturesShowsTheEditorTopic) {
    Editor e("#include <stdio.h>|");
    e.settings.globalFlags |= kGlobalProjectFeaturesOff;
    Services s;
    ContextHelp(e.Context(), s.services);
    EXPECT_EQ(s.help.calls, (std::vector<HelpCall>{{"context", "/opt/tarnel/tarnel.hlp", "", 6}}));
}

TEST(ContextHelp, OtherLinesGetHelpOnTheWord) {
    for (const char* text : {"  wh|ile (x)", "#  include <x.h>|", "#includ|"}) {
        Editor e(text);
        Services s;
        s.settings.compiler = {{kOptionHelpSdk, "$sdk.hlp"}, {kOptionHelpEnv, "$env.hlp"}};
        ContextHelp(e.Context(), s.services);
        ASSERT_EQ(s.help.calls.size(), 1u) << text;
        EXPECT_EQ(s.help.calls[0].kind, "key");
        EXPECT_TRUE(s.opener.opened.empty());
    }
}

class IncludeOpener : public ::testing::Test {
protected:
    IncludeOpener() {
        std::filesystem::create_directories(dir.path() / "doc");
        std::filesystem::create_directories(dir.path() / "one/sys");
        std::filesystem::create_directories(dir.path() / "two");
        std::filesystem::create_directories(dir.path() / "one/dirlike.h");
        dir.Write("one/stdio.h", "");
        dir.Write("two/stdio.h", "");
        dir.Write("two/only_two.h", "");
        dir.Write("two/dirlike.h", "");
        dir.Write("one/sys/types.h", "");
        dir.Write("doc/local.h", "");
        s.services.directory = dir / "doc";
        s.services.includeVariable = (dir / "one") + ";" + (dir / "two");
    }

    // Runs F1 on `line` and returns what was opened (read-only is checked).
    std::vector<std::string> F1(const std::string& line) {
        Editor e;
        e.buffer.SetText(line + "\r\nnext line");
        ContextHelp(e.Context(), s.services);
        alerts = e.owner.alerts;
        messages = e.fake.messages.shown;
        std::vector<std::string> names;
        for (const auto& [name, readOnly] : s.opener.opened) {
            EXPECT_TRUE(readOnly);
            names.push_back(name);
        }
        s.opener.opened.clear();
        return names;
    }

    TempDir dir;
    Services s;
    std::vector<unsigned> alerts;
    std::vector<test::ShownMessage> messages;
};

TEST_F(IncludeOpener, SearchesTheDirectoriesInOrder) {
    EXPECT_EQ(F1("#include <stdio.h>"), std::vector<std::string>{dir / "one/stdio.h"});
    EXPECT_EQ(F1("  #include\t<only_two.h>  // comment"),
              std::vector<std::string>{dir / "two/only_two.h"});
    EXPECT_EQ(F1("!include <sys\\\\types.h>"), std::vector<std::string>{dir / "one/sys/types.h"});
    EXPECT_EQ(F1("#include <sys/types.h>"), std::vector<std::string>{dir / "one/sys/types.h"});
}

TEST_F(IncludeOpener, QuotedNamesAreTriedInTheDocumentDirectoryFirst) {
    EXPECT_EQ(F1("#include \"local.h\""), std::vector<std::string>{dir / "doc/local.h"});
    EXPECT_EQ(F1("#include \"stdio.h\""), std::vector<std::string>{dir / "one/stdio.h"});
    EXPECT_EQ(F1("#include <local.h>"), std::vector<std::string>{});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Error accessing 'local.h'\nThe file could not be located");
}

TEST_F(IncludeOpener, AbsoluteNamesAreNotSearched) {
    std::string absolute = dir / "two/only_two.h";
    EXPECT_EQ(F1("#include <" + absolute + ">"), std::vector<std::string>{absolute});
    EXPECT_EQ(F1("#include </only_two.h>"), std::vector<std::string>{});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Error accessing '/only_two.h'\nThe file could not be located");
}

TEST_F(IncludeOpener, BadIncludeLinesGiveTheAlert) {
    for (const char* line : {"#include stdio.h", "#include <stdio.h", "#include", "#include \""}) {
        EXPECT_EQ(F1(line), std::vector<std::string>{}) << line;
        EXPECT_EQ(alerts.size(), 1u) << line;
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(IncludeOpener, DirectoriesAreNotFiles) {
    EXPECT_EQ(F1("#include <dirlike.h>"), std::vector<std::string>{dir / "two/dirlike.h"});
}

TEST_F(IncludeOpener, TheCompilerPresetsIncludeComesFirst) {
    s.settings.compiler = {{kOptionInclude, (dir / "two") + ";"}};
    s.settings.project = {{kOptionInclude, dir / "one"}};
    EXPECT_EQ(F1("#include <stdio.h>"), std::vector<std::string>{dir / "two/stdio.h"});
    s.settings.compiler = {{kOptionInclude, ""}};
    s.services.includeVariable.clear();
    EXPECT_EQ(IncludeDirectories(s.services), std::vector<std::string>{dir / "one"});
    s.settings.project = {{kOptionInclude, "a;;b:c;"}};
    s.services.includeVariable = ":d";
    EXPECT_EQ(IncludeDirectories(s.services), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(IncludeOpener, RelativeSearchDirectoriesAreTakenAgainstTheDocument) {
    s.services.includeVariable = "../two";
    EXPECT_EQ(F1("#include <only_two.h>"),
              std::vector<std::string>{(dir / "doc") + "/../two/only_two.h"});
}

TEST(RunEditCommand, DispatchesByIdAndLeavesDialogsToTheWindow) {
    Editor e("f|oo  bar");
    Services s;
    EXPECT_TRUE(RunEditCommand(kCmdMoveFwdStart, e.Context(), s.services));
    EXPECT_EQ(e.Show(), "foo  |bar");
    EXPECT_TRUE(RunEditCommand(kCmdSelBackEnd, e.Context(), s.services));
    EXPECT_EQ(e.Show(), "foo<  >bar");
    EXPECT_TRUE(RunEditCommand(kCmdUpperCase, e.Context(), s.services));
    EXPECT_TRUE(RunEditCommand(kCmdMark, e.Context(), s.services));
    EXPECT_EQ(e.buffer.GetMarkedLines(), (std::vector<std::size_t>{0}));
    EXPECT_TRUE(RunEditCommand(kCmdPrevMark, e.Context(), s.services));
    EXPECT_TRUE(RunEditCommand(kCmdGotoMark, e.Context(), s.services));
    EXPECT_EQ(e.Show(), "|foo  bar");
    for (unsigned id : {unsigned{kCmdGotoLine}, unsigned{kCmdPasteFile}, 1004u, 4000u})
        EXPECT_FALSE(RunEditCommand(id, e.Context(), s.services)) << id;
}

} // namespace
} // namespace tn
