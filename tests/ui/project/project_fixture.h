// A running program with file edit windows, the job host beside it, a fake terminal that runs
// console programs at once, and helpers to select a project and wait for its commands.
#pragma once

#include "file_edit_fixture.h"
#include "ui/project/configure_project_dialog.h"
#include "ui/project/select_project_dialog.h"

#include <functional>
#include <string>

namespace tn::test {

class ProjectTest : public FileEditTest {
protected:
    ProjectTest();
    ~ProjectTest() override;

    // Select Project with `path` typed into the box; the question to create it answered by
    // the message box script.
    void SelectProject(const std::string& path);
    void ExitProject();
    // Carries out the posted work until `done` holds or a minute has passed (a guard against a
    // hung test, not a measure of speed).
    bool PumpUntil(const std::function<bool()>& done);
    // Sends the command and waits until the project command it started has ended.
    bool RunCommand(unsigned id);
    // A compiler preset option as the current preset holds it.
    void SetOption(unsigned key, const std::string& value);
    std::string ProjectDir() const { return App().settings.projectDir; }
    ui::CTnApp& App() const { return *app_; }

    std::string project; // the project directory the tests select
};

} // namespace tn::test
