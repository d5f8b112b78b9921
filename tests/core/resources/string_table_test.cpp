// Lookup in the string table, the stand-ins for missing texts, and the texts other parts
// of the program depend on by id.
#include "core/resources/string_ids.h"
#include "core/resources/string_parts.h"
#include "core/resources/string_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tn {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

TEST(StringTable, FindsTextsById) {
    EXPECT_STREQ(FindString(100), "Tarnel");
    EXPECT_EQ(LoadString(100), "Tarnel");
    EXPECT_EQ(LoadStatusString(127), "Out of memory on local heap");
}

TEST(StringTable, MissingIdsHaveStandIns) {
    for (unsigned id : {24u, 103u, 450u, 99999u}) {
        EXPECT_EQ(FindString(id), nullptr) << id;
        EXPECT_EQ(LoadString(id), "*" + std::to_string(id) + "*");
        EXPECT_EQ(LoadStatusString(id), "No resource string " + std::to_string(id));
    }
}

TEST(StringTable, IdsAreUniqueAcrossParts) {
    std::set<unsigned> seen;
    for (auto part : AllStringParts())
        for (const StringEntry& entry : part) {
            EXPECT_TRUE(seen.insert(entry.id).second) << "duplicate id " << entry.id;
            EXPECT_NE(entry.text, nullptr) << entry.id;
        }
}

TEST(StringTable, SectionListsSplitIntoTheStoreSections) {
    // Each name is ended by a bar, so splitting gives exactly the names.
    EXPECT_EQ(Split(LoadString(300), '|'),
              (std::vector<std::string>{"Settings", "Session", "Project", "Key Bindings"}));
    EXPECT_EQ(Split(LoadString(301), '|'),
              (std::vector<std::string>{"GNU C", "GNU C++", "Clang C", "Clang C++", "Other",
                                        "CMake C", "CMake C++"}));
}

TEST(StringTable, FileErrorCausesInTheirOrder) {
    const char* const expected[] = {
        "An unspecified error occurred",
        "The file could not be located",
        "All or part of the path is invalid",
        "Cannot open any more files",
        "Access denied to this file",
        "Attempt to use an invalid file handle",
        "There are no more directory entries available",
        "Error setting the file pointer",
        "A disk hardware fault has occurred",
        "SHARE.EXE not loaded or shared region is locked",
        "Attempt to lock locked region",
        "The disk is full",
        "The end of file was reached",
    };
    unsigned id = 161;
    for (const char* text : expected) {
        EXPECT_EQ(LoadString(id), text) << id;
        ++id;
    }
}

TEST(StringTable, DayAndMonthNamesSplitAtBlanks) {
    std::vector<std::string> days = Split(LoadString(210), ' ');
    std::vector<std::string> months = Split(LoadString(211), ' ');
    ASSERT_EQ(days.size(), 7u);
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(days[0], "Sunday");
    EXPECT_EQ(days[6], "Saturday");
    EXPECT_EQ(months[0], "January");
    EXPECT_EQ(months[11], "December");
}

// The default of option K in preset section S (4 to 7) is string K + 28 * (S - 3).
std::string PresetDefault(unsigned keyId, unsigned section) {
    return LoadString(keyId + 28 * (section - 3));
}

TEST(StringTable, EveryPresetOptionHasAKeyAndFourDefaults) {
    for (unsigned key = 310; key <= 337; ++key) {
        const char* name = FindString(key);
        ASSERT_NE(name, nullptr) << key;
        EXPECT_STRNE(name, "") << key;
        for (unsigned section = 4; section <= 7; ++section) {
            const char* text = FindString(key + 28 * (section - 3));
            ASSERT_NE(text, nullptr) << key << " in section " << section;
            // An empty default is written as one blank; a truly empty string would be a fault.
            EXPECT_STRNE(text, "") << key << " in section " << section;
        }
    }
}

TEST(StringTable, PresetDefaultsSpotChecks) {
    struct Case {
        unsigned key;
        unsigned section;
        const char* expected;
    } cases[] = {
        {310, 4, "gcc"},           // string 338
        {337, 7, "$keywords.hlp"}, // string 449
        {316, 4, " "},             // empty LinkRelease
        {310, 7, "clang++"},
        {311, 5, "-c -Wall -Wextra -std=c++20"},
        {313, 6, "-g -O0 -D_DEBUG"},
        {320, 4, "-lm"},
        {328, 4, " "}, // no resource compiler here
        {332, 5, "gdb --args"},
        {334, 5, "*.cpp *.cc *.cxx *.h *.hpp"},
        {334, 6, "*.c *.h"},
        {335, 4, "/usr/local/include;/usr/include"},
        {336, 6, "$man:2,3"},
        {333, 4, "Source (*.c,*.h)|*.c;*.h|All Files (*.*)|*.*|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PresetDefault(c.key, c.section), c.expected) << c.key << " in " << c.section;
    EXPECT_EQ(LoadString(338), "gcc");
    EXPECT_EQ(LoadString(449), "$keywords.hlp");
    EXPECT_EQ(LoadString(310), "Compiler");
    EXPECT_EQ(LoadString(337), "HelpEnv");
}

TEST(StringTable, ProjectKeysAndPageDefaults) {
    const char* const keys[] = {"Project", "Environment", "Target", "TestArgs", "DebugBuild"};
    unsigned id = 302;
    for (const char* key : keys)
        EXPECT_EQ(LoadString(id++), key);
    EXPECT_EQ(LoadString(200), "250,200,250,200");
    EXPECT_EQ(LoadString(201), "&f");
    EXPECT_EQ(LoadString(202), "Page &p");
    EXPECT_EQ(LoadString(112), "Tarnel - ");
    EXPECT_EQ(LoadString(120), "Save changes to '%s'\nbefore continuing?");
}

TEST(StringTable, StatusPaneTexts) {
    EXPECT_EQ(Split(LoadString(135), ','), (std::vector<std::string>{" ", "Align", "Indent"}));
    EXPECT_EQ(LoadString(136), " ");
}

TEST(StringTable, SystemMenuCommandsHaveHelpTexts) {
    for (unsigned id :
         {0xF000u, 0xF010u, 0xF020u, 0xF030u, 0xF040u, 0xF050u, 0xF060u, 0xF120u, 0xF130u})
        EXPECT_NE(FindString(id), nullptr) << std::hex << id;
}

TEST(StringTable, MetricDescriptionsUnderTheirIndex) {
    EXPECT_EQ(LoadString(0), "Width of screen.");
    EXPECT_EQ(LoadString(5), "Width of window frame that cannot be sized.");
    EXPECT_EQ(LoadString(42), "Nonzero if current version of Windows uses double-byte "
                              "characters; otherwise, this value returns zero.");
    for (unsigned unused = 24; unused <= 27; ++unused)
        EXPECT_EQ(FindString(unused), nullptr) << unused;
}

// The printf conversions of a text, such as "s,ld"; "%%" is no conversion.
std::string Conversions(const char* text) {
    std::string result;
    for (const char* p = text; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        while (*p && std::string_view("-+ #0123456789.").find(*p) != std::string_view::npos)
            ++p;
        std::string conversion;
        while (*p == 'l' || *p == 'h')
            conversion += *p++;
        if (*p == '\0')
            break;
        conversion += *p;
        result += (result.empty() ? "" : ",") + conversion;
    }
    return result;
}

// Texts are formatted with printf-style arguments, so a conversion the caller does not pass, or
// a stray "%" in a plain text, would read past the arguments.
TEST(StringTable, MessagesTakeTheArgumentsTheirCallersPass) {
    const std::map<unsigned, std::string> formatted = {
        {str::kSaveBeforeContinuing, "s"},
        {str::kSaveBeforeClosing, "s"},
        {str::kAboutMemory, "lu,lu,lu"},
        {str::kErrorAccessing, "s,s"},
        {str::kNotEnoughMemoryToEdit, "s"},
        {str::kNonAnsiCharacter, "x,s"},
        {str::kInvalidTerminators, "s"},
        {str::kOpenInAnotherWindow, "s"},
        {str::kCreateNewFile, "s"},
        {str::kFileStatistics, "s,ld,ld"},
        {str::kCannotOpen, "s"},
        {str::kInvalidExecutable, "s"},
        {str::kCreateProcessError, "d,s"},
        {str::kViewStatistics, "s,ld"},
        {str::kRestartFromStart, "s"},
        {str::kRestartFromEnd, "s"},
        {str::kCannotFind, "s"},
        {str::kGrepTitle, "s"},
        {str::kSearchGaveUp, "s"},
        {str::kSearchGaveUpAtLine, "s,lld"},
        {str::kExtractGaveUpAtOffset, "s,llx"},
        {str::kCompareTitle, "s,s"},
        {str::kNotAllowedHere, "s"},
        {str::kCannotCopyMultiple, "s"},
        {str::kInvalidOperationForPath, "s"},
        {str::kCopyToItself, "s"},
        {str::kReplaceExisting, "s"},
        {str::kReplaceOpenDocument, "s"},
        {str::kCannotPrint, "s"},
        {str::kCannotPrintBecause, "s,s"},
        {str::kCannotAccessPrinter, "s,s,s"},
        {str::kCannotWritePdf, "s,s"},
        {str::kPageTemplateTooLong, "d"},
        {str::kPrintingOn, "s,s,s"},
        {str::kExtractTitle, "s"},
        {str::kExtractingStrings, "s"},
        {str::kVersionText, "s,s"},
        {str::kChangedOnDisk, "s"},
        {str::kRecoveryItem, "s,lu"},
        {str::kRecoveryUntitledItem, "s,lu"},
        {str::kRecoveredCount, "d"},
        {str::kRecoveryOff, "s,s"},
        {str::kRecoverySetAside, "s"},
        {str::kDeletedOnDisk, "s"},
        {str::kReloadedFromDisk, "s"},
        {str::kOverwriteChangedFile, "s"},
        {str::kLoadingProgress, "d,s"},
        {str::kLoadingCancelled, "s"},
        {str::kStillLoading, "s"},
        {str::kSettingsNotSaved, "s,s,s"},
        {str::kTooLargeForEditWindow, "s,s,s"},
        {str::kNotEnoughMemoryForEditWindow, "s,s,s,s"},
        {str::kNoManualEntry, "s,s"},
        {str::kManualPageTitle, "s"},
        {str::kEmptyToolOption, "s,s"},
        {str::kProjectIniUnreadable, "s,s"},
        {str::kCommandRunning, "s"},
        {str::kClangdProgress, "s"},
        {str::kProblemsTitle, "s"},
        {str::kReferencesTitle, "s"},
        {str::kRenameConfirm, "d,s"},
        {str::kRenameFileChanged, "s"},
        {str::kProblemLine, "s,d,d,s,s"},
        {str::kReferenceLine, "s,d,d,s"},
        {str::kBuildLogTitle, "s"},
        {str::kBuildLogFolder, "s"},
        {str::kTaskFailedStatus, "s,d"},
        {str::kBuildFolderIsFile, "s"},
        {str::kNoCMakeLists, "s"},
        {str::kToolNotInstalled, "s,s,s"},
        {str::kNoCMakeProgram, "s"},
    };
    for (auto part : AllStringParts())
        for (const StringEntry& entry : part) {
            auto it = formatted.find(entry.id);
            EXPECT_EQ(Conversions(entry.text), it == formatted.end() ? "" : it->second)
                << entry.id << ": " << entry.text;
        }
}

TEST(StringTable, TextsUnderTheProgramsOwnIds) {
    EXPECT_EQ(LoadString(str::kErrorAccessing), "Error accessing '%s'\n%s");
    EXPECT_EQ(LoadString(str::kRegexUnmatchedOpen), "Unmatched '\\('");
    EXPECT_EQ(LoadString(str::kRegexUnmatchedClose), "Unmatched '\\)'");
    EXPECT_EQ(LoadStatusString(str::kOperationCancelled), "Operation cancelled!");
    EXPECT_EQ(LoadString(str::kWindowSelectorTitle), "Window Selector");
    EXPECT_EQ(LoadString(str::PresetDefaultId(str::kOptGrepFiles, 5)), "*.cpp *.cc *.cxx *.h *.hpp");
}

} // namespace
} // namespace tn
