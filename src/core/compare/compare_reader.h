// Reads a comparison's input as text: CR LF comes as LF, lines in pieces of at most 127 bytes.
#pragma once

#include "core/compare/compare_line.h"
#include "core/tools/byte_source.h"

#include <cstddef>
#include <memory>

namespace tn {

class CCompareReader {
public:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    CCompareReader() = default;
    void Reset(IByteSource* source);

    // Reads the next piece into `out` (room for kComparePieceLength bytes): up to and
    // including an LF, at most kComparePieceLength bytes. Returns the byte count, 0 at the end.
    std::size_t ReadPiece(char* out);

private:
    // Keeps the unread bytes and reads more after them; false when nothing more came.
    bool Fill();
    // Whether the byte after the CR at the read position is an LF, reading more if needed.
    bool LineFeedFollows();

    IByteSource* source_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};

} // namespace tn
