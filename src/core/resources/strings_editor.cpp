// Texts of the editor: save prompts and the causes of file errors.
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
};

} // namespace

std::span<const StringEntry> EditorStrings() {
    return kEditorStrings;
}

} // namespace tn
