// The conformance suite every text buffer implementation runs: instantiate it with a maker.
#pragma once

#include "core/editor/text_buffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace tn::test {

// Makes a new, empty buffer; its view may be of any height of at least 2 lines.
struct TextBufferMaker {
    std::string name;
    std::function<std::unique_ptr<ITextBuffer>()> make;
    // Selects the rectangle between two positions as the buffer's own rectangular selection;
    // none: the buffer has no such thing, and the rectangle is set as one selection per line.
    std::function<void(ITextBuffer&, TextPos anchor, TextPos caret)> selectRectangle;
};

inline void PrintTo(const TextBufferMaker& maker, std::ostream* out) {
    *out << maker.name;
}

class TextBufferConformance : public ::testing::TestWithParam<TextBufferMaker> {
protected:
    // A new buffer holding `text`.
    std::unique_ptr<ITextBuffer> Make(const std::string& text = {}) const;
};

// Referenced by the instantiation so that the linker keeps the suite's cases.
int LinkTextBufferConformance();
// The same for the cases of several selections (selection_conformance.cpp).
int LinkSelectionConformance();

} // namespace tn::test

// Runs the whole suite on buffers made by `maker` (a TextBufferMaker).
#define TARNEL_TEXT_BUFFER_CONFORMANCE(prefix, maker)                                              \
    using ::tn::test::TextBufferConformance;                                                       \
    INSTANTIATE_TEST_SUITE_P(prefix, TextBufferConformance, ::testing::Values(maker),              \
                             [](const auto& info) { return info.param.name; });                    \
    [[maybe_unused]] static const int prefix##ConformanceLinked =                                  \
        ::tn::test::LinkTextBufferConformance()
