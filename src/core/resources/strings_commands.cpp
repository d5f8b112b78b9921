// Status-bar help texts of the commands, each under its command id.
#include "core/resources/string_parts.h"

namespace tn {
namespace {

const StringEntry kCommandStrings[] = {
    // File
    {1001, "Creates a new untitled file"},
    {1002, "Opens an existing file"},
    {1003, "Copies, deletes, renames & updates files"},
    {1004, "Saves the active file"},
    {1005, "Saves the active file under a new name and format"},
    {1006, "Saves every modified file"},
    {1007, "Prints the active file"},
    {1008, "Chooses the printer and its options"},
    {1009, "Quits Tarnel, asking to save modified files"},
    {1010, "Closes the active window"},
    {1020, "Recently used files"},
    {1021, "Opens recent file 1"},
    {1022, "Opens recent file 2"},
    {1023, "Opens recent file 3"},
    {1024, "Opens recent file 4"},
    {1025, "Opens recent file 5"},
    {1026, "Opens recent file 6"},
    // Edit
    {2001, "Undoes the last change"},
    {2002, "Does again the change undone last"},
    {2003, "Moves the selection to the clipboard"},
    {2004, "Copies the selection to the clipboard"},
    {2005, "Moves the selection to the end of the clipboard text"},
    {2006, "Appends the selection to the clipboard text"},
    {2007, "Inserts the clipboard text"},
    {2008, "Inserts the contents of a file"},
    {2009, "Converts the selection or the next character to upper case"},
    {2010, "Converts the selection or the next character to lower case"},
    {2011, "Shifts the selected lines left by the indent width"},
    {2012, "Shifts the selected lines right by the indent width"},
    {2013, "Exchanges the characters around the caret, or the line with the one above"},
    {2014, "Moves the caret to the end of the previous word"},
    {2015, "Selects to the end of the previous word"},
    {2016, "Moves the caret to the start of this or the previous word"},
    {2017, "Selects to the start of this or the previous word"},
    {2018, "Moves the caret to the end of this or the next word"},
    {2019, "Selects to the end of this or the next word"},
    {2020, "Moves the caret to the start of the next word"},
    {2021, "Selects to the start of the next word"},
    {2022, "Selects the word at the caret, or adds the next occurrence of the selection"},
    // Search
    {3001, "Searches the active file for a regular expression"},
    {3002, "Finds the next match of the pattern"},
    {3003, "Finds the previous match of the pattern"},
    {3004, "Replaces matches of a regular expression"},
    {3005, "Replaces the next match of the pattern"},
    {3006, "Marks the caret position"},
    {3007, "Returns to the marked position"},
    {3008, "Moves the caret to a line by number"},
    {3009, "Finds the bracket that matches the one at the caret"},
    {3010, "Searches files for a regular expression and lists the matches"},
    // Settings
    {4000, "Switches between insert and overtype mode"},
    {4001, "Starts new lines with the indentation of the line before"},
    {4002, "Indents new lines after an opening brace, parenthesis or colon"},
    {4003, "Protects the active file from changes or allows them again"},
    {4004, "Marks the active file as unmodified"},
    {4005, "Shows or hides the horizontal scroll bar"},
    {4006, "Shows or hides the vertical scroll bar"},
    {4007, "Changes the font of the active window"},
    {4008, "Changes the settings of the whole program"},
    // Project
    {5000, "Selects the project directory"},
    {5001, "Changes the target and the compiler options of the project"},
    {5002, "Compiles the active file"},
    {5004, "Links the project"},
    {5005, "Builds the project with the make program"},
    {5006, "Builds a named target with the make program"},
    {5007, "Runs the project's program in the debugger"},
    {5008, "Runs the project's program with its test arguments"},
    {5009, "Shows the output of the last project command"},
    // Tools
    {6000, "Compares two files line by line"},
    {6001, "Lists the strings found in binary files"},
    {6002, "Displays system metrics"},
    {6003, "Starts the dialog editor"},
    {6004, "Starts the bitmap/icon editor"},
    {6005, "Starts the calculator"},
    {6006, "Runs the specified application"},
    {6007, "Toggles record mode"},
    {6008, "Executes a named macro"},
    // Window
    {7000, "Arranges the windows side by side"},
    {7001, "Arranges the windows one above the other"},
    {7002, "Arranges the windows so that they overlap"},
    {7003, "Arranges the icons of minimized windows"},
    {7004, "Closes every document window"},
    {7005, "Displays the window selector list box"},
    // Help
    {8001, "Lists the help topics"},
    {8002, "Searches the help for a topic by keyword"},
    {8003, "Shows help on the active window"},
    {8004, "Shows system help on the word at the caret"},
    {8005, "Shows environment help on the word at the caret"},
    {8006, "Shows the size and line count of the active file"},
    {8007, "Shows the version of Tarnel and the memory available"},
    {8008, "Opens the included file or shows help on the word at the caret"},
    // System menu commands
    {0xF000, "Changes the size of the window"},
    {0xF010, "Changes the position of the window"},
    {0xF020, "Reduces the window to an icon"},
    {0xF030, "Enlarges the window to its full size"},
    {0xF040, "Switches to the next window"},
    {0xF050, "Switches to the previous window"},
    {0xF060, "Closes the window"},
    {0xF120, "Restores the window to its normal size"},
    {0xF130, "Opens the list of running programs"},
};

} // namespace

std::span<const StringEntry> CommandStrings() {
    return kCommandStrings;
}

} // namespace tn
