// Command-line splitting on random lines: the words of any line, each quoted and joined again,
// split back into the same words, and a word taken from the text stays one argument whatever
// it holds; "%s" templates put the word in whole.
#include "core/editor/command_words.h"
#include "support/fuzz_support.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using tn::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> words = tn::SplitCommandLine(line);
    std::string joined;
    for (const std::string& word : words) {
        if (!joined.empty())
            joined += ' ';
        joined += tn::QuoteArgument(word);
    }
    Check(tn::SplitCommandLine(joined) == words);

    // The whole line as one word (a document name or a word under the caret).
    Check(tn::SplitCommandLine(tn::QuoteArgument(line)) == std::vector<std::string>{std::string(line)});
    const std::string once = tn::SubstituteWord("man %s", line);
    Check(once.size() == 4 + size && once.substr(4) == line);
    Check(tn::SubstituteWord("%%s", line) == "%s");
    return 0;
}
