// Every command id of the menus, the tool bar and the key bindings, by name. Each id is also
// the string-table id of the command's status-bar help text.
#pragma once

namespace tn {

enum CommandId : unsigned {
    // File
    kCmdNew = 1001,
    kCmdOpen = 1002,
    kCmdManageFiles = 1003,
    kCmdSave = 1004,
    kCmdSaveAs = 1005,
    kCmdSaveAll = 1006,
    kCmdPrint = 1007,
    kCmdPrintSetup = 1008,
    kCmdExit = 1009,
    kCmdClose = 1010,
    kCmdRecentSeparator = 1020,
    kCmdFirstRecentFile = 1021,
    kCmdLastRecentFile = 1026,

    // Edit
    kCmdUndo = 2001,
    kCmdRedo = 2002,
    kCmdCut = 2003,
    kCmdCopy = 2004,
    kCmdCutAppend = 2005,
    kCmdCopyAppend = 2006,
    kCmdPaste = 2007,
    kCmdPasteFile = 2008,
    kCmdUpperCase = 2009,
    kCmdLowerCase = 2010,
    kCmdShiftLeft = 2011,
    kCmdShiftRight = 2012,
    kCmdTranspose = 2013,
    kCmdMoveBackEnd = 2014,
    kCmdSelBackEnd = 2015,
    kCmdMoveBackStart = 2016,
    kCmdSelBackStart = 2017,
    kCmdMoveFwdEnd = 2018,
    kCmdSelFwdEnd = 2019,
    kCmdMoveFwdStart = 2020,
    kCmdSelFwdStart = 2021,
    kCmdAddNextOccurrence = 2022,

    // Search
    kCmdFind = 3001,
    kCmdFindNext = 3002,
    kCmdFindPrev = 3003,
    kCmdReplace = 3004,
    kCmdReplaceNext = 3005,
    kCmdMark = 3006,
    kCmdGotoMark = 3007,
    kCmdGotoLine = 3008,
    kCmdMatchBrace = 3009,
    kCmdGlobalSearch = 3010,
    kCmdPrevMark = 3011,
    kCmdFoldBlock = 3012,
    kCmdFoldAll = 3013,
    kCmdUnfoldAll = 3014,

    // Code intelligence (the language server), in the Search menu
    kCmdCodeComplete = 3020,
    kCmdGotoDefinition = 3021,
    kCmdGotoDeclaration = 3022,
    kCmdNavigateBack = 3023,
    kCmdNavigateForward = 3024,
    kCmdFindReferences = 3025,
    kCmdSwitchHeaderSource = 3026,
    kCmdGotoSymbol = 3027,
    kCmdShowHover = 3028,
    kCmdRenameSymbol = 3029,
    kCmdShowProblems = 3030,
    kCmdSignatureHelp = 3031,

    // Settings
    kCmdInsert = 4000,
    kCmdAlign = 4001,
    kCmdIndent = 4002,
    kCmdReadOnly = 4003,
    kCmdClean = 4004,
    kCmdShowHScroll = 4005,
    kCmdShowVScroll = 4006,
    kCmdFont = 4007,
    kCmdGlobalSettings = 4008,

    // Project
    kCmdSelectProject = 5000,
    kCmdConfigureProject = 5001,
    kCmdCompile = 5002,
    kCmdLink = 5004,
    kCmdBuild = 5005,
    kCmdBuildTarget = 5006,
    kCmdDebug = 5007,
    kCmdTest = 5008,
    kCmdViewLog = 5009,
    // The build log's walk over its errors and warnings, and the end of a running command.
    kCmdNextError = 5020,
    kCmdPrevError = 5021,
    kCmdStopCommand = 5022,

    // Tools
    kCmdCompare = 6000,
    kCmdExtractStrings = 6001,
    kCmdSysMetrics = 6002,
    kCmdDialogEditor = 6003,
    kCmdImageEditor = 6004,
    kCmdCalculator = 6005,
    kCmdRun = 6006,
    kCmdRecord = 6007,
    kCmdMacro = 6008,
    // Each plays one named macro: the key-bindable commands of the macro library.
    kCmdPlayMacroFirst = 6100,
    kCmdPlayMacroLast = 6149,

    // Window
    kCmdTileVert = 7000,
    kCmdTileHorz = 7001,
    kCmdCascade = 7002,
    kCmdArrangeIcons = 7003,
    kCmdCloseAll = 7004,
    kCmdSelector = 7005,
    kCmdNewWindow = 7006,

    // Help
    kCmdHelpContents = 8001,
    kCmdHelpSearch = 8002,
    kCmdHelpContext = 8003,
    kCmdHelpSdk = 8004,
    kCmdHelpEnvironment = 8005,
    kCmdFileStats = 8006,
    kCmdAbout = 8007,
    kCmdContextHelp = 8008,
};

} // namespace tn
