// The frame's hooks into the file edit windows: the File Open command, on the factory that
// makes the frame's file edit windows and logs.
#pragma once

#include <string>

class QWidget;

namespace tn::ui {

class CFileEditFactory;
class CTnApp;
class IFrameServices;

// The factory of the frame's file edit windows and logs: its document factory, or, when that
// makes other windows (plain ones of a test), one of the frame's own that lives with it, so
// that File Open, the logs and the file dialogs work whoever makes the documents.
CFileEditFactory& FileEditFactoryOf(IFrameServices& frame);

// File Open (1002): the Open dialog with multiple selection, Read Only and View in Hex, then
// each chosen file opened in a batch.
void FileOpenCommand(IFrameServices& frame);

// One existing file chosen in the Open dialog (the project's file filter, the filter chosen
// last); empty when the user cancelled.
std::string ChooseExistingFile(QWidget* parent, CTnApp& app, CFileEditFactory& factory);

} // namespace tn::ui
