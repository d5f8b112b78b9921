// A file changed or deleted by another program while its window is open: what the window does
// when it is next activated.
#include "file_edit_fixture.h"

#include <QMdiArea>
#include <QTest>

#include <filesystem>
#include <functional>
#include <fstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>

namespace tn::test {
namespace {

class FileEditDisk : public FileEditTest {
protected:
    // Another program writes the file: new bytes and a new time, whatever the clock's tick.
    void ChangeOnDisk(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        const timeval times[2] = {{++fakeTime_, 0}, {fakeTime_, 0}};
        ASSERT_EQ(::utimes(path.c_str(), times), 0);
    }
    // Another window comes to the top, then `window` again.
    void Reactivate(ui::CTnFileEdit* window) {
        Command(kNew);
        Pump();
        Frame().MdiArea()->setActiveSubWindow(window);
        Pump();
    }
    TextPos Caret(ui::CTnFileEdit* window) {
        TextPos start, end;
        window->Edit().GetSel(start, end);
        return end;
    }
    long fakeTime_ = 100000;
};

TEST_F(FileEditDisk, AnUnchangedDocumentTakesTheNewTextAndKeepsItsLine) {
    const std::string path = dir.Write("a.c", "one\r\ntwo\r\nthree\r\n");
    Start({path});
    ui::CTnFileEdit* window = Active();
    ASSERT_NE(window, nullptr);
    window->Edit().Extensions().SetSelection(7, 7); // line 2, after "tw"
    ChangeOnDisk(path, "1\nsecond\n3\n4\n");
    Reactivate(window);
    EXPECT_EQ(window->Edit().GetText(), "1\r\nsecond\r\n3\r\n4\r\n");
    EXPECT_EQ(window->Format(), kFormatUnix) << "the new file's convention";
    EXPECT_EQ(window->Edit().LineFromChar(Caret(window)), 1u) << "the caret stays on line 2";
    EXPECT_EQ(Caret(window), 5u) << "and at its column";
    EXPECT_FALSE(window->IsModified());
    EXPECT_TRUE(messages.shown.empty()) << "no question for an unchanged document";
    // Nothing more happens while the file stays as it is.
    window->Edit().Extensions().SetSelection(0, 0);
    Reactivate(window);
    EXPECT_EQ(Caret(window), 0u);

    // A shorter file leaves the caret on its last line.
    window->Edit().Extensions().SetSelection(12, 12); // line 4
    ChangeOnDisk(path, "only\r\n");
    Reactivate(window);
    EXPECT_EQ(window->Edit().GetText(), "only\r\n");
    EXPECT_EQ(window->Edit().LineFromChar(Caret(window)), 1u);
}

TEST_F(FileEditDisk, AModifiedDocumentAsksOnceAndKeepsOrReloads) {
    const std::string path = dir.Write("b.c", "old\r\n");
    Start({path});
    ui::CTnFileEdit* window = Active();
    ASSERT_NE(window, nullptr);
    Type("mine ");
    ChangeOnDisk(path, "theirs\r\n");
    messages.answers.push_back(IDNO);
    Reactivate(window);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "'" + path +
                                          "'\nhas been changed by another program.\nReload it "
                                          "and lose the changes made here?");
    EXPECT_EQ(messages.shown[0].style, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(window->Edit().GetText(), "mine old\r\n") << "kept";
    EXPECT_TRUE(window->IsModified());
    Reactivate(window);
    EXPECT_EQ(messages.shown.size(), 1u) << "asked once for one change";

    ChangeOnDisk(path, "theirs again\r\n");
    messages.answers.push_back(IDYES);
    Reactivate(window);
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(window->Edit().GetText(), "theirs again\r\n");
    EXPECT_FALSE(window->IsModified());
    EXPECT_FALSE(window->Edit().CanUndo()) << "the reloaded text is the new start";
}

TEST_F(FileEditDisk, ADeletedFileIsSaidAndSaveWritesItAgain) {
    const std::string path = dir.Write("c.c", "keep me\r\n");
    Start({path});
    ui::CTnFileEdit* window = Active();
    ASSERT_NE(window, nullptr);
    std::filesystem::remove(path);
    Reactivate(window);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "'" + path + "'\nhas been deleted by another program.\nSave writes it again.");
    EXPECT_EQ(window->Edit().GetText(), "keep me\r\n") << "the text stays";
    EXPECT_TRUE(window->IsModified());
    EXPECT_TRUE(MenuItem(Frame(), kSave)->isEnabled());
    Reactivate(window);
    EXPECT_EQ(messages.shown.size(), 1u) << "said once";
    Frame().MdiArea()->setActiveSubWindow(window);
    Pump();
    ASSERT_TRUE(Command(kSave));
    EXPECT_EQ(ReadFileBytes(path), "keep me\r\n");
    EXPECT_FALSE(window->IsModified());
    Reactivate(window);
    EXPECT_EQ(messages.shown.size(), 1u) << "the written file is the known one";
}

// Save over a file that another program changed since the window read it asks first; Cancel
// leaves the file as it is. A change of the modification time alone, by a nanosecond, counts.
TEST_F(FileEditDisk, SavingOverAChangeOnDiskAsksFirst) {
    const std::string path = dir.Write("s.c", "old\n");
    Start({path});
    ui::CTnFileEdit* window = Active();
    ASSERT_NE(window, nullptr);
    const std::string question = "'" + path +
                                 "'\nhas been changed by another program since it was read or "
                                 "saved here.\nOverwrite it with the text of this window?";
    // The change is seen at once (the window asks whether to reload: No); Save still asks.
    auto changeKept = [&](const std::function<void()>& change) {
        const std::size_t before = messages.shown.size();
        messages.answers.push_back(IDNO);
        change();
        EXPECT_TRUE(QTest::qWaitFor([&] { return messages.shown.size() == before + 1; }, 30000));
    };
    Type("mine ");
    changeKept([&] { std::ofstream(path, std::ios::binary | std::ios::app) << "appended\n"; });
    messages.answers.push_back(IDCANCEL);
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, question);
    EXPECT_EQ(messages.shown[1].style, MB_OKCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(ReadFileBytes(path), "old\nappended\n") << "Cancel leaves the file";
    EXPECT_TRUE(window->IsModified());
    messages.answers.push_back(IDOK);
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(ReadFileBytes(path), "mine old\n");
    EXPECT_FALSE(window->IsModified());

    // Saved, the file is the window's: the next save does not ask.
    Type("x");
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(ReadFileBytes(path), "mine xold\n");

    // The same bytes with a time one nanosecond on.
    Type("y");
    changeKept([&] {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        timespec times[2] = {info.st_atim, info.st_mtim};
        times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    });
    messages.answers.push_back(IDCANCEL);
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(messages.shown.size(), 5u);
    EXPECT_EQ(messages.shown[4].text, question);
    EXPECT_EQ(ReadFileBytes(path), "mine xold\n");
}

// Another program's change is noticed while the window is not active, through the watch on
// its file: an unmodified window takes the new text at once, before it is activated again.
TEST_F(FileEditDisk, AChangeIsNoticedWithoutActivatingTheWindow) {
    const std::string path = dir.Write("w.c", "before\n");
    Start({path});
    ui::CTnFileEdit* window = Active();
    ASSERT_NE(window, nullptr);
    Command(kNew);
    Pump();
    ASSERT_NE(Active(), window);
    ChangeOnDisk(path, "after\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Edit().GetText() == "after\r\n"; }, 30000));
    EXPECT_NE(Active(), window) << "the other window stays active";
    EXPECT_TRUE(messages.shown.empty());
    // A file replaced by a rename is watched under its name all the same.
    const std::string replacement = dir.Write("w.tmp", "replaced\n");
    std::filesystem::rename(replacement, path);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window->Edit().GetText() == "replaced\r\n"; }, 30000));
}

} // namespace
} // namespace tn::test
