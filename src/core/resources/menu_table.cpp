// The items of menu bars 3 and 4 and of the context menu 5.
#include "core/resources/menu_table.h"
#include "core/resources/command_ids.h"

namespace tn {
namespace {

constexpr MenuItem kSeparator{0, ""};

// Menu bar 3: no document window.

constexpr MenuItem kNoDocFile[] = {
    {kCmdNew, "&New\tCtrl+N"},
    {kCmdOpen, "&Open...\tCtrl+O"},
    kSeparator,
    {kCmdManageFiles, "&Manage Files...\tF4"},
    kSeparator,
    {kCmdExit, "E&xit"},
};

constexpr MenuItem kNoDocGlobal[] = {
    {kCmdGlobalSettings, "&Global Settings..."},
    kSeparator,
    {kCmdGlobalSearch, "Global &Search...\tCtrl+Shift+F5"},
};

constexpr MenuItem kNoDocProject[] = {
    {kCmdBuild, "&Build\tF2"},
    {kCmdBuildTarget, "Build &Target...\tCtrl+F2"},
    {kCmdTest, "Test P&roject"},
    {kCmdLink, "&Link"},
    {kCmdDebug, "&Debug"},
    kSeparator,
    {kCmdViewLog, "&View Results"},
    {kCmdNextError, "Next &Error\tF6"},
    {kCmdPrevError, "Previous Err&or\tShift+F6"},
    {kCmdStopCommand, "&Stop\tCtrl+Shift+F2"},
    kSeparator,
    {kCmdSelectProject, "Select &Project..."},
    {kCmdConfigureProject, "Co&nfigure..."},
};

constexpr MenuItem kTools[] = {
    {kCmdCompare, "Compare &Files..."},
    {kCmdExtractStrings, "&Extract Strings..."},
    {kCmdSysMetrics, "&System Metrics..."},
    kSeparator,
    {kCmdDialogEditor, "&Dialog Editor..."},
    {kCmdImageEditor, "&Image Editor..."},
    {kCmdCalculator, "&Calculator..."},
    kSeparator,
    {kCmdRun, "&Run..."},
    kSeparator,
    {kCmdRecord, "Record &Macro\tCtrl+Shift+R"},
    {kCmdMacro, "Macr&os...\tCtrl+Shift+P"},
};

constexpr MenuItem kNoDocHelp[] = {
    {kCmdHelpContents, "&Contents"},
    {kCmdHelpSearch, "Search for &Help on..."},
    kSeparator,
    {kCmdAbout, "&About Tarnel..."},
};

constexpr MenuPopup kNoDocumentBar[] = {
    {"&File", kNoDocFile}, {"&Global", kNoDocGlobal}, {"&Project", kNoDocProject},
    {"&Tools", kTools},    {"&Help", kNoDocHelp},
};

// Menu bar 4: document windows exist.

constexpr MenuItem kDocFile[] = {
    {kCmdNew, "&New\tCtrl+N"},
    {kCmdOpen, "&Open...\tCtrl+O"},
    kSeparator,
    {kCmdSave, "&Save\tCtrl+S"},
    {kCmdSaveAs, "Save &As...\tF12"},
    {kCmdSaveAll, "Save A&ll\tCtrl+Shift+S"},
    kSeparator,
    {kCmdManageFiles, "&Manage Files...\tF4"},
    kSeparator,
    {kCmdPrint, "&Print...\tShift+F12"},
    {kCmdPrintSetup, "P&rint Setup..."},
    kSeparator,
    {kCmdExit, "E&xit"},
};

constexpr MenuItem kDocEdit[] = {
    {kCmdUndo, "&Undo\tCtrl+Z"},
    {kCmdRedo, "&Redo\tCtrl+Y"},
    kSeparator,
    {kCmdCut, "Cu&t\tCtrl+X"},
    {kCmdCopy, "&Copy\tCtrl+C"},
    {kCmdPaste, "&Paste\tCtrl+V"},
    {kCmdPasteFile, "Paste &File..."},
    kSeparator,
    {kCmdUpperCase, "Upp&er Case\tCtrl+U"},
    {kCmdLowerCase, "L&ower Case\tCtrl+L"},
    {kCmdTranspose, "Tr&anspose\tCtrl+T"},
    kSeparator,
    {kCmdShiftLeft, "Shift &Left\tShift+TAB"},
    {kCmdShiftRight, "Shift Ri&ght\tCtrl+TAB"},
    kSeparator,
    {kCmdAddNextOccurrence, "Add Next Occurre&nce\tCtrl+D"},
};

constexpr MenuItem kDocSearch[] = {
    {kCmdFind, "&Find...\tF5"},
    {kCmdFindNext, "Find &Next\tCtrl+F5"},
    {kCmdFindPrev, "Find &Previous\tShift+F5"},
    kSeparator,
    {kCmdReplace, "&Replace...\tF8"},
    {kCmdReplaceNext, "Replace Ne&xt\tCtrl+F8"},
    kSeparator,
    {kCmdGotoLine, "Goto &Line...\tCtrl+G"},
    kSeparator,
    {kCmdMark, "Toggle Boo&kmark\tCtrl+M"},
    {kCmdGotoMark, "Next Book&mark\tAlt+Down Arrow"},
    {kCmdPrevMark, "Pre&vious Bookmark\tAlt+Up Arrow"},
    kSeparator,
    {kCmdFoldBlock, "F&old or Unfold Block\tCtrl+K"},
    {kCmdFoldAll, "Fold &All\tCtrl+Shift+K"},
    {kCmdUnfoldAll, "&Unfold All\tCtrl+Shift+J"},
    kSeparator,
    {kCmdMatchBrace, "Match &Brace\tF9"},
    kSeparator,
    {kCmdGlobalSearch, "&Global Search...\tCtrl+Shift+F5"},
};

// The code intelligence of the language server.
constexpr MenuItem kDocCode[] = {
    {kCmdGotoDefinition, "Go to &Definition\tF3"},
    {kCmdGotoDeclaration, "Go to D&eclaration\tCtrl+F3"},
    {kCmdNavigateBack, "&Back\tAlt+Left Arrow"},
    {kCmdNavigateForward, "&Forward\tAlt+Right Arrow"},
    {kCmdFindReferences, "List &References\tShift+F3"},
    {kCmdSwitchHeaderSource, "&Switch Header/Source"},
    {kCmdGotoSymbol, "Go to S&ymbol...\tCtrl+Shift+O"},
    kSeparator,
    {kCmdCodeComplete, "&Complete\tCtrl+Space"},
    {kCmdSignatureHelp, "Si&gnature Help\tCtrl+Shift+Space"},
    {kCmdShowHover, "Show &Type\tCtrl+Shift+H"},
    {kCmdRenameSymbol, "Re&name Symbol...\tCtrl+Shift+F3"},
    {kCmdShowProblems, "&Problems"},
};

constexpr MenuItem kDocSettings[] = {
    {kCmdGlobalSettings, "&Global Settings..."},
    kSeparator,
    {kCmdAlign, "&Maintain Indentation"},
    {kCmdIndent, "&Block Indent"},
    {kCmdReadOnly, "&Read Only"},
    {kCmdShowHScroll, "Show &Horiz Scroll"},
    {kCmdShowVScroll, "Show &Vert Scroll"},
    {kCmdClean, "Mark &Clean"},
    {kCmdFont, "&Font..."},
};

constexpr MenuItem kDocProject[] = {
    {kCmdBuild, "&Build\tF2"},
    {kCmdBuildTarget, "Build &Target...\tCtrl+F2"},
    {kCmdTest, "Test P&roject"},
    {kCmdCompile, "&Compile"},
    {kCmdLink, "&Link"},
    {kCmdDebug, "&Debug"},
    kSeparator,
    {kCmdViewLog, "&View Results"},
    {kCmdNextError, "Next &Error\tF6"},
    {kCmdPrevError, "Previous Err&or\tShift+F6"},
    {kCmdStopCommand, "&Stop\tCtrl+Shift+F2"},
    kSeparator,
    {kCmdSelectProject, "Select &Project..."},
    {kCmdConfigureProject, "Co&nfigure..."},
};

constexpr MenuItem kDocWindow[] = {
    {kCmdNewWindow, "&New Window"},
    kSeparator,
    {kCmdTileVert, "Tile &Across"},
    {kCmdTileHorz, "Tile &Down"},
    {kCmdCascade, "&Cascade"},
    {kCmdArrangeIcons, "Arrange &Icons"},
    {kCmdCloseAll, "C&lose All"},
    kSeparator,
    {kCmdSelector, "Use &Selector...\tF11"},
};

constexpr MenuItem kDocHelp[] = {
    {kCmdHelpContents, "&Contents"},
    {kCmdHelpSearch, "Search for &Help on..."},
    kSeparator,
    {kCmdHelpContext, "&Window context\tF1"},
    {kCmdHelpSdk, "&SDK\tShift+F1"},
    {kCmdHelpEnvironment, "&Environment\tCtrl+F1"},
    {kCmdFileStats, "&File Statistics\tCtrl+Shift+F1"},
    kSeparator,
    {kCmdAbout, "&About Tarnel..."},
};

constexpr MenuPopup kDocumentBar[] = {
    {"&File", kDocFile},         {"&Edit", kDocEdit},       {"&Search", kDocSearch},
    {"Sett&ings", kDocSettings}, {"&Project", kDocProject}, {"&Tools", kTools},
    {"&Code", kDocCode},         {"&Window", kDocWindow},   {"&Help", kDocHelp},
};

// Menu 5: the context menu of a document; it shows no key texts.

constexpr MenuItem kEditPopup[] = {
    {kCmdUndo, "&Undo"},
    kSeparator,
    {kCmdCut, "Cu&t"},
    {kCmdCopy, "&Copy"},
    {kCmdPaste, "&Paste"},
    kSeparator,
    {kCmdUpperCase, "Upp&er Case"},
    {kCmdLowerCase, "L&ower Case"},
    {kCmdTranspose, "Tr&anspose"},
    kSeparator,
    {kCmdShiftLeft, "Shift &Left"},
    {kCmdShiftRight, "Shift Ri&ght"},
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
