// The in-memory text buffer: the conformance suite, and what only it promises.
#include "core/editor/memory_text_buffer.h"

#include "text_buffer_conformance.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TARNEL_TEXT_BUFFER_CONFORMANCE(Memory, (test::TextBufferMaker{
                                           "Memory",
                                           [] { return std::make_unique<CMemoryTextBuffer>(); },
                                           nullptr}));

TEST(MemoryTextBuffer, ScrollsNoFurtherThanTheLastLine) {
    CMemoryTextBuffer buffer("a\r\nb\r\nc");
    buffer.LineScroll(10);
    EXPECT_EQ(buffer.GetFirstVisibleLine(), 2u);
}

TEST(MemoryTextBuffer, UndoingBackToTheSavedTextClearsModified) {
    CMemoryTextBuffer buffer("abc");
    buffer.SetSel(3, 3);
    buffer.ReplaceSel("d");
    buffer.ClearModify();
    buffer.ReplaceSel("e");
    EXPECT_TRUE(buffer.GetModify());
    buffer.Undo();
    EXPECT_FALSE(buffer.GetModify());
    buffer.Undo();
    EXPECT_TRUE(buffer.GetModify());
    buffer.ReplaceSel("x");
    buffer.Undo();
    EXPECT_TRUE(buffer.GetModify()) << "the saved text is out of reach of undo";
}

TEST(MemoryTextBuffer, RedrawCanBeSuspended) {
    CMemoryTextBuffer buffer;
    buffer.SetRedraw(false);
    EXPECT_FALSE(buffer.IsRedrawOn());
    buffer.SetRedraw(true);
    EXPECT_TRUE(buffer.IsRedrawOn());
}

} // namespace
} // namespace tn
