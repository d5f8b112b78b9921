// CSearchFile: a file read in text mode (CR LF as LF) in pieces of at most 255 bytes.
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

class CSearchFile {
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

    // Asks `yield` (none: nullptr) every kYieldBytes read; a cancel ends the pieces of the
    // file as its end would, with Stopped() true. CYieldException passes on.
    void SetYield(IYieldHook* yield) { yield_ = yield; }
    bool Stopped() const { return stopped_; }

    // Reads into `buffer` until an LF or 255 bytes have been read, whichever comes first, and
    // returns the count (0 at the end). A file ending without an LF gets one. A read error
    // raises CFileException with the generic cause.
    std::size_t ReadPiece(char* buffer, std::size_t size);

    // The same piece without copying: valid until the next call. False at the end.
    bool NextPiece(std::string_view& piece);

    // Finds in `text` the offset of the first byte a piece must hold to be worth searching;
    // text.size() when there is none.
    using CandidateFinder = std::size_t (*)(const void* context, std::string_view text);

    // Skips the pieces that hold no candidate, adding their number to `skipped`, then reads the
    // next piece as NextPiece does.
    bool NextCandidatePiece(CandidateFinder find, const void* context, std::string_view& piece,
                            std::int64_t& skipped);

    // A failure raises CFileException with "Attempt to use an invalid file handle".
    void Close();

    static constexpr std::size_t kPieceBytes = 255;
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    static constexpr std::size_t kYieldBytes = 64 * kChunkBytes;

private:
    void Fill();
    std::size_t PieceLength() const;
    std::size_t SkipShortLines(std::size_t& candidate, std::int64_t& skipped);
    std::size_t ReadRaw(char* into, std::size_t size);
    std::size_t Convert(std::size_t from, std::size_t to);

    int fd_ = -1;
    std::string name_;
    std::unique_ptr<char[]> buffer_; // not zeroed: only what is read is touched
    std::size_t pos_ = 0;            // next byte to hand out
    std::size_t end_ = 0;            // end of the converted bytes
    bool heldCR_ = false; // a CR at end_ waits for the next read to know whether LF follows
    bool atEnd_ = false;
    std::uint64_t knownSize_ = 0; // the file's size when it was opened
    std::uint64_t readSoFar_ = 0;
    IYieldHook* yield_ = nullptr;
    std::size_t sinceYield_ = 0;
    bool stopped_ = false;
};

} // namespace tn
