// CSearchFile: a file read in text mode (CR LF as LF) in pieces of at most 255 bytes.
#include "core/search/search_file.h"

#include "core/files/file_errors.h"
#include "core/files/long_path.h"
#include "core/platform/file_exception.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {
namespace {

constexpr std::size_t kChunk = CSearchFile::kChunkBytes;
// Room for a whole piece past the chunk, and for the LF added at the end of the file.
constexpr std::size_t kSlack = 2 * CSearchFile::kPieceBytes + 2;
// Only regular files are opened, after a look at what the name is: opening a device can have
// effects of its own. Should a FIFO take the file's place in between, opening does not wait.
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

using Bytes16 = unsigned char __attribute__((vector_size(16)));
constexpr std::size_t kBlock = 128;

// Counts the LFs in the whole blocks of kBlock bytes from `text` on, up to `size`, then in the
// rest. Any line longer than a piece holds a whole block without an LF (a run of 255 bytes
// always does), so the count stops at the first such block, giving its offset in `stop`;
// otherwise `stop` is `size`.
std::int64_t CountLineFeeds(const char* text, std::size_t size, std::size_t& stop) {
    std::int64_t count = 0;
    std::size_t at = 0;
    for (; at + kBlock <= size; at += kBlock) {
        Bytes16 sum{};
        for (std::size_t i = 0; i < kBlock; i += sizeof(Bytes16)) {
            Bytes16 bytes;
            std::memcpy(&bytes, text + at + i, sizeof bytes);
            sum -= reinterpret_cast<Bytes16>(bytes == '\n'); // a match is all ones: minus -1
        }
        std::uint64_t halves[2];
        std::memcpy(halves, &sum, sizeof halves);
        std::uint64_t lanes = halves[0] + halves[1]; // each lane at most 16
        if (lanes == 0) {
            stop = at;
            return count;
        }
        count += static_cast<std::int64_t>((lanes * 0x0101010101010101ull) >> 56);
    }
    for (; at < size; ++at)
        count += text[at] == '\n';
    stop = size;
    return count;
}

} // namespace

int SearchFileCause(int errnoValue) {
    return errnoValue == ELOOP ? CFileException::linkLoop : FileErrorCause(errnoValue);
}

CSearchFile::CSearchFile() : buffer_(new char[kChunk + kSlack]) {}

CSearchFile::~CSearchFile() {
    if (fd_ >= 0)
        close(fd_);
}

// Plain descriptors rather than stdio streams: opening and closing a stream takes a lock shared
// by every thread of the process.
void CSearchFile::Open(const std::string& name, bool knownRegular) {
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
    pos_ = end_ = 0;
    heldCR_ = atEnd_ = stopped_ = false;
    sinceYield_ = 0;
    name_ = name;
    // Each file is looked up by its whole name: a descriptor kept for its directory would cost
    // two more calls whenever the directory changes, which with several readers is nearly
    // every file, and they contend for the process's descriptor table.
    struct stat info {};
    if (!knownRegular && stat(name.c_str(), &info) != 0)
        throw CFileException(SearchFileCause(errno), name);
    if (!knownRegular && !S_ISREG(info.st_mode))
        throw CFileException(CFileException::notRegularFile, name);
    do {
        fd_ = OpenLongPath(name, kOpenFlags);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        throw CFileException(SearchFileCause(errno), name);
    // A file listed as regular is looked up once; what it is now is checked on the descriptor.
    if (knownRegular && (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
        close(fd_);
        fd_ = -1;
        throw CFileException(CFileException::notRegularFile, name);
    }
    knownSize_ = static_cast<std::uint64_t>(info.st_size);
    readSoFar_ = 0;
}

void CSearchFile::Close() {
    int fd = fd_;
    fd_ = -1;
    if (fd < 0 || close(fd) != 0)
        throw CFileException(CFileException::invalidFile, name_);
}

// Reads up to `size` bytes, as many as the file has; a read error raises the generic cause.
std::size_t CSearchFile::ReadRaw(char* into, std::size_t size) {
    std::size_t total = 0;
    while (total < size) {
        ssize_t got = read(fd_, into + total, size - total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw CFileException(CFileException::generic, name_);
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
        readSoFar_ += static_cast<std::uint64_t>(got);
        // Past the size the file had when it was opened, a read that came short was the end:
        // asking again would only return nothing.
        if (readSoFar_ >= knownSize_ && total < size)
            break;
    }
    return total;
}

// Converts the raw bytes [from, to) in place, dropping the CR of each CR LF; returns the new
// end. A CR as the very last raw byte is held back unless the file has ended.
std::size_t CSearchFile::Convert(std::size_t from, std::size_t to) {
    char* data = buffer_.get();
    std::size_t out = from;
    for (std::size_t in = from; in < to;) {
        const void* cr = std::memchr(data + in, '\r', to - in);
        std::size_t stop = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - data) : to;
        if (out != in)
            std::memmove(data + out, data + in, stop - in);
        out += stop - in;
        in = stop;
        if (in == to)
            break;
        if (in + 1 == to && !atEnd_) {
            data[out] = '\r';
            heldCR_ = true;
            break;
        }
        if (in + 1 < to && data[in + 1] == '\n') {
            ++in; // the LF is copied by the next round
            continue;
        }
        data[out++] = data[in++];
    }
    return out;
}

// Reads until a whole piece is available or the file has ended.
void CSearchFile::Fill() {
    while (!atEnd_ && end_ - pos_ <= kPieceBytes) {
        if (yield_ && (sinceYield_ += kChunk) >= kYieldBytes) {
            sinceYield_ = 0;
            if (!yield_->Yield()) {
                stopped_ = atEnd_ = true;
                pos_ = end_ = 0;
                return;
            }
        }
        std::size_t kept = end_ - pos_ + (heldCR_ ? 1 : 0);
        std::memmove(buffer_.get(), buffer_.get() + pos_, kept);
        pos_ = 0;
        end_ = kept - (heldCR_ ? 1 : 0);
        std::size_t got = ReadRaw(buffer_.get() + kept, kChunk);
        if (got < kChunk || readSoFar_ == knownSize_)
            atEnd_ = true;
        std::size_t from = end_;
        heldCR_ = false;
        end_ = Convert(from, kept + got);
    }
}

// The length of the piece at pos_, its LF included, once Fill has run (without the LF that
// NextPiece adds at the end of the file).
std::size_t CSearchFile::PieceLength() const {
    std::size_t limit = std::min(end_ - pos_, kPieceBytes);
    const void* lf = std::memchr(buffer_.get() + pos_, '\n', limit);
    return lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - (buffer_.get() + pos_)) + 1
              : limit;
}

bool CSearchFile::NextCandidatePiece(CandidateFinder find, const void* context,
                                     std::string_view& piece, std::int64_t& skipped) {
    if (fd_ < 0)
        throw CFileException(CFileException::invalidFile, name_);
    for (;;) {
        Fill();
        if (end_ == pos_)
            return false;
        std::size_t candidate = find(context, std::string_view(buffer_.get() + pos_, end_ - pos_));
        // The whole lines before the candidate's line are skipped at once when none of them is
        // longer than a piece; then pieces one by one while a whole piece is in the buffer.
        // Near its end the buffer is filled again and searched anew.
        std::size_t singly = SkipShortLines(candidate, skipped);
        while (end_ - pos_ > kPieceBytes || (atEnd_ && end_ > pos_)) {
            std::size_t length = PieceLength();
            if (candidate < length)
                return NextPiece(piece);
            pos_ += length;
            candidate -= length;
            ++skipped;
            singly = singly > length ? singly - length : 0;
            if (singly == 0)
                singly = SkipShortLines(candidate, skipped);
        }
        // Skipping may have taken the buffer up to a line end that is not the file's.
        if (end_ == pos_ && atEnd_)
            return false;
    }
}

// Skips the lines from pos_ to the last LF before `candidate` at once, up to the first line that
// may be longer than a piece; returns the offset from the new pos_ up to which lines must then
// be taken piece by piece before this may be tried again.
std::size_t CSearchFile::SkipShortLines(std::size_t& candidate, std::int64_t& skipped) {
    const char* start = buffer_.get() + pos_;
    const void* lf = memrchr(start, '\n', candidate);
    if (!lf)
        return candidate;
    std::size_t size = static_cast<std::size_t>(static_cast<const char*>(lf) - start) + 1;
    std::size_t stop = 0;
    std::int64_t count = CountLineFeeds(start, size, stop);
    std::size_t skip = size;
    if (stop < size) { // the lines before the block without an LF are short
        const void* before = memrchr(start, '\n', stop);
        skip = before ? static_cast<std::size_t>(static_cast<const char*>(before) - start) + 1 : 0;
    }
    pos_ += skip;
    candidate -= skip;
    skipped += count;
    return stop < size ? stop + kBlock - skip : 0;
}

bool CSearchFile::NextPiece(std::string_view& piece) {
    if (fd_ < 0)
        throw CFileException(CFileException::invalidFile, name_);
    Fill();
    std::size_t available = end_ - pos_;
    if (available == 0)
        return false;
    char* start = buffer_.get() + pos_;
    std::size_t limit = std::min(available, kPieceBytes);
    const void* lf = std::memchr(start, '\n', limit);
    std::size_t length =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) + 1 : limit;
    pos_ += length;
    if (!lf && length < kPieceBytes) { // the end of a file without a final LF
        start[length] = '\n';
        ++length;
    }
    piece = std::string_view(start, length);
    return true;
}

std::size_t CSearchFile::ReadPiece(char* buffer, std::size_t size) {
    std::string_view piece;
    if (size == 0 || !NextPiece(piece))
        return 0;
    std::size_t count = std::min(piece.size(), size);
    std::memcpy(buffer, piece.data(), count);
    return count;
}

} // namespace tn
