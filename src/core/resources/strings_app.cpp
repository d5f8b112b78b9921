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
    {301, "GNU C|GNU C++|Clang C|Clang C++|Other|"},
    // Texts shown through id-based calls that have no id of their own start at 500.
    {500, "\tTotal Memory:\t\t%lu KB\n\tFree Memory:\t\t%lu KB\n\tMemory Load:\t\t%lu%%"},
    {501, "Unimplemented feature"},
    {502, "Unimplemented command"},
    {503, "Operation cancelled!"},
};

} // namespace

std::span<const StringEntry> AppStrings() {
    return kAppStrings;
}

} // namespace tn
