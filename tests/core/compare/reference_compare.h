// A plain model of the comparison procedure, written for clarity rather than speed: whole
// inputs split up front, windows as queues, bucket walks as scans of the window. The tests and
// the fuzz target check the real comparison against it.
#pragma once

#include "core/compare/compare_line.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace tn::test {

// The pieces of a text as the comparison reads them: CR LF as LF, at most 127 bytes, each
// ending after an LF when it has one.
inline std::vector<std::string> ReferencePieces(std::string_view input) {
    std::string text;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (input[i] == '\r' && i + 1 < input.size() && input[i + 1] == '\n')
            continue;
        text += input[i];
    }
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        piece += c;
        if (c == '\n' || piece.size() == kComparePieceLength) {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    if (!piece.empty())
        pieces.push_back(piece);
    return pieces;
}

class ReferenceCompare {
public:
    explicit ReferenceCompare(std::int64_t maxWindowLines) : maxWindowLines_(maxWindowLines) {}

    std::vector<std::string> Run(std::string_view first, std::string_view second) {
        side_[0].pieces = ReferencePieces(first);
        side_[1].pieces = ReferencePieces(second);
        while (!side_[0].atEnd || !side_[1].atEnd) {
            for (int s = 0; s < 2; ++s)
                if (!side_[s].atEnd)
                    ReadLine(s);
        }
        Report(EqualWindows() ? static_cast<std::int64_t>(side_[0].window.size()) : 0,
               side_[0].count, side_[1].count);
        return out_;
    }

private:
    struct Line {
        std::int64_t number;
        int bucket;
        LineHashes hashes;
        std::string text;
    };
    struct Pair {
        std::int64_t line, run;
    };
    struct Side {
        std::vector<std::string> pieces;
        std::size_t next = 0;
        bool atEnd = false;
        std::int64_t count = 0;
        std::deque<Line> window;
        std::vector<Pair> candidates, previous;
        std::int64_t Before() const { return count - static_cast<std::int64_t>(window.size()); }
    };

    // Both windows hold the same lines, by the comparison's identity.
    bool EqualWindows() const {
        const auto& a = side_[0].window;
        const auto& b = side_[1].window;
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](const Line& x, const Line& y) {
                   return x.bucket == y.bucket && x.hashes.hash1 == y.hashes.hash1 &&
                          x.hashes.hash2 == y.hashes.hash2;
               });
    }

    void ReadLine(int s) {
        Side& side = side_[s];
        if (side.next == side.pieces.size()) {
            side.atEnd = true;
            return;
        }
        std::string piece = side.pieces[side.next++];
        LineHashes hashes = HashCompareLine(piece.data(), piece.size());
        if (piece.back() == '\n')
            piece.pop_back();
        while (static_cast<std::int64_t>(side_[0].window.size() + side_[1].window.size()) >=
               maxWindowLines_) {
            if (side_[0].window.empty() && side_[1].window.empty())
                throw std::bad_alloc();
            Report(0, std::min(side_[0].count, side_[0].Before() + 11),
                   std::min(side_[1].count, side_[1].Before() + 11));
        }
        int bucket = CompareBucket(static_cast<int>(piece.size()));
        side.window.push_back({++side.count, bucket, hashes, piece});
        side.previous = side.candidates;
        side.candidates.clear();
        for (const Line& other : side_[1 - s].window) {
            if (other.bucket == bucket && other.hashes.hash1 == hashes.hash1 &&
                other.hashes.hash2 == hashes.hash2 && side.candidates.size() < 5)
                side.candidates.push_back({other.number, 1});
        }
        for (Pair& c : side.candidates)
            for (const Pair& p : side.previous)
                if (p.line == c.line - 1)
                    c.run += p.run;
        for (Pair c : side.candidates) {
            if (c.run >= 3) {
                if (s == 0)
                    Report(c.run, side.count, c.line);
                else
                    Report(c.run, c.line, side.count);
                side.candidates = {c};
                break;
            }
        }
    }

    void Report(std::int64_t r, std::int64_t last0, std::int64_t last1) {
        std::int64_t d = last0 - r - side_[0].Before();
        std::int64_t a = last1 - r - side_[1].Before();
        if (d >= 1 || a >= 1) {
            std::int64_t first0 =
                side_[0].window.empty() ? side_[0].count : side_[0].window.front().number;
            std::int64_t first1 =
                side_[1].window.empty() ? side_[1].count + 1 : side_[1].window.front().number;
            std::string header = std::to_string(first0);
            if (d > 1)
                header += "," + std::to_string(first0 + d - 1);
            header += d >= 1 && a >= 1 ? "c" : d >= 1 ? "d" : "a";
            header += std::to_string(first1);
            if (a > 1)
                header += "," + std::to_string(first1 + a - 1);
            out_.push_back(header);
            if (d >= 1)
                List(0, last0 - r);
            if (d >= 1 && a >= 1)
                out_.push_back("---");
            if (a >= 1)
                List(1, last1 - r);
        }
        Drop(0, last0);
        Drop(1, last1);
    }

    void List(int s, std::int64_t upto) {
        for (const Line& line : side_[s].window)
            if (line.number <= upto)
                out_.push_back((s == 0 ? "< " : "> ") + line.text);
    }

    void Drop(int s, std::int64_t upto) {
        while (!side_[s].window.empty() && side_[s].window.front().number <= upto)
            side_[s].window.pop_front();
    }

    std::int64_t maxWindowLines_;
    Side side_[2];
    std::vector<std::string> out_;
};

} // namespace tn::test
