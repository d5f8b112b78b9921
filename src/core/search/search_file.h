// CSearchFile: a file read in text mode (CR LF as LF) line by line.
#pragma once

#include "core/platform/yield.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tn {

// The cause of a failure to open or read a file of a search: that of FileErrorCause, except
// that a loop of symbolic links is one.
int SearchFileCause(int errnoValue);

// Gives the calling thread a table of descriptors of its own, empty, where the system allows
// it: the files a search thread opens and closes then never wait for the table the other
// threads share (each open and close locks it). No copy of the process's descriptors is kept,
// so that closing one elsewhere (the end of a pipe, say) still closes it. Only for a thread
// that uses no descriptor it did not open itself.
void UseOwnDescriptorTable();

// The line feeds in text[0, size).
std::int64_t CountLineFeeds(const char* text, std::size_t size);

// A line as the search reads it, or one part of a line longer than CSearchFile::kWholeLineBytes.
struct LinePart {
    std::string_view text;  // without the line's LF
    std::size_t from = 0;   // matches begin at `from` or later (1 when a byte of the line precedes)
    std::size_t starts = 0; // and before from + starts (in a last part: up to the text's end)
    std::size_t candidate = 0; // the finder's candidate, as an offset in `text`
    std::string_view head;     // the line's first bytes, at most kHeadBytes, for showing
    bool newLine = true;       // the part begins a line
    bool lineEnd = true;       // the part ends where its line does
};

class CSearchFile {
    struct FreeAligned {
        void operator()(char* bytes) const;
    };
    using AlignedBytes = std::unique_ptr<char[], FreeAligned>;

public:
    CSearchFile();
    ~CSearchFile();
    CSearchFile(const CSearchFile&) = delete;
    CSearchFile& operator=(const CSearchFile&) = delete;

    // Opens `name` for reading; a failure raises CFileException with its cause, anything but a
    // regular file (a directory, FIFO or device) being notRegularFile, refused before it is
    // opened, unless `knownRegular` (its folder's listing said so), when it is opened first and
    // then checked. A file left open is closed first, without reporting.
    void Open(const std::string& name, bool knownRegular = false);

    // Asks `yield` (none: nullptr) every kYieldBytes read; a cancel ends the lines of the
    // file as its end would, with Stopped() true. CYieldException passes on.
    void SetYield(IYieldHook* yield) { yield_ = yield; }
    bool Stopped() const { return stopped_; }

    // Finds in `text` the offset of the first byte a line must reach to be worth searching:
    // a part of the text that ends before it cannot match; text.size() when there is none.
    using CandidateFinder = std::size_t (*)(const void* context, std::string_view text);

    // Skips the lines that end before the next candidate, adding their number to `skipped`,
    // and gives the line that holds it (or, of a line longer than kWholeLineBytes, the part
    // that holds it); valid until the next call. False at the end of the file, when the lines
    // skipped after the last part given may be left out of `skipped`.
    bool NextCandidatePart(CandidateFinder find, const void* context, LinePart& part,
                           std::int64_t& skipped);

    // Every line (or part) in turn, as NextCandidatePart gives them when each line is a
    // candidate.
    bool NextPart(LinePart& part);

    // A failure raises CFileException with "Attempt to use an invalid file handle".
    void Close();

    static constexpr std::size_t kChunkBytes = 64 * 1024;
    static constexpr std::size_t kYieldBytes = 64 * kChunkBytes;
    // Lines up to this long are searched whole; a longer one in parts of this length that
    // overlap by kLineOverlap bytes, so that a match up to that long is found anywhere in it
    // while memory stays bounded whatever the line's length.
    static constexpr std::size_t kWholeLineBytes = 16 << 20;
    static constexpr std::size_t kLineOverlap = 1 << 20;
    static constexpr std::size_t kPartStep = kWholeLineBytes - kLineOverlap;
    // The most of a line's bytes a match line shows.
    static constexpr std::size_t kHeadBytes = 4096;
    // The kernel copies a file's bytes into memory at a cache line's boundary far faster than
    // elsewhere (in about a third less time on some processors).
    static constexpr std::size_t kReadAlign = 64;

private:
    static AlignedBytes Allocate(std::size_t capacity);
    void ReadMore();
    void SkipLinesBefore(std::size_t& candidate, std::int64_t& skipped);
    void CountSkipped(std::int64_t& skipped);
    bool TakeLine(std::size_t candidate, LinePart& part, std::int64_t& skipped);
    void OpenLine(std::int64_t& skipped);
    std::size_t ReadRaw(char* into, std::size_t size);
    std::size_t Convert(std::size_t from, std::size_t to);

    int fd_ = -1;
    std::string name_;
    // Not zeroed: only what is read is touched. Aligned to kReadAlign, and each read lands at a
    // multiple of it (see ReadMore).
    AlignedBytes buffer_;
    std::size_t capacity_ = 0;
    std::size_t pos_ = 0; // next byte to hand out
    std::size_t end_ = 0; // end of the converted bytes
    // The line at pos_ began before it (a long line, given or skipped in parts): it is
    // counted already, the byte before pos_ is kept, and head_ holds its first bytes.
    bool lineOpen_ = false;
    std::string head_;
    // The LFs from uncountedFrom_ to pos_, skipped, are not counted yet (see SkipLinesBefore).
    bool uncounted_ = false;
    std::size_t uncountedFrom_ = 0;
    bool heldCR_ = false; // a CR at end_ waits for the next read to know whether LF follows
    bool atEnd_ = false;
    std::uint64_t knownSize_ = 0; // the file's size when it was opened
    std::uint64_t readSoFar_ = 0;
    IYieldHook* yield_ = nullptr;
    std::size_t sinceYield_ = 0;
    bool stopped_ = false;
};

} // namespace tn
