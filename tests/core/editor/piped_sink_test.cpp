// The pipe between reading and the loader: every piece in order, a failure of the inner sink
// seen by the producer, and a pipe given up without waiting for the rest.
#include "core/editor/piped_sink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <string>

namespace tn {
namespace {

class Collector final : public ITextSink {
public:
    void Begin(std::uint64_t length) override {
        if (length == failAtBegin)
            throw std::bad_alloc();
        begun = length;
    }
    void Append(std::string_view piece) override {
        if (++pieces == failAtPiece)
            throw std::bad_alloc();
        text.append(piece);
    }
    std::uint64_t begun = 0, failAtBegin = UINT64_MAX;
    std::atomic<int> pieces = 0;
    int failAtPiece = -1;
    std::string text;
};

TEST(PipedSink, EveryPieceArrivesInOrder) {
    for (std::size_t depth : {0, 1, 3}) {
        SCOPED_TRACE(depth);
        Collector inner;
        std::string expected;
        {
            CPipedSink pipe(inner, depth);
            pipe.Begin(12345);
            for (int n = 0; n < 500; ++n) {
                // Longer and shorter in turn: the room of a taken piece holds a next one.
                const std::string piece =
                    std::string(n % 3 == 0 ? 40 : 1, 'a') + std::to_string(n) + ",";
                expected += piece;
                pipe.Append(piece);
            }
            pipe.Finish();
        }
        EXPECT_EQ(inner.begun, 12345u);
        EXPECT_EQ(inner.text, expected);
    }
}

TEST(PipedSink, AFailureOfTheInnerSinkReachesTheProducer) {
    {
        SCOPED_TRACE("in a piece");
        Collector inner;
        inner.failAtPiece = 3;
        CPipedSink pipe(inner, 1);
        pipe.Begin(10);
        bool thrown = false;
        try {
            for (int n = 0; n < 1000; ++n)
                pipe.Append("x");
            pipe.Finish();
        } catch (const std::bad_alloc&) {
            thrown = true;
        }
        EXPECT_TRUE(thrown);
        EXPECT_EQ(inner.text, "xx");
        EXPECT_LT(inner.pieces, 1000) << "nothing more is taken after the failure";
    }
    {
        SCOPED_TRACE("in Begin");
        Collector inner;
        inner.failAtBegin = 10;
        CPipedSink pipe(inner, 4);
        pipe.Begin(10);
        EXPECT_THROW(pipe.Finish(), std::bad_alloc);
        EXPECT_TRUE(inner.text.empty());
    }
}

TEST(PipedSink, GivenUpItDropsWhatWaits) {
    Collector inner;
    {
        CPipedSink pipe(inner, 1000);
        pipe.Begin(1);
        for (int n = 0; n < 1000; ++n)
            pipe.Append("y");
    } // no Finish: the pipe goes without waiting for every piece
    EXPECT_LE(inner.text.size(), 1000u);
    EXPECT_EQ(inner.text, std::string(inner.text.size(), 'y'));
}

} // namespace
} // namespace tn
