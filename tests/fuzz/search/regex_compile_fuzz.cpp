// Pattern compilation and the first-byte map on random patterns: results in range, code
// within its limits.
#include "core/search/compiled_regex.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Byte 0: case folding and the starting code block; the rest is the pattern.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    tn::CompiledRegex re;
    re.caseFold = data[0] & 1;
    if (data[0] & 2) {
        re.capacity = 0;
        re.code.clear();
    }
    std::string_view pattern(reinterpret_cast<const char*>(data + 1), size - 1);
    int result = tn::CompileRegex(pattern, re);
    if (result < tn::kRegexOk || result > tn::kRegexUnmatchedClose)
        std::abort();
    if (re.capacity > tn::kMaxRegexCode || re.used > re.capacity ||
        re.code.size() != static_cast<std::size_t>(re.capacity))
        std::abort();
    if (result != tn::kRegexOk)
        return 0;
    tn::BuildFirstByteMap(re);
    if (re.firstByteMapValid != 1 || re.emptyMatch > 2)
        std::abort();
    // Compiling again into the same record gives the same code.
    tn::CompiledRegex again;
    again.caseFold = re.caseFold;
    if (tn::CompileRegex(pattern, again) != tn::kRegexOk || again.used != re.used ||
        !std::equal(re.code.begin(), re.code.begin() + re.used, again.code.begin()))
        std::abort();
    return 0;
}
