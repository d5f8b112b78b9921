// Text-mode reading of comparison input in pieces.
#include "core/compare/compare_reader.h"

#include <algorithm>
#include <cstring>

namespace tn {

void CCompareReader::Reset(IByteSource* source) {
    source_ = source;
    if (!buffer_)
        buffer_ = std::make_unique<char[]>(kBufferSize);
    position_ = end_ = 0;
    ended_ = source_ == nullptr;
}

bool CCompareReader::Fill() {
    if (ended_)
        return false;
    if (position_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + position_, end_ - position_);
        end_ -= position_;
        position_ = 0;
    }
    std::size_t count = source_->Read(buffer_.get() + end_, kBufferSize - end_);
    if (count == 0)
        ended_ = true;
    end_ += count;
    return count > 0;
}

bool CCompareReader::LineFeedFollows() {
    if (position_ + 1 >= end_)
        Fill();
    return position_ + 1 < end_ && buffer_[position_ + 1] == '\n';
}

std::size_t CCompareReader::ReadPiece(char* out) {
    std::size_t count = 0;
    while (count < kComparePieceLength) {
        if (position_ == end_ && !Fill())
            break;
        const char* start = buffer_.get() + position_;
        std::size_t take = std::min(end_ - position_, kComparePieceLength - count);
        const void* lineFeed = std::memchr(start, '\n', take);
        std::size_t limit = lineFeed ? static_cast<const char*>(lineFeed) - start + 1 : take;
        const void* carriageReturn = std::memchr(start, '\r', limit);
        if (!carriageReturn) {
            std::memcpy(out + count, start, limit);
            count += limit;
            position_ += limit;
            if (lineFeed)
                break;
            continue;
        }
        std::size_t before = static_cast<const char*>(carriageReturn) - start;
        std::memcpy(out + count, start, before);
        count += before;
        position_ += before;
        if (LineFeedFollows()) {
            out[count++] = '\n';
            position_ += 2;
            break;
        }
        out[count++] = '\r';
        position_ += 1;
    }
    return count;
}

} // namespace tn
