// Building the project commands' lines.
#include "core/project/project_commands.h"

#include "core/editor/command_words.h"
#include "core/resources/string_ids.h"
#include "core/settings/app_settings.h"

namespace tn {

namespace {

std::string Join(std::initializer_list<std::string_view> parts) {
    std::string line;
    bool first = true;
    for (std::string_view part : parts) {
        if (!first)
            line += ' ';
        line += part;
        first = false;
    }
    return line;
}

unsigned Variant(const IProjectSettings& settings, unsigned releaseKey, unsigned debugKey) {
    return settings.DebugBuild() ? debugKey : releaseKey;
}

// A value from outside the preset as one argument; an empty one stays empty.
std::string QuoteValue(const std::string& value) {
    return value.empty() ? value : QuoteArgument(value);
}

} // namespace

std::string CAppProjectSettings::CompilerValue(unsigned keyId) const {
    std::string value;
    settings_.GetCompilerValue(keyId, value);
    return value;
}

std::string CAppProjectSettings::ProjectValue(unsigned keyId) const {
    std::string value;
    settings_.GetProjectValue(keyId, value);
    return value;
}

bool CAppProjectSettings::DebugBuild() const {
    return settings_.debugBuild != 0;
}

int CAppProjectSettings::PresetSection() const {
    return settings_.compilerSection;
}

std::string CAppProjectSettings::ProjectFolder() const {
    return settings_.projectDir;
}

bool ProjectCommand::HasTool() const {
    return !SplitCommandLine(tool).empty();
}

std::optional<std::string> CompileExtension(std::string_view fileName) {
    std::size_t dot = fileName.rfind('.');
    std::size_t slash = fileName.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) ||
        fileName.size() - dot < 2)
        return std::nullopt;
    return std::string(fileName.substr(dot));
}

CompileCommand BuildCompileCommand(const IProjectSettings& settings, std::string_view fileName) {
    const bool rc = CompileExtension(fileName) == ".rc";
    const unsigned toolKey = rc ? str::kOptRC : str::kOptCompiler;
    const unsigned argsKey = rc ? str::kOptRCArgs : str::kOptCompileArgs;
    const unsigned variant = rc ? Variant(settings, str::kOptRCRelease, str::kOptRCDebug)
                                : Variant(settings, str::kOptCompileRelease, str::kOptCompileDebug);
    CompileCommand compile;
    compile.command.toolKey = toolKey;
    compile.command.tool = settings.CompilerValue(toolKey);
    const std::string args =
        Join({settings.CompilerValue(argsKey), settings.CompilerValue(variant)});
    const std::string file = QuoteArgument(fileName);
    if (compile.command.tool.size() + args.size() + file.size() + 2 <= kMaxDirectCompileLine)
        compile.command.text = Join({compile.command.tool, args, file});
    else
        compile.responseText = Join({args, file}) + "\r\n";
    return compile;
}

std::string WithResponseFile(const CompileCommand& compile, std::string_view responseName) {
    return compile.command.tool + " @" + QuoteArgument(responseName);
}

ProjectCommand BuildLinkCommand(const IProjectSettings& settings) {
    ProjectCommand link{str::kOptLinker, settings.CompilerValue(str::kOptLinker), {}};
    link.text =
        Join({link.tool, settings.CompilerValue(str::kOptLinkArgs),
              settings.CompilerValue(Variant(settings, str::kOptLinkRelease, str::kOptLinkDebug))});
    const std::string target = settings.ProjectValue(str::kKeyTarget);
    if (!target.empty())
        link.text += " -o " + QuoteArgument(target);
    const std::string listFile = settings.CompilerValue(str::kOptLinkListFile);
    if (!listFile.empty())
        link.text += " -Wl,-Map=" + QuoteArgument(listFile);
    link.text += ' ' + settings.CompilerValue(str::kOptLinkObjects);
    link.text += ' ' + settings.CompilerValue(
                           Variant(settings, str::kOptLinkLibsRelease, str::kOptLinkLibsDebug));
    link.text += ' ' + settings.CompilerValue(str::kOptLinkLibs);
    return link;
}

ProjectCommand BuildBuildCommand(const IProjectSettings& settings) {
    ProjectCommand build{str::kOptBuilder, settings.CompilerValue(str::kOptBuilder), {}};
    build.text = Join(
        {build.tool, settings.CompilerValue(str::kOptBuildArgs),
         settings.CompilerValue(Variant(settings, str::kOptBuildRelease, str::kOptBuildDebug))});
    return build;
}

ProjectCommand BuildTargetCommand(const IProjectSettings& settings, std::string_view target) {
    ProjectCommand build = BuildBuildCommand(settings);
    build.text += ' ' + QuoteArgument(target);
    return build;
}

ProjectCommand BuildDebugCommand(const IProjectSettings& settings) {
    ProjectCommand debug{str::kOptDebugger, settings.CompilerValue(str::kOptDebugger), {}};
    debug.text = Join({debug.tool, QuoteValue(settings.ProjectValue(str::kKeyTarget)),
                       settings.ProjectValue(str::kKeyTestArgs)});
    return debug;
}

ProjectCommand BuildTestCommand(const IProjectSettings& settings) {
    const std::string target = settings.ProjectValue(str::kKeyTarget);
    ProjectCommand test{str::kKeyTarget, target, {}};
    // An empty target names no program: the line starts with a blank, as the launcher expects.
    test.text = Join({QuoteValue(target), settings.ProjectValue(str::kKeyTestArgs)});
    return test;
}

std::string HostProgram(std::string_view programDir) {
    return std::string(programDir) + "nt/jobhost";
}

std::string HostCommandLine(std::string_view programDir, std::string_view outputFile,
                            std::string_view toolCommand) {
    return Join({QuoteArgument(HostProgram(programDir)), QuoteArgument(outputFile), toolCommand});
}

std::vector<std::string> HostArguments(std::string_view programDir, std::string_view outputFile,
                                       std::string_view toolCommand) {
    std::vector<std::string> arguments{HostProgram(programDir), std::string(outputFile)};
    for (std::string& word : SplitCommandLine(toolCommand))
        arguments.push_back(std::move(word));
    return arguments;
}

} // namespace tn

namespace tn {

std::vector<std::string> HostArgumentsIn(std::string_view programDir, std::string_view folder,
                                         std::string_view outputFile,
                                         const std::vector<std::string>& tool) {
    std::vector<std::string> arguments{HostProgram(programDir), "--in", std::string(folder),
                                       std::string(outputFile)};
    arguments.insert(arguments.end(), tool.begin(), tool.end());
    return arguments;
}

std::string ArgumentsAsLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& word : arguments) {
        if (!line.empty())
            line += ' ';
        line += word.empty() ? std::string("''") : QuoteArgument(word);
    }
    return line;
}

} // namespace tn
