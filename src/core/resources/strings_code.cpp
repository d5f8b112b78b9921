// Texts of code intelligence: the commands' help texts and the client's messages.
#include "core/resources/string_parts.h"

namespace tn {
namespace {

const StringEntry kCodeStrings[] = {
    {3020, "Offers the completions clangd knows at the caret"},
    {3021, "Goes to the definition of the symbol at the caret"},
    {3022, "Goes to the declaration of the symbol at the caret"},
    {3023, "Goes back to the place the last jump left"},
    {3024, "Goes forward again to the place Back left"},
    {3025, "Lists every reference to the symbol at the caret in a log window"},
    {3026, "Opens the header of a source file, or the source of a header"},
    {3027, "Goes to a symbol of the document or of the project, chosen by name"},
    {3028, "Shows the type and comment of the symbol at the caret"},
    {3029, "Renames the symbol at the caret in every file of the project"},
    {3030, "Lists the problems clangd found in the document in a log window"},
    {3031, "Shows the parameters of the call at the caret"},
    {9850, "clangd could not be started, so there is no code intelligence.\n"
           "Install the package clangd (apt-get install clangd), or name the program in the "
           "ClangdProgram setting."},
    {9851, "clangd stopped three times within a minute; code intelligence stays off until "
           "the next start of Tarnel."},
    {9852, "clangd: %s"},
    {9853, "Not valid UTF-8: clangd does not see this document"},
    {9854, "Too large for clangd: this document is not sent"},
    {9855, "clangd found nothing there"},
    {9856, "clangd is not running"},
    {9857, "PROBLEMS %s"},
    {9858, "REFERENCES %s"},
    {9859, "Go to Symbol"},
    {9860, "&Name:"},
    {9861, "Rename Symbol"},
    {9862, "&New name:"},
    {9863, "The rename changes %d places in these files:\n\n%s\nRename?"},
    {9864, "'%s' could not be changed: it differs from what clangd read"},
    {9865, "Code &intelligence (clangd)"},
    {9866, "clangd: ready"},
    {9867, "clangd restarted"},
    {9868, "clangd is starting"},
    {9869, "%s(%d,%d): %s: %s"},
    {9870, "%s(%d,%d): %s"},
    {9871, "No problems"},
    {9872, "error"},
    {9873, "warning"},
    {9874, "information"},
    {9875, "hint"},
    {10600, "clangd: the compile flags changed; starting again with them"},
};

} // namespace

std::span<const StringEntry> CodeStrings() {
    return kCodeStrings;
}

} // namespace tn
