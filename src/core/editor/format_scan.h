// The terminator convention and the control-character check of a text file, over bytes that
// come a piece at a time.
#pragma once

#include "core/editor/text_file.h"

#include <cstdint>
#include <string_view>

namespace tn {

// The first control character that is not white space, looked for in the first 256 bytes
// (of a shorter file, all but its last byte); -1 when there is none. `bytes` is the whole
// file, or at least its first 256 bytes.
int FindControlCharacter(std::string_view bytes);

// How many bytes of `bytes` are `c`.
std::uint64_t CountByte(std::string_view bytes, char c);

// The terminator convention of bytes that come a piece at a time.
class CFormatScan {
public:
    // False once the convention is settled (DOS, or invalid) and no more bytes matter.
    bool Feed(std::string_view bytes);
    FileFormat Result() const;
    std::uint64_t Breaks() const { return breaks_ + (pendingCr_ ? 1 : 0); }
    // Unix or Mac once the first line end has said so: from then on only the count of its
    // terminator and the absence of the other matter, in any order.
    bool SettledAsLoneTerminator() const {
        return !pendingCr_ && (state_ == kFormatUnix || state_ == kFormatMac);
    }

private:
    FileFormat state_ = kFormatNone;
    bool pendingCr_ = false; // the first break was a CR that ended the last piece
    std::uint64_t breaks_ = 0;
};

} // namespace tn
