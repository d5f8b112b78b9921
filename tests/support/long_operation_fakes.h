// Fakes for the ends of the long operations (comparison, extraction, dumps, searches): a log
// that records its lines, a cancel hook that counts its calls, a source that hands out its
// bytes in small chunks. Header only, so that the fuzz targets can use them too.
#pragma once

#include "core/platform/log_sink.h"
#include "core/tools/byte_source.h"
#include "core/tools/yield_hook.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tn::test {

class RecordingLog final : public ILogSink {
public:
    void AppendLine(std::string_view line) override { lines.emplace_back(line); }
    // The lines joined with " / ", as the examples write them.
    std::string Joined() const {
        std::string joined;
        for (const std::string& line : lines)
            joined += (joined.empty() ? "" : " / ") + line;
        return joined;
    }
    std::vector<std::string> lines;
};

// Counts its calls and records the files read; from call `cancelAt` on (1-based) it cancels, by throwing or returning false.
class CountingYield final : public IYieldHook {
public:
    explicit CountingYield(int cancelAt = 0, bool throws = true)
        : cancelAt_(cancelAt), throws_(throws) {}
    bool Yield() override {
        ++calls;
        if (cancelAt_ > 0 && calls >= cancelAt_) {
            if (throws_)
                throw CYieldException();
            return false;
        }
        return true;
    }
    void Reading(const std::string& name) override { reading.push_back(name); }
    int calls = 0;
    std::vector<std::string> reading; // the files the operation said it reads, in order

private:
    int cancelAt_;
    bool throws_;
};

// Hands out at most `chunk` bytes per read, so that buffer boundaries fall everywhere.
class ChunkedSource final : public IByteSource {
public:
    ChunkedSource(std::string_view bytes, std::size_t chunk) : bytes_(bytes), chunk_(chunk) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        std::size_t count = std::min({size, chunk_, bytes_.size() - position_});
        std::copy_n(bytes_.data() + position_, count, buffer);
        position_ += count;
        return count;
    }

private:
    std::string_view bytes_;
    std::size_t chunk_;
    std::size_t position_ = 0;
};

} // namespace tn::test
