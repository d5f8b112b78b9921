// The items of menu bars 3 and 4 and of the context menu 5.
#include "core/resources/menu_table.h"

namespace tn {
namespace {

constexpr MenuItem kSeparator{0, ""};

// Menu bar 3: no document window.

constexpr MenuItem kNoDocFile[] = {
    {1001, "&New\tCtrl+N"},
    {1002, "&Open...\tCtrl+O"},
    kSeparator,
    {1003, "&Manage Files...\tF4"},
    kSeparator,
    {1009, "E&xit"},
};

constexpr MenuItem kNoDocGlobal[] = {
    {4008, "&Global Settings..."},
    kSeparator,
    {3010, "&Global Search...\tCtrl+Shift+F5"},
};

constexpr MenuItem kNoDocProject[] = {
    {5005, "&Build\tF2"},
    {5006, "Build &Target...\tCtrl+F2"},
    {5008, "Test P&roject"},
    {5004, "&Link"},
    {5007, "&Debug"},
    kSeparator,
    {5009, "&View Results"},
    kSeparator,
    {5000, "Select &Project..."},
    {5001, "&Configure..."},
};

constexpr MenuItem kTools[] = {
    {6000, "Compare &Files..."},
    {6001, "&Extract Strings..."},
    {6002, "&System Metrics..."},
    kSeparator,
    {6003, "&Dialog Editor..."},
    {6004, "&Image Editor..."},
    {6005, "&Calculator..."},
    kSeparator,
    {6006, "&Run..."},
};

constexpr MenuItem kNoDocHelp[] = {
    {8001, "&Contents"},
    {8002, "Search for &Help on..."},
    kSeparator,
    {8007, "&About Tarnel..."},
};

constexpr MenuPopup kNoDocumentBar[] = {
    {"&File", kNoDocFile}, {"&Global", kNoDocGlobal}, {"&Project", kNoDocProject},
    {"&Tools", kTools},    {"&Help", kNoDocHelp},
};

// Menu bar 4: document windows exist.

constexpr MenuItem kDocFile[] = {
    {1001, "&New\tCtrl+N"},
    {1002, "&Open...\tCtrl+O"},
    kSeparator,
    {1004, "&Save\tCtrl+S"},
    {1005, "Save &As...\tF12"},
    {1006, "Save A&ll\tCtrl+Shift+S"},
    kSeparator,
    {1003, "&Manage Files...\tF4"},
    kSeparator,
    {1007, "&Print...\tShift+F12"},
    {1008, "P&rint Setup..."},
    kSeparator,
    {1009, "E&xit"},
};

constexpr MenuItem kDocEdit[] = {
    {2001, "&Undo\tCtrl+Z"},
    kSeparator,
    {2003, "Cu&t\tCtrl+X"},
    {2004, "&Copy\tCtrl+C"},
    {2007, "&Paste\tCtrl+V"},
    {2008, "Paste &File..."},
    kSeparator,
    {2009, "&Upper Case\tCtrl+U"},
    {2010, "L&ower Case\tCtrl+L"},
    {2013, "Transpose\tCtrl+T"},
    kSeparator,
    {2011, "Shift &Left\tShift+TAB"},
    {2012, "Shift &Right\tCtrl+TAB"},
};

constexpr MenuItem kDocSearch[] = {
    {3001, "&Find...\tF5"},
    {3002, "Find &Next\tCtrl+F5"},
    {3003, "Find &Previous\tShift+F5"},
    kSeparator,
    {3004, "&Replace...\tF8"},
    {3005, "Replace Ne&xt\tCtrl+F8"},
    kSeparator,
    {3008, "Goto &Line...\tCtrl+G"},
    kSeparator,
    {3009, "Match &Brace\tF9"},
    kSeparator,
    {3010, "&Global Search...\tCtrl+Shift+F5"},
};

constexpr MenuItem kDocSettings[] = {
    {4008, "&Global Settings..."},
    kSeparator,
    {4001, "&Maintain Indentation"},
    {4002, "&Block Indent"},
    {4003, "&Read Only"},
    {4005, "Show &Horiz Scroll"},
    {4006, "Show &Vert Scroll"},
    {4004, "Mark &Clean"},
    {4007, "&Font..."},
};

constexpr MenuItem kDocProject[] = {
    {5005, "&Build\tF2"},
    {5006, "Build &Target...\tCtrl+F2"},
    {5008, "Test P&roject"},
    {5002, "&Compile"},
    {5004, "&Link"},
    {5007, "&Debug"},
    kSeparator,
    {5009, "&View Results"},
    kSeparator,
    {5000, "Select &Project..."},
    {5001, "&Configure..."},
};

constexpr MenuItem kDocWindow[] = {
    {7000, "Tile &Across"},          {7001, "Tile &Down"}, {7002, "&Cascade"},
    {7003, "Arrange &Icons"},        {7004, "C&lose All"}, kSeparator,
    {7005, "Use &Selector...\tF11"},
};

constexpr MenuItem kDocHelp[] = {
    {8001, "&Contents"},
    {8002, "Search for &Help on..."},
    kSeparator,
    {8003, "&Window context\tF1"},
    {8004, "&SDK\tShift+F1"},
    {8005, "&Environment\tCtrl+F1"},
    {8006, "&File Statistics\tCtrl+Shift+F1"},
    kSeparator,
    {8007, "&About Tarnel..."},
};

constexpr MenuPopup kDocumentBar[] = {
    {"&File", kDocFile},         {"&Edit", kDocEdit},       {"&Search", kDocSearch},
    {"Se&ttings", kDocSettings}, {"&Project", kDocProject}, {"&Tools", kTools},
    {"&Window", kDocWindow},     {"&Help", kDocHelp},
};

// Menu 5: the context menu of a document; it shows no key texts.

constexpr MenuItem kEditPopup[] = {
    {2001, "&Undo"},     kSeparator, {2003, "Cu&t"},        {2004, "&Copy"},
    {2007, "&Paste"},    kSeparator, {2009, "&Upper Case"}, {2010, "L&ower Case"},
    {2013, "Transpose"}, kSeparator, {2011, "Shift &Left"}, {2012, "Shift &Right"},
};

constexpr MenuPopup kEditPopupMenu[] = {
    {"&Edit", kEditPopup},
};

constexpr MenuResource kMenus[] = {
    {kNoDocumentMenuId, kNoDocumentBar},
    {kDocumentMenuId, kDocumentBar},
    {kEditPopupMenuId, kEditPopupMenu},
};

} // namespace

std::span<const MenuResource> MenuResources() {
    return kMenus;
}

const MenuResource* FindMenuResource(unsigned id) {
    for (const MenuResource& menu : kMenus)
        if (menu.id == id)
            return &menu;
    return nullptr;
}

} // namespace tn
