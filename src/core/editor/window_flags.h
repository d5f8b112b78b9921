// The flags word of a document window and the global flags the editor reads.
#pragma once

namespace tn {

// The low six bits are the open options kept with each remembered document.
enum WindowFlag : unsigned {
    kWindowReadOnly = 0x001,
    kWindowHexView = 0x002,
    kWindowHScroll = 0x004,
    kWindowVScroll = 0x008,
    kWindowMaintainIndent = 0x010,
    kWindowBlockIndent = 0x020, // only together with kWindowMaintainIndent
    kWindowFileDocument = 0x040,
    kWindowUntitled = 0x080,
    kWindowOvertype = 0x100,
    kWindowModified = 0x200,
};

// Bits of the global flags word that editing reads (the settings name the whole word; the
// editor does not depend on them).
enum GlobalEditFlag : unsigned {
    kGlobalSpaceDelimitsWords = 0x080,
    kGlobalProjectFeaturesOff = 0x200,
};

// The settings the editing commands read, passed in by the window.
struct EditSettings {
    int tabWidth = 8;
    int indentWidth = 4;
    unsigned globalFlags = 0x408;

    // Never below 1, whatever was stored.
    int TabWidth() const { return tabWidth > 0 ? tabWidth : 1; }
};

} // namespace tn
