// Keyboard macros: steps by command name, text joined, the stored form and the library of
// named macros in the settings.
#include "core/macro/macro.h"
#include "core/macro/macro_library.h"

#include "core/resources/command_ids.h"
#include "core/settings/profile_store.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

using Kind = MacroStep::Kind;

TEST(Macro, CommandsByNameTextJoinedAndKeysByName) {
    CMacro macro;
    macro.AddCommand(kCmdUpperCase);
    macro.AddText("ab");
    macro.AddText("c\r");
    macro.AddKey("Shift+Down Arrow");
    macro.AddCommand(kCmdUndo); // no name
    macro.AddText("d");
    EXPECT_EQ(macro.Steps(), (std::vector<MacroStep>{{Kind::command, "Edit:Upper"},
                                                    {Kind::text, "abc\r"},
                                                    {Kind::key, "Shift+Down Arrow"},
                                                    {Kind::command, "#2001"},
                                                    {Kind::text, "d"}}));
    EXPECT_EQ(CMacro::CommandOf(macro.Steps()[0]), unsigned{kCmdUpperCase});
    EXPECT_EQ(CMacro::CommandOf(macro.Steps()[3]), unsigned{kCmdUndo});
    EXPECT_EQ(CMacro::CommandOf({Kind::command, "edit:upper"}), unsigned{kCmdUpperCase})
        << "names match ignoring case, as key bindings do";
    EXPECT_EQ(CMacro::CommandOf({Kind::command, "Edit:Nothing"}), 0u);
    EXPECT_EQ(CMacro::CommandOf({Kind::command, "#12x"}), 0u);
    EXPECT_EQ(CMacro::CommandOf(macro.Steps()[1]), 0u);
}

TEST(Macro, TheStoredFormKeepsEveryByteAndRefusesBrokenForms) {
    CMacro macro;
    macro.AddCommand(kCmdShiftRight);
    macro.AddText(std::string("a;b\\c\r\n\t\b\x01\x7f\xe9 ", 13));
    macro.AddKey("Delete");
    const std::string stored = SerializeMacro(macro);
    EXPECT_EQ(stored, "C:Edit:ShiftRight;T:a\\;b\\\\c\\r\\n\\t\\b\\x01\\x7F\\xE9 ;K:Delete");
    EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos) << "one line of the file";
    EXPECT_EQ(ParseMacro(stored), macro);
    EXPECT_EQ(ParseMacro(""), CMacro());
    CMacro blank;
    blank.AddText("x ");
    EXPECT_EQ(SerializeMacro(blank), "T:x\\x20") << "a blank at the end survives the file";
    EXPECT_EQ(ParseMacro(SerializeMacro(blank)), blank);
    for (const char* broken : {"X:a", "C:", "T", "T:a\\", "T:\\q", "T:\\x4", "T:\\xZZ", ":a"})
        EXPECT_FALSE(ParseMacro(broken)) << broken;
}

TEST(MacroLibrary, NamedMacrosGoToTheirSectionAndComeBack) {
    const std::vector<std::string> sections{"Settings", "Macros"};
    CProfileStore store(sections);
    store.SetString(1, "Old", "T:x");
    store.SetString(1, "Broken", "Q:x");
    CMacroLibrary library;
    library.Load(store, 1);
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Old"}));
    CMacro upper;
    upper.AddCommand(kCmdUpperCase);
    EXPECT_TRUE(library.Set("Upper Line", upper));
    EXPECT_TRUE(library.Set("OLD", upper)) << "the same macro, ignoring case";
    for (const std::string& bad :
         std::vector<std::string>{"", " x", "x ", "a=b", "a;b", "[a]", std::string(41, 'n')})
        EXPECT_FALSE(library.Set(bad, upper)) << bad;
    library.Save(store, 1);

    CMacroLibrary again;
    again.Load(store, 1);
    EXPECT_EQ(again.Names(), (std::vector<std::string>{"OLD", "Upper Line"}));
    ASSERT_NE(again.Find("upper line"), nullptr);
    EXPECT_EQ(*again.Find("upper line"), upper);
    EXPECT_TRUE(again.Remove("old"));
    EXPECT_FALSE(again.Remove("old"));
    again.Save(store, 1);
    std::string value;
    EXPECT_FALSE(store.GetString(1, "Old", value));
    EXPECT_FALSE(store.GetString(1, "Broken", value)) << "the section holds the library only";
}

// The commands that play named macros: given in the order of the list when loaded, the first
// free one to a new macro, never again to another once freed until the next load, and none
// past the last.
TEST(MacroLibrary, EachNamedMacroHoldsACommandThatAKeyCanPlay) {
    const std::vector<std::string> sections{"Macros"};
    CProfileStore store(sections);
    store.SetString(0, "b", "T:2");
    store.SetString(0, "A", "T:1");
    CMacroLibrary library;
    library.Load(store, 0);
    EXPECT_EQ(library.CommandOf("a"), kCmdPlayMacroFirst);
    EXPECT_EQ(library.CommandOf("B"), kCmdPlayMacroFirst + 1);
    EXPECT_EQ(library.CommandOf("none"), 0u);
    CMacro one;
    one.AddText("1");
    EXPECT_TRUE(library.Set("a", one));
    EXPECT_EQ(library.CommandOf("a"), kCmdPlayMacroFirst) << "a macro saved anew keeps its own";
    std::string name;
    ASSERT_NE(library.FindByCommand(kCmdPlayMacroFirst + 1, &name), nullptr);
    EXPECT_EQ(name, "b");
    EXPECT_EQ(library.FindByCommand(0), nullptr);

    EXPECT_TRUE(library.Remove("A"));
    EXPECT_EQ(library.FindByCommand(kCmdPlayMacroFirst), nullptr);
    EXPECT_TRUE(library.Set("c", one));
    EXPECT_EQ(library.CommandOf("c"), kCmdPlayMacroFirst + 2) << "the removed one's is not reused";
    EXPECT_EQ(library.BindableCommands(),
              (std::vector<std::pair<unsigned, std::string>>{{kCmdPlayMacroFirst + 1, "Macro:b"},
                                                             {kCmdPlayMacroFirst + 2, "Macro:c"}}));

    // Every command taken: the next macro has none and cannot be bound.
    const unsigned slots = kCmdPlayMacroLast - kCmdPlayMacroFirst + 1;
    for (unsigned n = 0; n < slots; ++n)
        library.Set("m" + std::to_string(100 + n), one);
    EXPECT_EQ(library.CommandOf("m100"), kCmdPlayMacroFirst + 3);
    EXPECT_EQ(library.CommandOf("m" + std::to_string(100 + slots - 4)), kCmdPlayMacroLast);
    EXPECT_EQ(library.CommandOf("m" + std::to_string(100 + slots - 3)), 0u);
    EXPECT_EQ(library.BindableCommands().size(), slots - 1);
    library.Load(store, 0);
    EXPECT_EQ(library.CommandOf("A"), kCmdPlayMacroFirst) << "a load gives them out afresh";
}

TEST(Macro, AppendedStepsFollowWithTextJoined) {
    CMacro macro, other;
    macro.AddText("a");
    other.AddText("b");
    other.AddCommand(kCmdUpperCase);
    other.AddKey("Home");
    macro.Append(other);
    EXPECT_EQ(SerializeMacro(macro), "T:ab;C:Edit:Upper;K:Home");
}

} // namespace
} // namespace tn
