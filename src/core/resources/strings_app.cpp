// Texts of the application core: titles, banner, settings, status bar and frame messages.
#include "core/resources/string_parts.h"

namespace tn {
namespace {

const StringEntry kAppStrings[] = {
    {100, "Tarnel"},
    {101, "Tarnel - the C and C++ programmer's environment"},
    {102, "Release 0.1"},
    {104, "Tab size must be greater than 1"},
    {105, "Indent size must be greater than 1"},
    {117, "Failed to create a status bar"},
    {118, "Insufficient resources to create a tool bar"},
    {127, "Out of memory on local heap"},
    // Status-bar panes: two-state pairs, and the indent list split at commas.
    {129, "Ins"},
    {130, "Ovr"},
    {131, "Edit"},
    {132, "Read"},
    {133, "Clean"},
    {134, "Modified"},
    {135, " ,Align,Indent"},
    {136, " "},
    {137, "Auto-save"},
    {138, "Caps"},
    {139, "Num"},
    // Menu help for items that have no command string of their own.
    {156, "Move, size or close window"},
    {157, "Activates this window"},
    {158, "Opens this file"},
    // Section lists of the settings store, each name ended by a bar.
    {300, "Settings|Session|Project|Key Bindings|"},
    {301, "GNU C|GNU C++|Clang C|Clang C++|Other|CMake C|CMake C++|"},
    // Texts shown through id-based calls that have no id of their own start at 500.
    {500, "\tTotal Memory:\t\t%lu KB\n\tFree Memory:\t\t%lu KB\n\tMemory Load:\t\t%lu%%"},
    {501, "Unimplemented feature"},
    {502, "Unimplemented command"},
    {503, "Operation cancelled!"},
    // Settings files that could not be written, 9700 on.
    {9700, "Error saving the settings to '%s'\n%s\n%s not saved."},
    {9701, "The file could not be read, so it was not written over"},
    {9702, "The settings, the window layout and the recent files were"},
    {9703, "The project's settings and its session were"},
    {9704, "The project file's correction was"},
    // Files an edit window cannot hold.
    {9710, "The file '%s' is %s, more than an edit window can hold (%s).\n"
           "Open it read-only in the hexadecimal view instead?"},
    {9711, "Editing the file '%s' (%s) takes about %s of memory, and %s is free.\n"
           "Open it read-only in the hexadecimal view instead?"},
};

} // namespace

std::span<const StringEntry> AppStrings() {
    return kAppStrings;
}

} // namespace tn
