// Wildcards and file lists on random bytes: MatchWildcard agrees with a plain backtracking
// matcher on ASCII names, a list of names joined and split again gives the same names, and a
// copy's mapped name keeps the pattern's folder.
#include "core/files/file_list_text.h"
#include "core/files/map_wildcards.h"
#include "core/files/wildcard.h"
#include "support/fuzz_support.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using tn::fuzz::Check;

namespace {

// "*" any run, "?" one byte, all else itself; "*.*" every name.
bool PlainMatch(std::string_view pattern, std::string_view name) {
    if (pattern.empty())
        return name.empty();
    if (pattern.front() == '*')
        return PlainMatch(pattern.substr(1), name) ||
               (!name.empty() && PlainMatch(pattern, name.substr(1)));
    if (name.empty())
        return false;
    return (pattern.front() == '?' || pattern.front() == name.front()) &&
           PlainMatch(pattern.substr(1), name.substr(1));
}

bool Ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

// The input is a pattern, a NUL, and a name (or list text).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view pattern = input.substr(0, std::min<std::size_t>(split, 64));
    const std::string_view name = split == std::string_view::npos ? "" : input.substr(split + 1);

    if (Ascii(pattern) && Ascii(name) && name.size() <= 64 &&
        std::count(pattern.begin(), pattern.end(), '*') < 6) {
        const bool expected = pattern == "*.*" || PlainMatch(pattern, name);
        Check(tn::MatchWildcard(pattern, name) == expected);
    }
    Check(tn::HasWildcards(pattern) == (pattern.find_first_of("*?") != std::string_view::npos));

    // Names without a double quote (the one byte a list cannot carry) survive the list text.
    std::vector<std::string> names;
    for (const std::string& word : tn::SplitFileList(input))
        if (word.find('"') == std::string::npos && !word.empty())
            names.push_back(word);
    Check(tn::SplitFileList(tn::JoinFileList(names)) == names);

    const std::string mapped = tn::MapWildcards(name, pattern);
    const std::size_t slash = pattern.rfind('/');
    if (slash != std::string_view::npos)
        Check(mapped.compare(0, slash + 1, pattern.substr(0, slash + 1)) == 0);
    return 0;
}
