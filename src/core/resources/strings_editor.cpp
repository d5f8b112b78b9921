// Texts of the editor and the file viewer: prompts, file statistics and file errors.
#include "core/resources/string_parts.h"

namespace tn {
namespace {

const StringEntry kEditorStrings[] = {
    {120, "Save changes to '%s'\nbefore continuing?"},
    // File-error causes; the cause table of the file errors indexes them in this order.
    {161, "An unspecified error occurred"},
    {162, "The file could not be located"},
    {163, "All or part of the path is invalid"},
    {164, "Cannot open any more files"},
    {165, "Access denied to this file"},
    {166, "Attempt to use an invalid file handle"},
    {167, "There are no more directory entries available"},
    {168, "Error setting the file pointer"},
    {169, "A disk hardware fault has occurred"},
    {170, "SHARE.EXE not loaded or shared region is locked"},
    {171, "Attempt to lock locked region"},
    {172, "The disk is full"},
    {173, "The end of file was reached"},
    // Causes of our own.
    {190, "This is not a regular file"},
    {191, "The name leads to a loop of symbolic links"},
    // Ids of the program's own, 520 on for the editor and 560 on for the file viewer.
    {520, "Error accessing '%s'\n%s"},
    {521, "Not enough memory to edit file:\n%s"},
    {522, "Non-ANSI character (0x%x) in the file:\n%s\nOpen it anyway?"},
    {523, "Invalid line terminators in the file:\n%s\nOpen it anyway?"},
    {524, "Cannot save '%s' whilst open in another window"},
    {525, "OK to create new\n'%s'"},
    {526, "Save changes to '%s'\nbefore closing?"},
    {527, "FILE: %s, %ld Bytes, %ld Lines"},
    {528, "Matching brace not found"},
    {529, "Cannot open\n'%s'"},
    {530, "Invalid executable image in file '%s'"},
    {531, "CreateProcess error %d on command:\n%s"},
    {532, "Project Command Error Log"},
    {560, "FILE: %s, Size: %ld Bytes"},
};

} // namespace

std::span<const StringEntry> EditorStrings() {
    return kEditorStrings;
}

} // namespace tn
