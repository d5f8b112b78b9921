// The texts of file-error causes and the message that reports a file error.
#pragma once

#include "core/platform/file_exception.h"
#include "core/platform/user_interface.h"

#include <string>

namespace tn {

// The text of a cause code 0 to 16 (strings 161 to 173 of the table, then 190 and 191); "An
// unspecified error occurred" for any other code.
std::string FileErrorText(int cause);

// The cause code for an errno value.
int FileErrorCause(int errnoValue);

// The hand beep, then "Error accessing '%s'\n%s" with the name and the cause's text in a box of
// the given style; returns the button pressed.
int ReportFileError(const UserInterface& ui, const std::string& name, int cause,
                    unsigned style = MB_ICONEXCLAMATION);
int ReportFileError(const UserInterface& ui, const CFileException& error,
                    unsigned style = MB_ICONEXCLAMATION);

} // namespace tn
