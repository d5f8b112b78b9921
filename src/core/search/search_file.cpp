// CSearchFile: a file read in text mode (CR LF as LF) in pieces of at most 255 bytes.
#include "core/search/search_file.h"

#include "core/files/file_errors.h"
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

} // namespace

int SearchFileCause(int errnoValue) {
    return errnoValue == ELOOP ? CFileException::linkLoop : FileErrorCause(errnoValue);
}

CSearchFile::CSearchFile() : buffer_(new char[kChunk + kSlack]) {}

CSearchFile::~CSearchFile() {
    if (fd_ >= 0)
        close(fd_);
    if (directoryFd_ >= 0)
        close(directoryFd_);
}

// Files come in sorted order, so a run of them shares a directory: it is looked up once and the
// files are found relative to it. Returns the descriptor to look `name` up in, with `leaf` the
// offset of the part to look up.
int CSearchFile::FolderOf(const std::string& name, std::size_t& leaf) {
    leaf = 0;
    std::size_t slash = name.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == name.size())
        return AT_FDCWD;
    std::string_view directory(name.data(), slash);
    if (directory != directory_ || directoryFd_ < 0) {
        if (directoryFd_ >= 0)
            close(directoryFd_);
        directory_.assign(directory);
        directoryFd_ = open(directory_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (directoryFd_ < 0)
            return AT_FDCWD;
    }
    leaf = slash + 1;
    return directoryFd_;
}

// Plain descriptors rather than stdio streams: opening and closing a stream takes a lock shared
// by every thread of the process.
void CSearchFile::Open(const std::string& name) {
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
    pos_ = end_ = 0;
    heldCR_ = atEnd_ = stopped_ = false;
    sinceYield_ = 0;
    name_ = name;
    std::size_t leaf = 0;
    int folder = FolderOf(name, leaf);
    struct stat info {};
    if (fstatat(folder, name.c_str() + leaf, &info, 0) != 0)
        throw CFileException(SearchFileCause(errno), name);
    if (!S_ISREG(info.st_mode))
        throw CFileException(CFileException::notRegularFile, name);
    do {
        fd_ = openat(folder, name.c_str() + leaf, kOpenFlags);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        throw CFileException(SearchFileCause(errno), name);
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
        if (got < kChunk)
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
        // Whole pieces before the candidate are skipped while a whole piece is in the buffer;
        // near its end the buffer is filled again and searched anew.
        while (end_ - pos_ > kPieceBytes || (atEnd_ && end_ > pos_)) {
            std::size_t length = PieceLength();
            if (candidate < length)
                return NextPiece(piece);
            pos_ += length;
            candidate -= length;
            ++skipped;
        }
        if (end_ == pos_)
            return false;
    }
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
