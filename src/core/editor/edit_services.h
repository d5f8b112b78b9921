// The services the help and include commands reach the rest of the program through.
#pragma once

#include "core/help/help_service.h"

#include <string>
#include <vector>

namespace tn {

// Key ids of the compiler-preset options the editor reads.
enum EditorOptionKey : unsigned {
    kOptionInclude = 335,
    kOptionHelpSdk = 336,
    kOptionHelpEnv = 337,
};

// Settings values by key id, as the settings accessors give them.
class IEditorSettingsSource {
public:
    virtual ~IEditorSettingsSource() = default;
    // The option of the current compiler preset, or its default; false when there is none.
    virtual bool GetCompilerValue(unsigned keyId, std::string& value) const = 0;
    // The key of section Project; false when it is missing.
    virtual bool GetProjectValue(unsigned keyId, std::string& value) const = 0;
};

// Starts a program from its argument vector, without a shell and without waiting.
class IProgramStarter {
public:
    virtual ~IProgramStarter() = default;
    // 0 when started; otherwise 2 (not found), 11 (not a program) or another error code.
    virtual int StartProgram(const std::vector<std::string>& arguments) = 0;
    // The same with a show state: 7 (minimised without activation) asks for the program's first
    // window to be minimised where the window system allows it. Others ignore the state.
    virtual int StartProgramShown(const std::vector<std::string>& arguments, int showCmd) {
        (void)showCmd;
        return StartProgram(arguments);
    }
};

// Opens a file in a document window (or brings the window that shows it to the top), within
// a batch of the frame.
class IFileOpener {
public:
    virtual ~IFileOpener() = default;
    virtual bool OpenFileWindow(const std::string& name, bool readOnly) = 0;
};

struct EditServices {
    IHelpService& help;
    IProgramStarter& programs;
    IFileOpener& files;
    const IEditorSettingsSource& settings;
    std::string helpFile;        // the program's own help file
    std::string directory;       // the current directory: the active document's
    std::string includeVariable; // the INCLUDE environment variable, empty when unset
};

} // namespace tn
