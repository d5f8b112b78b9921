// MapWildcards: the name a file takes when it is copied or renamed to a wildcard pattern.
#pragma once

#include <string>
#include <string_view>

namespace tn {

// The pattern's directory part (up to its last "/"), then the pattern's name read against the
// source's name part: "*" takes the source's characters up to its next "." (and skips the
// pattern to its next "."), "." moves the source past its next ".", "?" takes one source
// character short of a ".", and any other character replaces one. main.c to *.bak gives
// main.bak; to new*.* gives newn.c.
std::string MapWildcards(std::string_view source, std::string_view pattern);

} // namespace tn
