// The project fixture.
#include "project_fixture.h"

#include "core/resources/command_ids.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <cstdlib>
#include <filesystem>

namespace tn::test {

ProjectTest::ProjectTest() {
    namespace fs = std::filesystem;
    fs::create_directories(dir / "bin/nt");
    fs::copy_file(TARNEL_JOBHOST, dir / "bin/nt/jobhost");
    // The terminal a user would see; here it runs the program with nothing to wait for. Its
    // log appears whole (renamed into place), so a test that sees the file can read it.
    std::string terminal =
        dir.Write("bin/fake-terminal",
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$0.tmp\" && mv \"$0.tmp\" \"$0.log\"\n"
                  "[ \"$1\" = -e ] && shift\nexec \"$@\" </dev/null >/dev/null\n");
    fs::permissions(terminal, fs::perms::owner_all);
    setenv("TERMINAL", terminal.c_str(), 1);
    project = dir / "proj";
}

ProjectTest::~ProjectTest() {
    Stop();
    unsetenv("TERMINAL");
}

void ProjectTest::SelectProject(const std::string& path) {
    dialogs.script.push_back([path](QDialog& d) {
        auto& dialog = dynamic_cast<ui::CSelectProjectDialog&>(d);
        dialog.PathBox()->setEditText(QString::fromStdString(path));
        dialog.ChangeTo();
        return dialog.result();
    });
    Command(kCmdSelectProject);
    Pump();
}

void ProjectTest::ExitProject() {
    dialogs.script.push_back([](QDialog& d) {
        auto& dialog = dynamic_cast<ui::CSelectProjectDialog&>(d);
        dialog.ExitProject();
        return dialog.result();
    });
    Command(kCmdSelectProject);
    Pump();
}

bool ProjectTest::PumpUntil(const std::function<bool()>& done) {
    QElapsedTimer guard;
    guard.start();
    while (!done()) {
        if (guard.elapsed() > 60000)
            return false;
        Pump();
        QThread::msleep(5);
    }
    Pump();
    return true;
}

bool ProjectTest::RunCommand(unsigned id) {
    Command(id);
    return PumpUntil([this] { return !Projects().Runner().running; });
}

void ProjectTest::SetOption(unsigned key, const std::string& value) {
    App().settings.SetCompilerValue(SettingKey(key), value);
}

} // namespace tn::test
