// The capabilities the frame is made with: each registers its commands with the router here,
// in this order, before the first window opens.
#include "ui/frame/tn_frame.h"

#include "ui/files/files_controller.h"
#include "ui/lsp/lsp_controller.h"
#include "ui/macro/macro_controller.h"
#include "ui/print/print_controller.h"
#include "ui/project/build_controller.h"
#include "ui/project/project_controller.h"
#include "ui/search/search_controller.h"
#include "ui/settings/settings_controller.h"
#include "ui/tools/tools_controller.h"

#include <memory>

namespace tn::ui {

void CTnFrame::AddCapabilities() {
    // The tools first: at the close-down the selector goes before the Find dialog.
    AddController(std::make_unique<CToolsController>(*this));
    AddController(std::make_unique<CSearchController>(*this));
    AddController(std::make_unique<CFilesController>(*this));
    auto printing = std::make_unique<CPrintController>(*this);
    AddController(std::make_unique<CSettingsController>(*this, *printing));
    AddController(std::move(printing));
    // The project's commands run in its build log, on the project's runner.
    auto projects = std::make_unique<CProjectController>(*this);
    auto builds = std::make_unique<CBuildController>(*this, projects->Runner());
    projects->SetBuilds(*builds);
    AddController(std::move(projects));
    AddController(std::move(builds));
    AddController(std::make_unique<CLspController>(*this));
    AddController(std::make_unique<CMacroController>(*this));
}

std::vector<BindableCommand> CTnFrame::BindableCommands() const {
    std::vector<BindableCommand> commands = TableCommands();
    for (const auto& controller : controllers_)
        for (BindableCommand& command : controller->BindableCommands())
            commands.push_back(std::move(command));
    return commands;
}

} // namespace tn::ui
