// The scan of files for matching byte runs through one buffer with a carried look-ahead.
#include "core/tools/extract_strings.h"

#include "core/files/file_dir.h"
#include "core/files/file_errors.h"
#include "core/files/file_list_text.h"
#include "core/files/file_utils.h"
#include "core/platform/file_exception.h"
#include "core/resources/string_ids.h"
#include "core/tools/byte_run_pattern.h"
#include "core/tools/input_file.h"

#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>

namespace tn {

namespace {

// Reads until `size` bytes came or the input ended; the count read.
std::size_t ReadFully(IByteSource& file, char* buffer, std::size_t size) {
    std::size_t total = 0;
    while (total < size) {
        std::size_t count = file.Read(buffer + total, size - total);
        if (count == 0)
            break;
        total += count;
    }
    return total;
}

class CExtractScan {
public:
    CExtractScan(const std::string& shownName, IByteSource& file, CompiledRegex& pattern,
                 ILogSink& log, IYieldHook& yield, char* buffer)
        : name_(shownName), file_(file), pattern_(pattern), log_(log), yield_(yield),
          buffer_(buffer),
          // Without an empty match everywhere, a match can only begin at a byte of the map.
          skipByMap_(pattern.firstByteMapValid && pattern.emptyMatch != 1),
          // A pattern that may backtrack and whose matches all hold a byte: no match begins
          // where that byte does not follow within the available data.
          skipByRequired_(pattern.firstByteMapValid && pattern.hints.hasRequired &&
                          pattern.hints.branches),
          run_(FindByteRunPattern(pattern)) {
        // A run longer than the look-ahead might need data a refill has not brought yet.
        if (run_ && run_->least > kExtractCarry)
            run_.reset();
    }

    void Run();
    // Where the pattern ran out of backtracking space, when it did.
    std::optional<std::uint64_t> GaveUpAt() const { return gaveUpAt_; }

private:
    void ScanRuns();
    void Advance(std::size_t count) {
        position_ += count;
        offset_ += count;
        available_ -= count;
    }
    void SkipImpossibleStarts();
    void SkipToRequiredByte();
    void WriteMatch(std::size_t length);
    void Refill();

    const std::string& name_;
    IByteSource& file_;
    CompiledRegex& pattern_;
    ILogSink& log_;
    IYieldHook& yield_;
    char* buffer_;
    bool skipByMap_;
    bool skipByRequired_;
    std::optional<ByteRunPattern> run_;
    std::size_t position_ = 0;  // in the buffer
    std::size_t available_ = 0; // bytes from the position to the end of the data
    std::uint64_t offset_ = 0;  // the file offset of the position
    bool ended_ = false;
    std::string line_;
    std::optional<std::uint64_t> gaveUpAt_;
    // The backtracks left to the attempts of the block read last: all its positions share one
    // budget, so that a pattern that backtracks hard everywhere gives up within a block.
    std::int64_t budget_ = pattern_.searchBacktracks;
};

void CExtractScan::Run() {
    yield_.Yield();
    available_ = ReadFully(file_, buffer_, kExtractBufferSize);
    ended_ = available_ < kExtractBufferSize;
    if (run_) {
        ScanRuns();
        return;
    }
    while (available_ > 0) {
        if (skipByMap_)
            SkipImpossibleStarts();
        if (skipByRequired_)
            SkipToRequiredByte();
        if (available_ == 0)
            break;
        std::int64_t length = 0;
        if (!skipByMap_ || pattern_.firstByteMap[static_cast<unsigned char>(buffer_[position_])])
            length = MatchRegexAt(pattern_, buffer_ + position_,
                                  static_cast<std::int64_t>(available_), 0, nullptr, &budget_);
        if (length == -2) {
            gaveUpAt_ = offset_;
            return;
        }
        if (length > 0) {
            WriteMatch(static_cast<std::size_t>(length));
        } else {
            ++position_;
            ++offset_;
            --available_;
        }
        if (!ended_ && available_ <= kExtractCarry)
            Refill();
    }
}

// The scan of a pattern that is a run of one class of bytes: at each offset the match is the
// run that follows, within the available data, when it is long enough; the offsets inside a
// run too short fail alike. A match is only measured with the data of the refill due by then,
// as trying each offset would see it.
void CExtractScan::ScanRuns() {
    const ByteRunPattern& run = *run_;
    while (available_ > 0) {
        const auto* text = reinterpret_cast<const unsigned char*>(buffer_ + position_);
        std::size_t limit = ended_ ? available_ : available_ - kExtractCarry;
        std::size_t skipped = 0;
        while (skipped < limit && !run.member[text[skipped]])
            ++skipped;
        Advance(skipped);
        if (skipped < limit) {
            text += skipped;
            std::size_t length = 1;
            while (length < available_ && run.member[text[length]])
                ++length;
            if (length >= run.least)
                WriteMatch(run.repeated ? length : run.count);
            else
                Advance(length);
        }
        if (!ended_ && available_ <= kExtractCarry)
            Refill();
    }
}

// Moves over bytes where no match can begin, as trying each one would, but stops where the
// next refill is due.
void CExtractScan::SkipImpossibleStarts() {
    std::size_t limit = ended_ ? available_ : available_ - kExtractCarry;
    std::size_t skipped = 0;
    const unsigned char* text = reinterpret_cast<const unsigned char*>(buffer_ + position_);
    while (skipped < limit && !pattern_.firstByteMap[text[skipped]])
        ++skipped;
    position_ += skipped;
    offset_ += skipped;
    available_ -= skipped;
    if (!ended_ && available_ <= kExtractCarry)
        Refill();
}

// Moves over the offsets before which no required byte stands in the data, as trying each
// one would (an attempt sees only the available bytes), but stops where the next refill is
// due, after which more data may hold one.
void CExtractScan::SkipToRequiredByte() {
    const RegexSearchHints& hints = pattern_.hints;
    const char* data = buffer_ + position_;
    const void* a = std::memchr(data, hints.requiredA, available_);
    const void* b = hints.requiredA == hints.requiredB
                        ? nullptr
                        : std::memchr(data, hints.requiredB, available_);
    if (a || b)
        return;
    std::size_t skipped = ended_ ? available_ : available_ - kExtractCarry;
    position_ += skipped;
    offset_ += skipped;
    available_ -= skipped;
    if (!ended_ && available_ <= kExtractCarry)
        Refill();
}

void CExtractScan::WriteMatch(std::size_t length) {
    yield_.Yield();
    while (length > 0) {
        std::size_t piece = std::min(length, kExtractPieceLength);
        FormatExtractLine(line_, name_, offset_, std::string_view(buffer_ + position_, piece));
        log_.AppendLine(line_);
        position_ += piece;
        offset_ += piece;
        available_ -= piece;
        length -= piece;
    }
}

void CExtractScan::Refill() {
    yield_.Yield();
    // The data ends at the buffer's end here, so the position is within the last carry.
    std::memmove(buffer_, buffer_ + kExtractBlock, kExtractCarry);
    position_ -= kExtractBlock;
    std::size_t count = ReadFully(file_, buffer_ + kExtractCarry, kExtractBlock);
    ended_ = count < kExtractBlock;
    available_ += count;
    budget_ = pattern_.searchBacktracks;
}

} // namespace

int CompileExtractPattern(std::string_view pattern, CompiledRegex& compiled) {
    return CompileSearchPattern(pattern, true, false, compiled);
}

void FormatExtractLine(std::string& line, std::string_view shownName, std::uint64_t offset,
                       std::string_view piece) {
    static constexpr char kDigits[] = "0123456789abcdef";
    char hex[16];
    int digits = 0;
    do {
        hex[15 - digits++] = kDigits[offset & 15];
        offset >>= 4;
    } while (offset != 0);
    line.assign(shownName);
    line += "(0x";
    line.append(static_cast<std::size_t>(digits < 4 ? 4 - digits : 0), '0');
    line.append(hex + 16 - digits, static_cast<std::size_t>(digits));
    line += "): ";
    line += piece;
}

bool ExtractFromFile(const std::string& shownName, IByteSource& file, CompiledRegex& pattern,
                     ILogSink& log, IYieldHook& yield, const UserInterface& ui, bool* gaveUp) {
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kExtractBufferSize]);
    if (!buffer) {
        OutOfMemoryAlert(ui);
        return false;
    }
    if (!pattern.firstByteMapValid)
        BuildFirstByteMap(pattern);
    CExtractScan scan(shownName, file, pattern, log, yield, buffer.get());
    scan.Run();
    if (std::optional<std::uint64_t> offset = scan.GaveUpAt()) {
        MessageBoxFormat(ui, MB_ICONSTOP, str::kExtractGaveUpAtOffset, shownName.c_str(),
                         static_cast<unsigned long long>(*offset));
        if (gaveUp)
            *gaveUp = true;
    }
    return true;
}

namespace {

// Scans the files of the list that `expand` makes.
ExtractSummary ScanFiles(const std::function<void(CFileDir&)>& expand, const std::string& directory,
                         CompiledRegex& pattern, ILogSink& log, IYieldHook& yield,
                         const UserInterface& ui) {
    ExtractSummary summary;
    try {
        CFileDir files(ui);
        expand(files);
        while (std::optional<std::string> name = files.GetNext()) {
            yield.Reading(*name);
            CInputFile file;
            int cause = CFileException::none;
            if (!file.Open(*name, &cause)) {
                ReportFileError(ui, *name, cause);
                ++summary.failures;
                continue;
            }
            try {
                bool gaveUp = false;
                if (!ExtractFromFile(GetRelativeName(directory, *name), file, pattern, log, yield,
                                     ui, &gaveUp)) {
                    summary.outOfMemory = true;
                    break;
                }
                if (gaveUp)
                    ++summary.gaveUp;
            } catch (const CFileException& error) {
                ReportFileError(ui, *name, error.cause);
                ++summary.failures;
                break;
            }
            ++summary.filesScanned;
        }
    } catch (const CYieldException&) {
        ReportCancelled(ui, kDefaultBeep);
        summary.cancelled = true;
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(ui);
        summary.outOfMemory = true;
    }
    return summary;
}

} // namespace

ExtractSummary ExtractStrings(const std::string& binaryFiles, const std::string& directory,
                              CompiledRegex& pattern, ILogSink& log, IYieldHook& yield,
                              const UserInterface& ui) {
    // A name holding a blank stands in double quotes, as Browse writes it.
    return ScanFiles([&](CFileDir& files) { files.ExpandWords(SplitFileList(binaryFiles)); },
                     directory, pattern, log, yield, ui);
}

ExtractSummary ExtractStrings(const std::vector<std::string>& names, const std::string& directory,
                              CompiledRegex& pattern, ILogSink& log, IYieldHook& yield,
                              const UserInterface& ui) {
    return ScanFiles([&](CFileDir& files) { files.ExpandWords(names); }, directory, pattern, log,
                     yield, ui);
}

} // namespace tn
