// CMacroController: keyboard macros. Tool:Record starts and stops a recording of the commands
// and the typed text of the document windows; Tool:Macro opens the macro dialog, which plays
// the last recording or a named macro a number of times, and saves, lists and deletes the
// named macros of the settings file.
#pragma once

#include "core/macro/macro.h"
#include "core/macro/macro_library.h"
#include "ui/shell/capability_controller.h"

#include <string>
#include <vector>

class QKeyEvent;
class QObject;

namespace tn::ui {

class IFrameServices;

class CMacroController final : public ICapabilityController {
public:
    explicit CMacroController(IFrameServices& frame);

    void RegisterCommands(CCommandRouter& router) override;
    void CommandCarriedOut(unsigned id) override;
    void KeyForDocument(QObject* target, const QKeyEvent& key) override;
    // The named macros' own commands, "Macro:" and the name.
    std::vector<BindableCommand> BindableCommands() const override;

    bool Recording() const { return recording_; }
    void ToggleRecording();
    // The recording made last (empty before the first).
    const CMacro& LastMacro() const { return last_; }
    const CMacroLibrary& Library() const { return library_; }
    // Saves the last recording under `name`, or removes a named macro; the settings store
    // takes the library at once. False (reported) for a name that is not valid or nothing to
    // save.
    bool SaveLast(const std::string& name);
    bool Delete(const std::string& name);
    // Plays `macro` `count` times; in every document window the changes are one undo step.
    void Play(const CMacro& macro, int count);

private:
    void OpenDialog();
    // A key bound to a named macro: plays it once (recorded as its steps while recording).
    void PlayNamed(unsigned command);
    void ShowRecording();
    void PlayStep(const MacroStep& step);
    void StoreLibrary();

    IFrameServices& frame_;
    CMacroLibrary library_;
    CMacro recording_macro_;
    CMacro last_;
    bool recording_ = false;
    bool playing_ = false;
};

} // namespace tn::ui
