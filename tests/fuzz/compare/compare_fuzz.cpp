// The comparison of two random inputs, checked against the plain model of its procedure.
#include "core/compare/file_compare.h"
#include "reference_compare.h"
#include "support/long_operation_fakes.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// The first three bytes choose the split, the memory limit and the read chunk (so that reads
// end anywhere); the rest is the two inputs. Bytes of 0xFE become LF so that inputs have lines
// more often.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    std::string rest(reinterpret_cast<const char*>(data) + 3, size - 3);
    for (char& c : rest)
        if (static_cast<unsigned char>(c) == 0xFE)
            c = '\n';
    std::size_t split = rest.empty() ? 0 : data[0] * rest.size() / 255;
    std::string_view first(rest.data(), split);
    std::string_view second(rest.data() + split, rest.size() - split);
    tn::CompareLimits limits;
    if (data[1] < 128)
        limits.maxWindowLines = 1 + data[1] % 64;
    std::size_t chunk = 1 + data[2] % 16;

    tn::test::RecordingLog log;
    tn::CNoYield yield;
    tn::test::ChunkedSource a(first, chunk), b(second, chunk);
    tn::CFileCompare(log, yield, limits).Run(a, b);
    tn::test::ReferenceCompare model(limits.maxWindowLines);
    if (log.lines != model.Run(first, second))
        std::abort();
    return 0;
}
