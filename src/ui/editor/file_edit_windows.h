// The frame's hooks into the file edit windows: the File Open command, on the factory that
// makes the frame's document windows.
#pragma once

#include <string>

class QWidget;

namespace tn::ui {

class CFileEditFactory;
class CTnApp;
class IFrameServices;

// The frame's document factory when it makes file edit windows, or none.
CFileEditFactory* FileEditFactoryOf(IFrameServices& frame);

// File Open (1002): the Open dialog with multiple selection, Read Only and View in Hex, then
// each chosen file opened in a batch. Without file edit windows it only beeps.
void FileOpenCommand(IFrameServices& frame);

// One existing file chosen in the Open dialog (the project's file filter, the filter chosen
// last); empty when the user cancelled.
std::string ChooseExistingFile(QWidget* parent, CTnApp& app, CFileEditFactory& factory);

} // namespace tn::ui
