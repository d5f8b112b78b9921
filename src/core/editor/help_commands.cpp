// Help on the word at the caret and context help.
#include "core/editor/help_commands.h"

#include "core/editor/char_classes.h"
#include "core/editor/command_words.h"
#include "core/files/path_names.h"
#include "core/help/manual_page.h"
#include "core/resources/format.h"

namespace tn {

namespace {

constexpr std::size_t kMaxHelpWord = 63;
constexpr std::size_t kMaxArgumentWord = 48;

void ReportStartFailure(const UserInterface& ui, int error, const std::string& program) {
    std::string text;
    if (error == 2)
        text = FormatBounded(kMessageBufferSize, kCannotOpenText, program.c_str());
    else if (error == 11)
        text = FormatBounded(kMessageBufferSize, kInvalidExecutableText, program.c_str());
    else
        text = FormatBounded(kMessageBufferSize, kCreateProcessErrorText, error, program.c_str());
    ui.messages.ShowMessage(text, MB_OK | MB_ICONEXCLAMATION);
}

std::string HelpSetting(const EditServices& services, unsigned key) {
    std::string value;
    if (!services.settings.GetCompilerValue(key, value))
        value.clear();
    return value;
}

// A help file given by a relative name is one of those shipped beside the program's own.
std::string HelpFilePath(const EditServices& services, const std::string& name) {
    if (name.empty())
        return name;
    return JoinPath(DirectoryPart(services.helpFile), name);
}

// The caret's line from its first character that is neither space nor TAB.
std::string_view CaretLineText(const ITextBuffer& buffer) {
    std::string_view text = buffer.GetText();
    TextPos start = buffer.LineIndex(kNoPos);
    std::string_view line = text.substr(start, buffer.LineLength(start));
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    return line;
}

} // namespace

std::string HelpWordAt(std::string_view text, TextPos p) {
    TextPos start = CTnEdit::FindWordStart(text, p);
    TextPos end = CTnEdit::FindWordEnd(text, p);
    if (start > 0 && text[start - 1] == '#')
        --start;
    if (end - start > kMaxHelpWord)
        end = CharBoundaryAtOrBefore(text, start + kMaxHelpWord);
    return std::string(text.substr(start, end - start));
}

std::vector<std::string> HelpProgramArguments(std::string_view setting, std::string_view word) {
    std::vector<std::string> arguments = SplitCommandLine(setting);
    if (word.size() > kMaxArgumentWord && !arguments.empty())
        arguments.resize(1);
    for (std::size_t i = 1; i < arguments.size(); ++i)
        arguments[i] = SubstituteWord(arguments[i], word);
    return arguments;
}

void HelpOnWord(const EditContext& context, EditServices& services, HelpChoice choice) {
    TextPos start, end;
    context.Buffer().GetSel(start, end);
    std::string word = HelpWordAt(context.Buffer().GetText(), start);
    bool environment = choice == HelpChoice::environment ||
                       (choice == HelpChoice::automatic && IsHelpKeyword(word));
    std::string setting = HelpSetting(services, environment ? kOptionHelpEnv : kOptionHelpSdk);
    if (std::optional<std::vector<std::string>> sections = ManualSections(setting)) {
        services.help.HelpManualPage(*sections, word);
        return;
    }
    if (!setting.empty() && setting.front() == '$') {
        services.help.HelpPartialKey(HelpFilePath(services, setting.substr(1)), word);
        return;
    }
    std::vector<std::string> arguments = HelpProgramArguments(setting, word);
    if (arguments.empty()) {
        context.Alert();
        return;
    }
    int error = services.programs.StartProgram(arguments);
    if (error != 0)
        ReportStartFailure(context.ui, error, arguments.front());
}

void ContextHelp(const EditContext& context, EditServices& services) {
    if (context.settings.globalFlags & kGlobalProjectFeaturesOff) {
        services.help.HelpContext(services.helpFile, kEditorHelpTopic);
        return;
    }
    std::string_view line = CaretLineText(context.Buffer());
    constexpr std::string_view kInclude = "include";
    if (line.size() > kInclude.size() && (line[0] == '#' || line[0] == '!') &&
        line.substr(1, kInclude.size()) == kInclude) {
        line.remove_prefix(1 + kInclude.size());
        while (!line.empty() && IsBlank(line.front()))
            line.remove_prefix(1);
        if (!line.empty() && (line.front() == '"' || line.front() == '<'))
            OpenIncludedFile(context, services, line.substr(1), line.front() == '<' ? '>' : '"');
        else
            context.Alert();
        return;
    }
    HelpOnWord(context, services, HelpChoice::automatic);
}

} // namespace tn
