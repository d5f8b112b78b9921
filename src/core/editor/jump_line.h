// The file positions that log lines name, and their reading: ParseJumpLine turns a result or
// compiler line into the JumpRequest that a log window posts to the frame.
#pragma once

#include <cstddef>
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

// Reads the position that `line` (without its line break) names, into `request`. Returns the
// length of the recognised part, from the line start to the colon or closing parenthesis that
// ends the position, or 0 when the line names none. Forms, tried in this order:
// - "name:line:column:" and "name:line:" (GCC and Clang) followed by a blank or the line end,
//   the name starting the line after leading blanks and holding no blank;
// - "name(line)", "name(line,column)" (any non-digits between the two) and "name(0x...)", an
//   address; the name is the word before the first "(".
// A line of 0 is no position. Numbers too large for their field are held at its largest value.
std::size_t ParseJumpLine(std::string_view line, JumpRequest& request);

} // namespace tn
