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

// The terminator convention of bytes that come a piece at a time.
class CFormatScan {
public:
    // False once the convention is settled (DOS, or invalid) and no more bytes matter.
    bool Feed(std::string_view bytes);
    FileFormat Result() const;
    std::uint64_t Breaks() const { return breaks_ + (pendingCr_ ? 1 : 0); }

private:
    FileFormat state_ = kFormatNone;
    bool pendingCr_ = false; // the first break was a CR that ended the last piece
    std::uint64_t breaks_ = 0;
};

} // namespace tn
