// Text-mode reading of comparison input in 127-byte pieces.
#include "core/compare/compare_reader.h"

#include "support/long_operation_fakes.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

std::vector<std::string> Pieces(IByteSource& source) {
    CCompareReader reader;
    reader.Reset(&source);
    std::vector<std::string> pieces;
    char piece[kComparePieceLength];
    while (std::size_t count = reader.ReadPiece(piece))
        pieces.emplace_back(piece, count);
    return pieces;
}

TEST(CompareReader, PiecesInTextMode) {
    const std::string a127(127, 'a');
    struct Case {
        std::string input;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", {}},
        {"one\ntwo\n", {"one\n", "two\n"}},
        {"one\r\ntwo", {"one\n", "two"}},
        {"\n\r\n", {"\n", "\n"}},
        {"b\rc\r\r\n", {"b\rc\r\n"}},
        {"end\r", {"end\r"}},
        {std::string("nul\0byte\n", 9), {std::string("nul\0byte\n", 9)}},
        {std::string(126, 'a') + "\r\n", {std::string(126, 'a') + "\n"}},
        {a127 + "\n", {a127, "\n"}},
        {a127 + "\r\n", {a127, "\n"}},
        {std::string(300, 'b'),
         {std::string(127, 'b'), std::string(127, 'b'), std::string(46, 'b')}},
    };
    for (const Case& c : cases) {
        for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{1} << 20}) {
            test::ChunkedSource source(c.input, chunk);
            EXPECT_EQ(Pieces(source), c.pieces)
                << "input of " << c.input.size() << " bytes, chunk " << chunk;
        }
    }
}

TEST(CompareReader, CarriageReturnLineFeedAcrossTheBufferEnd) {
    std::string input(CCompareReader::kBufferSize - 1, 'x');
    input += "\r\nlast\n";
    CMemorySource source(input);
    std::vector<std::string> pieces = Pieces(source);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces.back(), "last\n");
    EXPECT_EQ(pieces[pieces.size() - 2].back(), '\n');
    EXPECT_EQ(pieces[pieces.size() - 2].find('\r'), std::string::npos);
}

} // namespace
} // namespace tn
