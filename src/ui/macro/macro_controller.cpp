// Keyboard macros: recording from the frame's commands and the document's keys, playing back.
#include "ui/macro/macro_controller.h"

#include "core/resources/command_ids.h"
#include "core/settings/settings_keys.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/editor/tn_edit.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/macro/macro_dialog.h"
#include "ui/macro/macro_keys.h"
#include "ui/shell/command_router.h"
#include "ui/shell/frame_services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <vector>

namespace tn::ui {

namespace {

constexpr const char* kRecordingText = "Recording macro: Tool:Record ends it";

// The edit control of the active file edit window, if any.
CTnEdit* ActiveEdit(IFrameServices& frame) {
    auto* window = dynamic_cast<CTnFileEdit*>(frame.ActiveChild());
    return window ? &window->Edit() : nullptr;
}

void SendKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&target, &release);
}

} // namespace

CMacroController::CMacroController(IFrameServices& frame) : frame_(frame) {
    if (const CProfileStore* store = frame_.App().settings.store.get())
        library_.Load(*store, kSectionMacros);
}

void CMacroController::RegisterCommands(CCommandRouter& router) {
    router.Add(kCmdRecord, [this] { ToggleRecording(); });
    router.Add(kCmdMacro, [this] { OpenDialog(); });
    router.AddRange(kCmdPlayMacroFirst, kCmdPlayMacroLast,
                    [this](unsigned id) { PlayNamed(id); });
}

std::vector<BindableCommand> CMacroController::BindableCommands() const {
    std::vector<BindableCommand> commands;
    for (auto& [id, name] : library_.BindableCommands())
        commands.push_back({id, std::move(name)});
    return commands;
}

void CMacroController::PlayNamed(unsigned command) {
    const CMacro* macro = library_.FindByCommand(command);
    if (!macro) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return;
    }
    // A recording takes what the key did, which stays right when the key is bound anew.
    if (recording_ && !playing_)
        recording_macro_.Append(*macro);
    Play(*macro, 1);
}

void CMacroController::ToggleRecording() {
    recording_ = !recording_;
    if (recording_) {
        recording_macro_.Clear();
        ShowRecording();
        return;
    }
    last_ = recording_macro_;
    frame_.App().Ui().status.ShowStatusMessage(
        "Macro recorded: " + std::to_string(last_.Steps().size()) + " steps", 5);
}

void CMacroController::ShowRecording() {
    frame_.App().Ui().status.ShowStatusMessage(kRecordingText, 0);
}

void CMacroController::CommandCarriedOut(unsigned id) {
    if (!recording_ || playing_ || id == kCmdRecord || id == kCmdMacro ||
        (id >= kCmdPlayMacroFirst && id <= kCmdPlayMacroLast))
        return;
    recording_macro_.AddCommand(id);
    ShowRecording();
}

void CMacroController::KeyForDocument(QObject* target, const QKeyEvent& key) {
    if (!recording_ || playing_ || !qobject_cast<CTnEdit*>(target))
        return;
    if (std::optional<std::string> name = MacroKeyName(key))
        recording_macro_.AddKey(*name);
    else
        recording_macro_.AddText(MacroTypedText(key));
}

void CMacroController::PlayStep(const MacroStep& step) {
    switch (step.kind) {
    case MacroStep::Kind::command:
        if (unsigned id = CMacro::CommandOf(step); id && id != kCmdMacro && id != kCmdRecord)
            frame_.OnCommand(id);
        return;
    case MacroStep::Kind::key:
        if (CTnEdit* edit = ActiveEdit(frame_))
            if (auto key = MacroKeyOf(step.value))
                SendKey(*edit, key->first, key->second, QString());
        return;
    case MacroStep::Kind::text:
        if (CTnEdit* edit = ActiveEdit(frame_))
            for (QChar c : QString::fromUtf8(step.value.data(),
                                             static_cast<qsizetype>(step.value.size()))) {
                const int key = c == '\r' ? Qt::Key_Return
                                : c == '\t' ? Qt::Key_Tab
                                : c == '\b' ? Qt::Key_Backspace
                                            : Qt::Key_unknown;
                SendKey(*edit, key, Qt::NoModifier, QString(c));
            }
        return;
    }
}

void CMacroController::Play(const CMacro& macro, int count) {
    if (macro.Empty() || playing_) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return;
    }
    // Each window's changes of the whole playing are one undo step. Its painting is held and
    // its caret brought into view once, after the last step, as a command at many carets
    // does: a scroll at every step would cost more than the steps.
    std::vector<QPointer<CTnFileEdit>> windows;
    for (CTnChild* child : frame_.Children())
        if (auto* window = dynamic_cast<CTnFileEdit*>(child)) {
            window->Edit().BeginUndoStep();
            window->Edit().SetRedraw(false);
            window->Edit().Extensions().BeginSelectionBatch();
            windows.emplace_back(window);
        }
    playing_ = true;
    {
        FrameBatch batch(frame_, false);
        for (int n = 0; n < count; ++n)
            for (const MacroStep& step : macro.Steps())
                PlayStep(step);
    }
    playing_ = false;
    for (const QPointer<CTnFileEdit>& window : windows)
        if (window) {
            window->Edit().Extensions().EndSelectionBatch();
            window->Edit().SetRedraw(true);
            window->Edit().EndUndoStep();
        }
}

bool CMacroController::SaveLast(const std::string& name) {
    if (last_.Empty() || !library_.Set(name, last_)) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return false;
    }
    StoreLibrary();
    return true;
}

bool CMacroController::Delete(const std::string& name) {
    if (!library_.Remove(name)) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return false;
    }
    StoreLibrary();
    // The store writes only what it holds: the file forgets the macro now.
    const CAppSettings& settings = frame_.App().settings;
    if (const CProfileStore* store = settings.store.get())
        for (const std::string* file : {&settings.iniPath, &settings.projectIni})
            if (!file->empty())
                store->EraseKeyInFile(kSectionMacros, name, *file);
    return true;
}

void CMacroController::StoreLibrary() {
    if (CProfileStore* store = frame_.App().settings.store.get())
        library_.Save(*store, kSectionMacros);
}

void CMacroController::OpenDialog() {
    if (recording_)
        ToggleRecording();
    CMacroDialog dialog(&frame_.Window(), *this);
    if (frame_.App().Services().dialogs.Run(dialog) != QDialog::Accepted)
        return;
    const CMacro* macro =
        dialog.PlayName().empty() ? &last_ : library_.Find(dialog.PlayName());
    if (macro)
        Play(*macro, dialog.Count());
}

} // namespace tn::ui
