// The narrow interfaces through which the core talks to the user: message boxes, beeps,
// status-bar messages and the clipboard. The UI implements them; tests fake them.
#pragma once

#include <string>

namespace tn {

// Message-box styles: one button set, or-ed with one icon.
enum MessageStyle : unsigned {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_ICONSTOP = 0x10,
    MB_ICONHAND = MB_ICONSTOP,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONASTERISK = MB_ICONINFORMATION,
    MB_BUTTONMASK = 0x0F,
    MB_ICONMASK = 0xF0,
};

// Buttons a message box returns.
enum DialogResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};

// Beep types of MessageBeep: 0 the default beep, otherwise one of the icon styles.
inline constexpr unsigned kDefaultBeep = 0;

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    // Shows `text` captioned with the program's name; returns the button pressed.
    virtual int ShowMessage(const std::string& text, unsigned style) = 0;
};

class IBeeper {
public:
    virtual ~IBeeper() = default;
    virtual void Beep(unsigned type) = 0;
};

class IStatusMessages {
public:
    virtual ~IStatusMessages() = default;
    // Shows `text` in the status bar for `seconds` (0: until replaced).
    virtual void ShowStatusMessage(const std::string& text, int seconds) = 0;
};

class IClipboard {
public:
    virtual ~IClipboard() = default;
    // The clipboard's text as bytes; false when it holds no text.
    virtual bool GetText(std::string& text) = 0;
    virtual bool SetText(const std::string& text) = 0;
};

// The services most commands need, passed by reference rather than reached globally.
struct UserInterface {
    IMessageBox& messages;
    IBeeper& beeper;
    IStatusMessages& status;
};

// "Out of memory on local heap" for 5 seconds after an exclamation beep.
void OutOfMemoryAlert(const UserInterface& ui);

// The beep of `beepType`, then "Operation cancelled!" in the status bar for 5 seconds: how a
// cancel that ended an operation is reported.
void ReportCancelled(const UserInterface& ui, unsigned beepType);

// Formats the text of string `stringId` with printf-style arguments into the 2048-byte message
// buffer ("*%d*" for a missing string) and shows it.
int MessageBoxFormat(const UserInterface& ui, unsigned style, unsigned stringId, ...);

} // namespace tn
