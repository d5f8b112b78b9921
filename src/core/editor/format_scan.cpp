// The terminator convention of a text file as loading sees it, a piece at a time.
#include "core/editor/format_scan.h"

#include <cstring>

namespace tn {

// A plain loop, which the compiler turns into vector compares.
std::uint64_t CountByte(std::string_view bytes, char c) {
    std::uint64_t count = 0;
    for (char b : bytes)
        count += b == c;
    return count;
}

namespace {

bool Holds(std::string_view bytes, char c) {
    return std::memchr(bytes.data(), c, bytes.size()) != nullptr;
}

} // namespace

int FindControlCharacter(std::string_view bytes) {
    std::size_t count = bytes.size() < 256 ? (bytes.empty() ? 0 : bytes.size() - 1) : 256;
    for (std::size_t i = 0; i < count; ++i) {
        auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 32 && (c < 9 || c > 13))
            return c;
    }
    return -1;
}

bool CFormatScan::Feed(std::string_view bytes) {
    if (bytes.empty())
        return state_ != kFormatDos && state_ != kFormatInvalid;
    if (pendingCr_) {
        pendingCr_ = false;
        if (bytes[0] == '\n') {
            state_ = kFormatDos;
            return false;
        }
        state_ = kFormatMac;
        breaks_ = 1;
    }
    if (state_ == kFormatNone) {
        auto* cr = static_cast<const char*>(std::memchr(bytes.data(), '\r', bytes.size()));
        auto* lf = static_cast<const char*>(std::memchr(bytes.data(), '\n', bytes.size()));
        if (!cr && !lf)
            return true;
        const char* first = cr && (!lf || cr < lf) ? cr : lf;
        const std::size_t at = static_cast<std::size_t>(first - bytes.data());
        if (*first == '\r') {
            if (at + 1 == bytes.size()) {
                pendingCr_ = true;
                return true;
            }
            if (bytes[at + 1] == '\n') {
                state_ = kFormatDos;
                return false;
            }
            state_ = kFormatMac;
        } else {
            state_ = kFormatUnix;
        }
        bytes.remove_prefix(at);
    }
    // A Unix text holds no CR at all, a Mac text no LF.
    const char own = state_ == kFormatUnix ? '\n' : '\r';
    const char other = state_ == kFormatUnix ? '\r' : '\n';
    if (Holds(bytes, other)) {
        state_ = kFormatInvalid;
        return false;
    }
    breaks_ += CountByte(bytes, own);
    return true;
}

FileFormat CFormatScan::Result() const {
    return pendingCr_ ? kFormatMac : state_;
}

} // namespace tn
