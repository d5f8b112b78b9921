// The default PDF file of a printout.
#include "core/print/pdf_name.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(DefaultPdfPath, ReplacesTheExtensionInTheDocumentsFolder) {
    struct Case {
        const char* path;
        bool hasFile;
        const char* expected;
    } cases[] = {
        {"/src/main.c", true, "/src/main.pdf"},
        {"/src/archive.tar.gz", true, "/src/archive.tar.pdf"},
        {"/src/Makefile", true, "/src/Makefile.pdf"},
        {"/src/.profile", true, "/src/.profile.pdf"},
        {"/src.d/notes", true, "/src.d/notes.pdf"},
        {"Untitled1", false, "/home/me/Untitled1.pdf"},
        {"Project Command Error Log", false, "/home/me/Project Command Error Log.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultPdfPath(c.path, c.hasFile, "/home/me"), c.expected) << c.path;
    EXPECT_EQ(DefaultPdfPath("x.c", false, "/"), "/x.pdf");
}

} // namespace
} // namespace tn
