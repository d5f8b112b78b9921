// One entry for the editing commands of a file edit window.
#include "core/editor/edit_command_dispatch.h"

#include "core/editor/multi_selection.h"

#include <new>

namespace tn {

namespace {

bool RunWordMove(unsigned id, const EditContext& context) {
    if (id < kCmdMoveBackEnd || id > kCmdSelFwdStart)
        return false;
    static constexpr WordMove kMoves[] = {WordMove::backEnd, WordMove::backStart,
                                          WordMove::forwardEnd, WordMove::forwardStart};
    unsigned index = id - kCmdMoveBackEnd;
    ForEachSelection(context.edit,
                     [&] { MoveByWord(context, kMoves[index / 2], index % 2 == 1); });
    return true;
}

bool Run(unsigned id, const EditContext& context, EditServices& services) {
    switch (id) {
    case kCmdUndo:
        UndoCommand(context);
        return true;
    case kCmdRedo:
        RedoCommand(context);
        return true;
    case kCmdCut:
        CutCommand(context);
        return true;
    case kCmdCopy:
        CopyCommand(context);
        return true;
    case kCmdCutAppend:
        CutAppend(context);
        return true;
    case kCmdCopyAppend:
        CopyAppend(context);
        return true;
    case kCmdPaste:
        PasteCommand(context);
        return true;
    case kCmdUpperCase:
        ForEachSelection(context.edit, [&] { UpperCase(context); });
        return true;
    case kCmdLowerCase:
        ForEachSelection(context.edit, [&] { LowerCase(context); });
        return true;
    case kCmdShiftLeft:
        ForEachSelection(context.edit, [&] { ShiftLeft(context); }, SelectionUnit::lines);
        return true;
    case kCmdShiftRight:
        ForEachSelection(context.edit, [&] { ShiftRight(context); }, SelectionUnit::lines);
        return true;
    case kCmdTranspose:
        ForEachSelection(context.edit, [&] { Transpose(context); });
        return true;
    case kCmdAddNextOccurrence:
        AddNextOccurrence(context.edit);
        return true;
    case kCmdMark:
        ToggleBookmark(context);
        return true;
    case kCmdGotoMark:
        GotoBookmark(context, true);
        return true;
    case kCmdPrevMark:
        GotoBookmark(context, false);
        return true;
    case kCmdMatchBrace:
        ForEachSelection(context.edit, [&] { MatchBrace(context); });
        return true;
    case kCmdHelpSdk:
        HelpOnWord(context, services, HelpChoice::sdk);
        return true;
    case kCmdHelpEnvironment:
        HelpOnWord(context, services, HelpChoice::environment);
        return true;
    case kCmdContextHelp:
        ContextHelp(context, services);
        return true;
    default:
        return RunWordMove(id, context);
    }
}

} // namespace

bool RunEditCommand(unsigned id, const EditContext& context, EditServices& services) {
    try {
        return Run(id, context, services);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(context.ui);
        return true;
    }
}

} // namespace tn
