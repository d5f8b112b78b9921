// The ids of the commands a file edit window hands to the editing commands.
#pragma once

namespace tn {

enum EditCommandId : unsigned {
    kCmdUndo = 2001,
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
    kCmdMark = 3006,
    kCmdGotoMark = 3007,
    kCmdGotoLine = 3008,
    kCmdMatchBrace = 3009,
    kCmdHelpSdk = 8004,
    kCmdHelpEnvironment = 8005,
    kCmdContextHelp = 8008,
};

} // namespace tn
