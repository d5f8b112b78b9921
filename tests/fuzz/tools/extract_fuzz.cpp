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

// Byte 0: the pattern's length (up to 31); byte 1: the chunks in which the data is read (so
// that reads end anywhere) and how far it is stretched; then the pattern and the data.
// A stretched run repeats the data to between 1 KB before the size that makes the scan refill
// its buffer and 2 KB past it, so that matches meet the refill on either side. Every offset is
// tried there, twice and with up to 33 KB of look-ahead, so such a run costs a hundred plain
// ones: one input in eight is stretched, chosen by a hash of the whole input so that the
// mutants of a stretched input are mostly plain ones again (chosen by a byte, the corpus fills
// with stretched inputs and the fuzzer crawls). Over stretched data a pattern whose matches may
// fail late (one with a loop) is replaced by the default one, which consumes what it matches.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    std::size_t patternLength = std::min<std::size_t>(data[0] % 32, size - 2);
    std::string pattern(reinterpret_cast<const char*>(data) + 2, patternLength);
    std::string file(reinterpret_cast<const char*>(data) + 2 + patternLength,
                     size - 2 - patternLength);
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    if ((hash & 7) == 0 && !file.empty()) {
        std::size_t target = tn::kExtractBlock + (data[1] % 64) * 48;
        std::string stretched;
        stretched.reserve(target + file.size());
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
    tn::test::ChunkedSource source(file, 1 + data[1] * 20u);
    tn::ExtractFromFile("fuzz", source, real, log, yield, ui);
    if (log.lines != tn::test::PlainExtract("fuzz", file, plain))
        std::abort();
    return 0;
}
