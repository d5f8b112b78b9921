// Tests of the file-error causes and the file-error message.
#include "core/files/file_errors.h"

#include "core/resources/string_ids.h"

#include "support/fake_ui.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tn {
namespace {

using test::FakeUi;

TEST(FileErrorCauseTest, MapsErrnoValues) {
    struct Case {
        int errnoValue;
        int cause;
    };
    const Case cases[] = {
        {ENOENT, CFileException::fileNotFound},
        {ENOTDIR, CFileException::badPath},
        {ENAMETOOLONG, CFileException::badPath},
        {ELOOP, CFileException::badPath},
        {EMFILE, CFileException::tooManyOpenFiles},
        {ENFILE, CFileException::tooManyOpenFiles},
        {EACCES, CFileException::accessDenied},
        {EPERM, CFileException::accessDenied},
        {EROFS, CFileException::accessDenied},
        {EISDIR, CFileException::accessDenied},
        {EBADF, CFileException::invalidFile},
        {ESPIPE, CFileException::badSeek},
        {EIO, CFileException::hardIO},
        {EBUSY, CFileException::sharingViolation},
        {ETXTBSY, CFileException::sharingViolation},
        {ENOLCK, CFileException::lockViolation},
        {EDEADLK, CFileException::lockViolation},
        {ENOSPC, CFileException::diskFull},
        {EDQUOT, CFileException::diskFull},
        {EFBIG, CFileException::diskFull},
        {0, CFileException::generic},
        {EINVAL, CFileException::generic},
        {-1, CFileException::generic},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileErrorCause(c.errnoValue), c.cause) << "errno " << c.errnoValue;
}

TEST(FileErrorTextTest, EachCauseHasItsText) {
    const char* const texts[] = {
        "An unspecified error occurred",
        "An unspecified error occurred",
        "The file could not be located",
        "All or part of the path is invalid",
        "Cannot open any more files",
        "Access denied to this file",
        "Attempt to use an invalid file handle",
        "An unspecified error occurred",
        "There are no more directory entries available",
        "Error setting the file pointer",
        "A disk hardware fault has occurred",
        "SHARE.EXE not loaded or shared region is locked",
        "Attempt to lock locked region",
        "The disk is full",
        "The end of file was reached",
    };
    for (int cause = 0; cause < 15; ++cause)
        EXPECT_EQ(FileErrorText(cause), texts[cause]) << "cause " << cause;
}

TEST(FileErrorTextTest, CausesOutsideTheTableShareTheUnspecifiedText) {
    const std::string unspecified = FileErrorText(CFileException::generic);
    EXPECT_EQ(FileErrorText(CFileException::none), unspecified);
    EXPECT_EQ(FileErrorText(CFileException::removeCurrentDir), unspecified);
    EXPECT_EQ(FileErrorText(CFileException::linkLoop + 1), unspecified);
    EXPECT_EQ(FileErrorText(-1), unspecified);
    EXPECT_NE(FileErrorText(CFileException::fileNotFound), unspecified);
    EXPECT_NE(FileErrorText(CFileException::endOfFile), unspecified);
    EXPECT_EQ(FileErrorText(CFileException::notRegularFile), "This is not a regular file");
    EXPECT_EQ(FileErrorText(CFileException::linkLoop),
              "The name leads to a loop of symbolic links");
}

TEST(ReportFileErrorTest, BeepsThenShowsTheNameAndCauseInTheGivenStyle) {
    FakeUi ui;
    ui.messages.answers = {IDCANCEL};
    int answer =
        ReportFileError(ui.ui, "/src/Main.c", CFileException::diskFull, MB_OKCANCEL | MB_ICONSTOP);
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(ui.beeper.beeps, std::vector<unsigned>{MB_ICONHAND});
    ASSERT_EQ(ui.messages.shown.size(), 1u);
    EXPECT_EQ(ui.messages.shown[0].text, "Error accessing '/src/Main.c'\nThe disk is full");
    EXPECT_EQ(ui.messages.shown[0].style, unsigned{MB_OKCANCEL | MB_ICONSTOP});

    ReportFileError(ui.ui, CFileException(CFileException::badSeek, "/x"));
    ASSERT_EQ(ui.messages.shown.size(), 2u);
    EXPECT_EQ(ui.messages.shown[1].text, "Error accessing '/x'\nError setting the file pointer");
    EXPECT_EQ(ui.messages.shown[1].style, unsigned{MB_ICONEXCLAMATION});
}

// A name past the message buffer is shown whole: cut, it would name another file (and could
// split a character in two).
TEST(ReportFileErrorTest, AnOverlongNameIsShownWhole) {
    FakeUi ui;
    const std::string name = "/" + std::string(5000, 'n') + "\xc3\xa9";
    ReportFileError(ui.ui, name, CFileException::fileNotFound);
    ASSERT_EQ(ui.messages.shown.size(), 1u);
    EXPECT_EQ(ui.messages.shown[0].text,
              "Error accessing '" + name + "'\nThe file could not be located");
    MessageBoxFormat(ui.ui, MB_OK, str::kCannotFind, name.c_str());
    ASSERT_EQ(ui.messages.shown.size(), 2u);
    EXPECT_EQ(ui.messages.shown[1].text, "Cannot find '" + name + "'");
}

} // namespace
} // namespace tn
