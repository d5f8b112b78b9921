// The file positions that log lines name, and their reading: ParseJumpLine turns a result or
// compiler line into the JumpRequest that a log window posts to the frame.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tn {

// A position in a file that a log window asks the frame to open (UM_OPENATLINE).
struct JumpRequest {
    long long lineOrAddress = 0; // 1-based line, or the address when hexadecimal
    long column = 0;             // 1-based, 0 when none was given
    bool hexadecimal = false;
    std::string fileName; // as written in the line; its case is kept
};

// Whether a name written in a log line names something that exists (relative names are the
// log's directory's).
using JumpNameExists = std::function<bool(const std::string& name)>;

// The names of files (anything but a directory) that exist, relative names taken in
// `directory` (the current directory when empty).
JumpNameExists FilesIn(std::string directory);

// Reads the position that `line` (without its line break) names, into `request`. Returns the
// length of the recognised part, from the line start to the colon or closing parenthesis that
// ends the position, or 0 when the line names none. The positions a line may hold:
// - "name:line:column:" and "name:line:" (GCC and Clang), followed by a blank or the line end;
// - "name(line)", "name(line,column)" (any non-digits between the two) and "name(0x...)", an
//   address, followed by the line end, a colon or a blank (so the "(1)" of "my file (1).c" is
//   none); blanks before the "(" do not belong to the name.
// Names may hold blanks, parentheses, colons, quotes and any other byte, so the text alone is
// often ambiguous ("my file (1).c(3): f(2)"). With `exists`, the longest name that starts the
// line (after its leading blanks) and exists wins; failing that, for the parenthesis forms, the
// longest existing one that starts after a blank. When no name exists (or without `exists`):
// a colon form whose name runs to the first colon that a digit follows and holds no blank,
// else the first parenthesis form, its name running from the line start. A line of 0 is no
// position. Numbers too large for their field are held at its largest value.
std::size_t ParseJumpLine(std::string_view line, JumpRequest& request,
                          const JumpNameExists& exists = {});

} // namespace tn
