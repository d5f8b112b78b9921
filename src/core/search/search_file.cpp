// CSearchFile: a file read in text mode (CR LF as LF) line by line.
#include "core/search/search_file.h"

#include "core/files/file_errors.h"
#include "core/files/long_path.h"
#include "core/platform/file_exception.h"
#include "core/search/wide_vectors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {
namespace {

constexpr std::size_t kChunk = CSearchFile::kChunkBytes;
constexpr std::size_t kWhole = CSearchFile::kWholeLineBytes;
constexpr std::size_t kStep = CSearchFile::kPartStep;
// Room for the byte after the read data that Convert may look at.
constexpr std::size_t kSlack = 2;
// A buffer grown for a long line is given back when the next file is opened.
constexpr std::size_t kKeptCapacity = 4 * kChunk;
// Only regular files are opened, after a look at what the name is: opening a device can have
// effects of its own. Should a FIFO take the file's place in between, opening does not wait.
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

using Bytes16 = unsigned char __attribute__((vector_size(16)));
constexpr std::size_t kBlock = 128;

#if defined(TN_WIDE_VECTORS)
// The LFs of `text` from `at` on, thirty-two bytes at a time while they last; `at` is left
// where it stopped.
__attribute__((target("avx2"))) std::int64_t CountLineFeedsWide(const char* text,
                                                                 std::size_t size,
                                                                 std::size_t& at) {
    const __m256i lf = _mm256_set1_epi8('\n');
    const __m256i zero = _mm256_setzero_si256();
    __m256i total = zero; // four 64-bit sums
    while (at + 32 <= size) {
        // Byte-wide counters, each at most 255 before they are added up.
        std::size_t blocks = std::min<std::size_t>((size - at) / 32, 255);
        __m256i counts = zero;
        for (; blocks > 0; --blocks, at += 32) {
            __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + at));
            counts = _mm256_sub_epi8(counts, _mm256_cmpeq_epi8(bytes, lf));
        }
        total = _mm256_add_epi64(total, _mm256_sad_epu8(counts, zero));
    }
    std::uint64_t sums[4];
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums), total);
    return static_cast<std::int64_t>(sums[0] + sums[1] + sums[2] + sums[3]);
}

#endif

std::size_t EveryLine(const void*, std::string_view) {
    return 0;
}

} // namespace

// The LFs in `text`: with AVX2 thirty-two bytes at a time, else whole blocks of kBlock bytes
// sixteen bytes at a time.
std::int64_t CountLineFeeds(const char* text, std::size_t size) {
    std::int64_t count = 0;
    std::size_t at = 0;
#if defined(TN_WIDE_VECTORS)
    if (HasWideVectors())
        count = CountLineFeedsWide(text, size, at);
#endif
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
        count += static_cast<std::int64_t>((lanes * 0x0101010101010101ull) >> 56);
    }
    for (; at < size; ++at)
        count += text[at] == '\n';
    return count;
}

void UseOwnDescriptorTable() {
#if defined(CLOSE_RANGE_UNSHARE)
    // One call unshares the table and closes every descriptor in the new copy; should it fail
    // (an older kernel), the thread goes on with the shared table.
    (void)close_range(0, ~0U, CLOSE_RANGE_UNSHARE);
#endif
}

int SearchFileCause(int errnoValue) {
    return errnoValue == ELOOP ? CFileException::linkLoop : FileErrorCause(errnoValue);
}

void CSearchFile::FreeAligned::operator()(char* bytes) const {
    ::operator delete[](bytes, std::align_val_t{kReadAlign});
}

CSearchFile::AlignedBytes CSearchFile::Allocate(std::size_t capacity) {
    return AlignedBytes(
        static_cast<char*>(::operator new[](capacity, std::align_val_t{kReadAlign})));
}

CSearchFile::CSearchFile() : buffer_(Allocate(kChunk + kSlack)), capacity_(kChunk + kSlack) {}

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
    heldCR_ = atEnd_ = stopped_ = lineOpen_ = uncounted_ = false;
    if (capacity_ > kKeptCapacity) {
        buffer_ = Allocate(kChunk + kSlack);
        capacity_ = kChunk + kSlack;
    }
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

// Reads one more block after the data, keeping the bytes from pos_ on (and the one before it
// while a line is open), placed so that they end where the read begins, at a multiple of
// kReadAlign. The block grows with the line being read, so that a long line is scanned again
// only a few times as it comes in.
void CSearchFile::ReadMore() {
    std::size_t wanted = std::clamp(end_ - pos_, kChunk, kWhole / 2);
    if (yield_ && (sinceYield_ += wanted) >= kYieldBytes) {
        sinceYield_ = 0;
        if (!yield_->Yield()) {
            stopped_ = atEnd_ = true;
            pos_ = end_ = 0;
            lineOpen_ = false;
            return;
        }
    }
    std::size_t from = pos_ - (lineOpen_ ? 1 : 0);
    std::size_t kept = end_ - from + (heldCR_ ? 1 : 0);
    std::size_t lead = (kReadAlign - kept % kReadAlign) % kReadAlign;
    if (lead + kept + wanted + kSlack > capacity_) {
        std::size_t capacity = std::max(lead + kept + wanted + kSlack, 2 * capacity_);
        AlignedBytes grown = Allocate(capacity);
        std::memcpy(grown.get() + lead, buffer_.get() + from, kept);
        buffer_ = std::move(grown);
        capacity_ = capacity;
    } else if (from != lead) {
        std::memmove(buffer_.get() + lead, buffer_.get() + from, kept);
    }
    pos_ = pos_ - from + lead;
    end_ = lead + kept - (heldCR_ ? 1 : 0);
    std::size_t got = ReadRaw(buffer_.get() + lead + kept, wanted);
    if (got < wanted || readSoFar_ == knownSize_)
        atEnd_ = true;
    heldCR_ = false;
    end_ = Convert(end_, lead + kept + got);
}

// Moves past the lines that end before `candidate` (an offset from pos_), which are counted
// only when CountSkipped needs them: most files hold no candidate at all, and the lines of their
// last read are then never counted.
void CSearchFile::SkipLinesBefore(std::size_t& candidate, std::int64_t& skipped) {
    const char* start = buffer_.get() + pos_;
    const void* lf = memrchr(start, '\n', std::min(candidate, end_ - pos_));
    if (!lf)
        return;
    std::size_t size = static_cast<std::size_t>(static_cast<const char*>(lf) - start) + 1;
    if (!uncounted_) {
        uncounted_ = true;
        uncountedFrom_ = pos_;
    }
    // The first LF ends a line that an open line has counted already.
    skipped -= lineOpen_ ? 1 : 0;
    lineOpen_ = false;
    pos_ += size;
    candidate -= size;
}

// Adds the lines skipped since the last count: before a part is given, and before the bytes
// they are counted in are moved or dropped.
void CSearchFile::CountSkipped(std::int64_t& skipped) {
    if (!uncounted_)
        return;
    skipped += CountLineFeeds(buffer_.get() + uncountedFrom_, pos_ - uncountedFrom_);
    uncounted_ = false;
}

// The line at pos_ goes on past what is handed out or skipped of it: it is counted now.
void CSearchFile::OpenLine(std::int64_t& skipped) {
    if (lineOpen_)
        return;
    ++skipped;
    head_.assign(buffer_.get() + pos_, std::min(end_ - pos_, kHeadBytes));
    lineOpen_ = true;
}

bool CSearchFile::NextCandidatePart(CandidateFinder find, const void* context, LinePart& part,
                                    std::int64_t& skipped) {
    if (fd_ < 0)
        throw CFileException(CFileException::invalidFile, name_);
    for (;;) {
        if (!atEnd_ && end_ - pos_ < kChunk)
            ReadMore(); // nothing skipped waits to be counted here
        if (end_ == pos_) {
            if (atEnd_)
                return false;
            continue;
        }
        std::size_t candidate = find(context, std::string_view(buffer_.get() + pos_, end_ - pos_));
        SkipLinesBefore(candidate, skipped);
        if (candidate < end_ - pos_)
            return TakeLine(candidate, part, skipped);
        // What is left is the start of a line without a candidate so far.
        if (atEnd_) {
            pos_ = end_;
            lineOpen_ = false;
            return false;
        }
        // Of a line too long to be searched whole, only what a match that is found in parts
        // could still need is kept.
        CountSkipped(skipped);
        if (end_ - pos_ >= kWhole) {
            OpenLine(skipped);
            pos_ = end_ - CSearchFile::kLineOverlap;
        }
        ReadMore();
    }
}

// Gives the line at pos_, which holds `candidate`, whole when it is at most kWholeLineBytes
// long; else the part of it from pos_ that holds the candidate, the parts before it skipped.
bool CSearchFile::TakeLine(std::size_t candidate, LinePart& part, std::int64_t& skipped) {
    CountSkipped(skipped);
    std::size_t scanned = candidate; // no LF stands before it
    for (;;) {
        std::size_t available = end_ - pos_;
        std::size_t limit = std::min(available, kWhole);
        const char* start = buffer_.get() + pos_;
        const void* lf =
            scanned < limit ? std::memchr(start + scanned, '\n', limit - scanned) : nullptr;
        std::size_t lead = lineOpen_ ? 1 : 0;
        if (lf || (atEnd_ && available <= kWhole)) {
            std::size_t length =
                lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : available;
            part.text = std::string_view(start - lead, length + lead);
            part.from = lead;
            part.starts = length;
            part.candidate = candidate + lead;
            part.head = lineOpen_ ? std::string_view(head_)
                                  : part.text.substr(0, std::min(length, kHeadBytes));
            part.newLine = !lineOpen_;
            part.lineEnd = true;
            pos_ += length + (lf ? 1 : 0);
            lineOpen_ = false;
            return true;
        }
        if (available >= kWhole) {
            bool newLine = !lineOpen_;
            OpenLine(skipped);
            if (candidate >= kWhole) { // no match found in parts ends before the candidate
                pos_ += kStep;
                candidate -= kStep;
                scanned = limit - kStep;
                continue;
            }
            if (newLine)
                --skipped; // counted by the caller, as a part that begins a line
            part.text = std::string_view(start - lead, kWhole + lead);
            part.from = lead;
            part.starts = kStep;
            part.candidate = candidate + lead;
            part.head = head_;
            part.newLine = newLine;
            part.lineEnd = false;
            pos_ += kStep;
            return true;
        }
        scanned = limit;
        ReadMore();
        if (stopped_)
            return false;
    }
}

bool CSearchFile::NextPart(LinePart& part) {
    std::int64_t skipped = 0;
    return NextCandidatePart(EveryLine, nullptr, part, skipped);
}

} // namespace tn
