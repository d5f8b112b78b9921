// The code intelligence capability: the client's life, the windows bound to it, its events.
#include "ui/lsp/lsp_controller.h"

#include "core/build/cmake_project.h"
#include "core/lsp/compile_database.h"
#include "core/lsp/lsp_document.h"
#include "core/project/project_settings.h"
#include "core/resources/command_ids.h"
#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/settings_keys.h"
#include "ui/app/tn_app.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/lsp/lsp_binding.h"
#include "ui/shell/command_router.h"
#include "ui/shell/frame_services.h"

#include <cstdlib>

#include <unistd.h>

namespace tn::ui {

namespace {
constexpr std::size_t kStatusTextSize = 256;
constexpr int kFlagsWatchMs = 2000;
}

CLspController::CLspController(IFrameServices& frame)
    : frame_(frame), client_(host_, *this) {
    host_.Attach(client_);
    flagsWatch_.setInterval(kFlagsWatchMs);
    connect(&flagsWatch_, &QTimer::timeout, this, [this] { CheckCompileFlags(); });
}

CLspController::~CLspController() {
    // The windows may outlive the controller by a moment; their bindings go first.
    for (auto& [window, binding] : bindings_) {
        binding->WindowGoing();
        delete binding;
    }
    bindings_.clear();
}

void CLspController::RegisterCommands(CCommandRouter& router) {
    router.Add(kCmdCodeComplete, [this] {
        if (CLspBinding* binding = ReadyBinding())
            binding->Complete({});
    });
    router.Add(kCmdSignatureHelp, [this] {
        if (CLspBinding* binding = ReadyBinding())
            binding->ShowSignature();
    });
    router.Add(kCmdShowHover, [this] {
        if (CLspBinding* binding = ReadyBinding())
            binding->ShowHover(binding->Caret(), false);
    });
    router.Add(kCmdGotoDefinition, [this] { GotoDefinition(false); });
    router.Add(kCmdGotoDeclaration, [this] { GotoDefinition(true); });
    router.Add(kCmdNavigateBack, [this] { NavigateBack(); }, [this] { return !back_.empty(); });
    router.Add(kCmdNavigateForward, [this] { NavigateForward(); },
               [this] { return !forward_.empty(); });
    router.Add(kCmdFindReferences, [this] { FindReferences(); });
    router.Add(kCmdSwitchHeaderSource, [this] { SwitchHeaderSource(); });
    router.Add(kCmdGotoSymbol, [this] { GotoSymbol(); });
    router.Add(kCmdRenameSymbol, [this] { RenameSymbol(); });
    router.Add(kCmdShowProblems, [this] { ShowProblems(); });
}

bool CLspController::Enabled() const {
    CTnApp& app = frame_.App();
    return app.Services().languageServer && app.settings.codeIntelligence != 0;
}

void CLspController::GlobalSettingsChanged() {
    if (Enabled()) {
        for (CTnChild* child : frame_.Children())
            if (!bindings_.count(child))
                Bind(child);
        return;
    }
    while (!bindings_.empty())
        Unbind(bindings_.begin()->first, false);
    diagnostics_.clear();
    started_ = false;
    flagsWatch_.stop();
    client_.Stop();
}

void CLspController::CommandCarriedOut(unsigned id) {
    if (id == kCmdConfigureProject)
        CheckCompileFlags();
}

void CLspController::CheckCompileFlags() {
    if (!started_ || !Enabled())
        return;
    const LspState state = client_.State();
    if (state == LspState::missing || state == LspState::failed)
        return;
    // Another project starts the server when one of its windows is bound.
    if (frame_.App().settings.projectDir != startedProject_)
        return;
    const CompileFlagsSource source = FlagsSource();
    if (source.stamp == startedFlags_)
        return;
    Status(LoadStatusString(str::kClangdFlagsChanged), 5);
    StartWith(source);
}

CompileFlagsSource CLspController::FlagsSource() const {
    const CAppProjectSettings project(frame_.App().settings);
    const std::string& folder = frame_.App().settings.projectDir;
    const std::string buildFolder =
        folder.empty() ? std::string() : BuildFolderOf(folder, project.ProjectValue(str::kKeyBuildDir));
    return CurrentFlagsSource(folder, buildFolder, PresetFlagsOf(project));
}

LspServerCommand CLspController::ServerCommand(const CompileFlagsSource& source) const {
    const CAppSettings& settings = frame_.App().settings;
    std::string program;
    if (!settings.GetSetting(kSectionSettings, kKeyClangdProgram, program) || program.empty())
        program = kDefaultClangd;
    LspServerCommand command;
    command.arguments = {program, "--log=error"};
    const CAppProjectSettings project(settings);
    const PresetFlags flags = PresetFlagsOf(project);
    command.initialize.processId = static_cast<int>(::getpid());
    command.initialize.rootPath = settings.projectDir;
    command.initialize.fallbackFlags = FallbackFlags(flags);
    if (settings.projectDir.empty())
        return command; // the preset's flags apply to every file
    std::string database = source.databaseFolder;
    if (database.empty()) {
        const std::string json = CompileDatabaseJson(
            settings.projectDir, flags, ProjectSourceFiles(settings.projectDir, flags.patterns));
        database = WriteCompileDatabase(CacheRoot(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME")),
                                        settings.projectDir, json);
    }
    if (!database.empty())
        command.arguments.push_back("--compile-commands-dir=" + database);
    return command;
}

void CLspController::EnsureRunning() {
    if (Enabled())
        StartWith(FlagsSource());
}

void CLspController::StartWith(const CompileFlagsSource& source) {
    const std::string& project = frame_.App().settings.projectDir;
    // Another project, or other flags for this one: the database is found or written anew,
    // and the server starts again with it.
    if (started_ && project == startedProject_ && source.stamp == startedFlags_)
        return;
    started_ = true;
    startedProject_ = project;
    startedFlags_ = source.stamp;
    client_.Start(ServerCommand(source));
    flagsWatch_.start();
}

void CLspController::WindowListChanged(int code, CTnChild* window) {
    if (code == kWindowDestroyed) {
        Unbind(window, true);
        return;
    }
    if (code == kWindowCreated || code == kWindowActivated || code == kWindowTextLoaded) {
        if (!bindings_.count(window))
            Bind(window);
        return;
    }
    if (code == kWindowRetitled) {
        auto found = bindings_.find(window);
        if (found != bindings_.end() && found->second->Path() != window->GetDocumentName())
            found->second->Rename(window->GetDocumentName());
        else if (found == bindings_.end())
            Bind(window);
    }
}

void CLspController::Bind(CTnChild* window) {
    auto* edit = dynamic_cast<CTnFileEdit*>(window);
    // A file still loading opens to the server once its whole text is in.
    if (!edit || !(edit->flags & kWindowFileDocument) || (edit->flags & kWindowUntitled) ||
        edit->IsLoading() || !Enabled())
        return;
    const std::string path = edit->GetDocumentName();
    if (path.empty() || path[0] != '/' || !ServedByLanguageServer(path))
        return;
    EnsureRunning();
    auto* binding = new CLspBinding(*edit, client_, documents_, frame_.App().StatusMessages(), path);
    bindings_[window] = binding;
    connect(binding, &QObject::destroyed, this, [this, window] { bindings_.erase(window); });
    const auto known = diagnostics_.find(path);
    if (known != diagnostics_.end())
        binding->ShowDiagnostics(known->second);
}

void CLspController::Unbind(const CTnChild* window, bool windowGoing) {
    const auto found = bindings_.find(window);
    if (found == bindings_.end())
        return;
    CLspBinding* binding = found->second;
    bindings_.erase(found);
    if (windowGoing)
        binding->WindowGoing();
    delete binding;
}

void CLspController::CloseDown() {
    flagsWatch_.stop();
    client_.Stop();
}

CLspBinding* CLspController::BindingOf(const CTnChild* window) const {
    const auto found = bindings_.find(window);
    return found == bindings_.end() ? nullptr : found->second;
}

CLspBinding* CLspController::ActiveBinding() {
    CTnChild* active = frame_.ActiveChild();
    if (active && !bindings_.count(active))
        Bind(active);
    return BindingOf(active);
}

CLspBinding* CLspController::ReadyBinding() {
    CLspBinding* binding = ActiveBinding();
    if (!binding || client_.State() != LspState::running) {
        if (binding || client_.State() != LspState::off)
            Status(LoadStatusString(str::kLspNotRunning), 5);
        frame_.Alert(MB_ICONEXCLAMATION);
        return nullptr;
    }
    binding->Sync();
    return binding;
}

bool CLspController::CaretMessageShown() const {
    const CLspBinding* binding = BindingOf(frame_.ActiveChild());
    return binding && binding->ShowsCaretMessage();
}

void CLspController::Status(const std::string& text, int seconds) {
    frame_.App().StatusMessages().ShowStatusMessage(text, seconds);
}

void CLspController::OnStateChanged(LspState state) {
    switch (state) {
    case LspState::missing:
        if (!toldMissing_) {
            toldMissing_ = true;
            MessageBoxFormat(frame_.App().Ui(), MB_OK | MB_ICONEXCLAMATION, str::kClangdMissing);
        }
        break;
    case LspState::failed:
        MessageBoxFormat(frame_.App().Ui(), MB_OK | MB_ICONEXCLAMATION, str::kClangdFailed);
        break;
    case LspState::starting:
        if (!CaretMessageShown())
            Status(LoadStatusString(str::kClangdStarting), 0);
        break;
    case LspState::running:
        if (!CaretMessageShown())
            Status(LoadStatusString(client_.Starts() > 1 ? str::kClangdRestarted : str::kClangdReady), 5);
        break;
    case LspState::restarting:
    case LspState::off:
        break;
    }
}

void CLspController::OnDiagnostics(const std::string& path, const std::vector<Diagnostic>& list) {
    diagnostics_[path] = list;
    for (auto& [window, binding] : bindings_)
        if (binding->Path() == path)
            binding->ShowDiagnostics(list);
}

void CLspController::OnProgress(const ProgressReport& report) {
    if (report.kind == ProgressReport::Kind::end) {
        ++finishedWork_;
        if (!CaretMessageShown())
            Status(LoadStatusString(str::kClangdReady), 5);
        return;
    }
    if (CaretMessageShown())
        return;
    std::string text = report.title;
    if (!report.message.empty())
        text += (text.empty() ? "" : " ") + report.message;
    if (report.percentage >= 0)
        text += " (" + std::to_string(report.percentage) + "%)";
    Status(FormatBounded(kStatusTextSize, LoadStatusString(str::kClangdProgress).c_str(), text.c_str()), 0);
}

void CLspController::OnDocumentRefused(const std::string&, DocumentRefusal reason) {
    Status(LoadStatusString(reason == DocumentRefusal::tooLarge ? str::kLspTooLarge
                                                                : str::kLspInvalidUtf8),
           5);
}

} // namespace tn::ui
