// The extraction on random bytes with random patterns, checked against trying every offset.
#include "core/tools/extract_strings.h"
#include "plain_extract.h"
#include "support/long_operation_fakes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class Silent final : public tn::IMessageBox, public tn::IBeeper, public tn::IStatusMessages {
public:
    int ShowMessage(const std::string&, unsigned) override { return tn::IDOK; }
    void Beep(unsigned) override {}
    void ShowStatusMessage(const std::string&, int) override {}
};

} // namespace

// Byte 0: the pattern's length (up to 31); byte 1: how the data is stretched and in what chunks
// it is read (so that reads end anywhere); then the pattern and the data. Stretched data
// repeats up to some 40 KB, past the first refill.
// Every offset is tried with up to 33 KB of look-ahead, so a pattern whose matches may fail
// late costs that much per offset: over stretched data such a pattern (one with a loop) is
// replaced by the default one, which consumes what it matches.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    std::size_t patternLength = std::min<std::size_t>(data[0] % 32, size - 2);
    std::string pattern(reinterpret_cast<const char*>(data) + 2, patternLength);
    std::string file(reinterpret_cast<const char*>(data) + 2 + patternLength,
                     size - 2 - patternLength);
    if ((data[1] & 1) && !file.empty()) {
        std::size_t target = 30000 + (data[1] >> 1) * 100;
        std::string stretched;
        while (stretched.size() < target)
            stretched += file;
        file = stretched;
        if (pattern.find_first_of("*+") != std::string::npos)
            pattern = tn::kDefaultExtractPattern;
    }
    tn::CompiledRegex real, plain;
    if (tn::CompileExtractPattern(pattern, real) != tn::kRegexOk)
        return 0;
    tn::CompileExtractPattern(pattern, plain);

    tn::test::RecordingLog log;
    tn::CNoYield yield;
    Silent silent;
    tn::UserInterface ui{silent, silent, silent};
    tn::test::ChunkedSource source(file, 1 + (data[1] >> 1) % 5000);
    tn::ExtractFromFile("fuzz", source, real, log, yield, ui);
    if (log.lines != tn::test::PlainExtract("fuzz", file, plain))
        std::abort();
    return 0;
}
