// Names for the ids of the string table. Command help texts are under the command ids and the
// metric descriptions under the metric indices; neither is named here.
#pragma once

namespace tn::str {

// Application core.
inline constexpr unsigned kProductName = 100;
inline constexpr unsigned kBanner = 101;
inline constexpr unsigned kRelease = 102;
inline constexpr unsigned kTabTooSmall = 104;
inline constexpr unsigned kIndentTooSmall = 105;
inline constexpr unsigned kStatusBarFailed = 117;
inline constexpr unsigned kToolBarFailed = 118;
inline constexpr unsigned kOutOfMemory = 127;
inline constexpr unsigned kPaneIns = 129;
inline constexpr unsigned kPaneOvr = 130;
inline constexpr unsigned kPaneEdit = 131;
inline constexpr unsigned kPaneRead = 132;
inline constexpr unsigned kPaneClean = 133;
inline constexpr unsigned kPaneModified = 134;
inline constexpr unsigned kPaneIndentModes = 135; // " ,Align,Indent"
inline constexpr unsigned kPaneNoAutoSave = 136;
inline constexpr unsigned kPaneAutoSave = 137;
inline constexpr unsigned kPaneCaps = 138;
inline constexpr unsigned kPaneNum = 139;
inline constexpr unsigned kHelpSystemMenu = 156;
inline constexpr unsigned kHelpWindowListItem = 157;
inline constexpr unsigned kHelpRecentFile = 158;
inline constexpr unsigned kSectionNames = 300; // "Settings|Session|Project|Key Bindings|"
inline constexpr unsigned kPresetNames = 301;  // the seven compiler preset sections
inline constexpr unsigned kAboutMemory = 500;
inline constexpr unsigned kUnimplementedFeature = 501;
inline constexpr unsigned kUnimplementedCommand = 502;
inline constexpr unsigned kOperationCancelled = 503;
inline constexpr unsigned kSettingsNotSaved = 9700;
inline constexpr unsigned kSettingsFileUnreadable = 9701;
inline constexpr unsigned kLostSettings = 9702;
inline constexpr unsigned kLostProjectSettings = 9703;
inline constexpr unsigned kLostProjectEntry = 9704;
inline constexpr unsigned kTooLargeForEditWindow = 9710;
inline constexpr unsigned kNotEnoughMemoryForEditWindow = 9711;

// Editor and file viewer.
inline constexpr unsigned kSaveBeforeContinuing = 120;
inline constexpr unsigned kSaveBeforeClosing = 526;
inline constexpr unsigned kErrorAccessing = 520;
inline constexpr unsigned kNotEnoughMemoryToEdit = 521;
inline constexpr unsigned kNonAnsiCharacter = 522;
inline constexpr unsigned kInvalidTerminators = 523;
inline constexpr unsigned kOpenInAnotherWindow = 524;
inline constexpr unsigned kCreateNewFile = 525;
inline constexpr unsigned kFileStatistics = 527;
inline constexpr unsigned kBraceNotFound = 528;
inline constexpr unsigned kCannotOpen = 529;
inline constexpr unsigned kInvalidExecutable = 530;
inline constexpr unsigned kCreateProcessError = 531;
inline constexpr unsigned kProjectErrorLog = 532;
inline constexpr unsigned kViewStatistics = 560;

// File-error causes, in the order of their texts.
inline constexpr unsigned kCauseUnspecified = 161;
inline constexpr unsigned kCauseFileNotFound = 162;
inline constexpr unsigned kCauseBadPath = 163;
inline constexpr unsigned kCauseTooManyOpenFiles = 164;
inline constexpr unsigned kCauseAccessDenied = 165;
inline constexpr unsigned kCauseInvalidFile = 166;
inline constexpr unsigned kCauseDirectoryFull = 167;
inline constexpr unsigned kCauseBadSeek = 168;
inline constexpr unsigned kCauseHardIO = 169;
inline constexpr unsigned kCauseSharingViolation = 170;
inline constexpr unsigned kCauseLockViolation = 171;
inline constexpr unsigned kCauseDiskFull = 172;
inline constexpr unsigned kCauseEndOfFile = 173;
inline constexpr unsigned kCauseNotRegularFile = 190;
inline constexpr unsigned kCauseLinkLoop = 191;

// Search and comparison.
inline constexpr unsigned kRegexInvalid = 580;
inline constexpr unsigned kRegexTooComplex = 581;
inline constexpr unsigned kRegexUnmatchedOpen = 582;
inline constexpr unsigned kRegexUnmatchedClose = 583;
inline constexpr unsigned kRestartFromStart = 584;
inline constexpr unsigned kRestartFromEnd = 585;
inline constexpr unsigned kCannotFind = 586;
inline constexpr unsigned kGrepTitle = 587;
inline constexpr unsigned kSearchGaveUp = 588;
inline constexpr unsigned kSearchGaveUpAtLine = 589;
inline constexpr unsigned kExtractGaveUpAtOffset = 590;
inline constexpr unsigned kCompareTitle = 600;
inline constexpr unsigned kComparingFiles = 601;
inline constexpr unsigned kCompareWithItself = 602;

// Project: the keys of the Project section, the preset option keys and their defaults.
inline constexpr unsigned kKeyProject = 302;
inline constexpr unsigned kKeyEnvironment = 303;
inline constexpr unsigned kKeyTarget = 304;
inline constexpr unsigned kKeyTestArgs = 305;
inline constexpr unsigned kKeyDebugBuild = 306;
inline constexpr unsigned kKeyBuildDir = 307;
inline constexpr unsigned kKeyGenerator = 308;

inline constexpr unsigned kOptCompiler = 310;
inline constexpr unsigned kOptCompileArgs = 311;
inline constexpr unsigned kOptCompileRelease = 312;
inline constexpr unsigned kOptCompileDebug = 313;
inline constexpr unsigned kOptLinker = 314;
inline constexpr unsigned kOptLinkArgs = 315;
inline constexpr unsigned kOptLinkRelease = 316;
inline constexpr unsigned kOptLinkDebug = 317;
inline constexpr unsigned kOptLinkObjects = 318;
inline constexpr unsigned kOptLinkListFile = 319;
inline constexpr unsigned kOptLinkLibs = 320;
inline constexpr unsigned kOptLinkLibsRelease = 321;
inline constexpr unsigned kOptLinkLibsDebug = 322;
inline constexpr unsigned kOptLinkDefsFile = 323;
inline constexpr unsigned kOptBuilder = 324;
inline constexpr unsigned kOptBuildArgs = 325;
inline constexpr unsigned kOptBuildRelease = 326;
inline constexpr unsigned kOptBuildDebug = 327;
inline constexpr unsigned kOptRC = 328;
inline constexpr unsigned kOptRCArgs = 329;
inline constexpr unsigned kOptRCRelease = 330;
inline constexpr unsigned kOptRCDebug = 331;
inline constexpr unsigned kOptDebugger = 332;
inline constexpr unsigned kOptFileFilter = 333;
inline constexpr unsigned kOptGrepFiles = 334;
inline constexpr unsigned kOptInclude = 335;
inline constexpr unsigned kOptHelpSDK = 336;
inline constexpr unsigned kOptHelpEnv = 337;
inline constexpr unsigned kFirstOption = kOptCompiler;
inline constexpr unsigned kLastOption = kOptHelpEnv;

// The built-in default of option `keyId` in preset section `section` (4 to 7, and the CMake
// presets 9 and 10 from 9900 on; section 8 has none). A default of one blank means the empty
// value.
inline constexpr unsigned kFirstCMakePresetDefault = 9900;
constexpr unsigned PresetDefaultId(unsigned keyId, unsigned section) {
    if (section >= 9)
        return kFirstCMakePresetDefault + 28 * (section - 9) + (keyId - 310);
    return keyId + 28 * (section - 3);
}

inline constexpr unsigned kNotAllowedHere = 620;
inline constexpr unsigned kTaskSucceeded = 621;
inline constexpr unsigned kTaskFailed = 622;
inline constexpr unsigned kProjectConsoleTitle = 623;

// Project commands, launcher and manual pages on this platform.
inline constexpr unsigned kNoManualEntry = 9300;
inline constexpr unsigned kManualPageTitle = 9301;
inline constexpr unsigned kEmptyToolOption = 9302;
inline constexpr unsigned kProjectIniUnreadable = 9303;
inline constexpr unsigned kCommandRunning = 9305;
inline constexpr unsigned kBuildLogTitle = 9800;
inline constexpr unsigned kBuildLogFolder = 9801;
inline constexpr unsigned kTaskFailedStatus = 9802;
inline constexpr unsigned kTaskStopped = 9803;
inline constexpr unsigned kBuildFolderIsFile = 9804;
inline constexpr unsigned kNoCMakeLists = 9805;
inline constexpr unsigned kToolNotInstalled = 9806;
inline constexpr unsigned kNoLinkObjects = 9807;
inline constexpr unsigned kTargetNotSet = 9808;
inline constexpr unsigned kNoCMakeProgram = 9809;
inline constexpr unsigned kNoBuildMessages = 9810;
inline constexpr unsigned kCommandStillRunning = 9811;

// Files: date names and file management.
inline constexpr unsigned kDayNames = 210;
inline constexpr unsigned kMonthNames = 211;
inline constexpr unsigned kCannotCopyMultiple = 640;
inline constexpr unsigned kInvalidOperationForPath = 641;
inline constexpr unsigned kCopyToItself = 642;
inline constexpr unsigned kReplaceExisting = 643;
inline constexpr unsigned kReplaceOpenDocument = 9400;

// Printing.
inline constexpr unsigned kPrintTitlePrefix = 112;
inline constexpr unsigned kDefaultMargins = 200;
inline constexpr unsigned kDefaultHeader = 201;
inline constexpr unsigned kDefaultFooter = 202;
inline constexpr unsigned kInvalidMargin = 660;
inline constexpr unsigned kMarginsCm = 661;
inline constexpr unsigned kMarginsInches = 662;
inline constexpr unsigned kCannotCreatePrinterFont = 663;
inline constexpr unsigned kCannotPrint = 664;
inline constexpr unsigned kCannotAccessPrinter = 665;
// Printing to a PDF file and the page setup's room (9500 on).
inline constexpr unsigned kCannotWritePdf = 9500;
inline constexpr unsigned kPageTemplateTooLong = 9501;
// The cancel box of a print job: document, printer and port.
inline constexpr unsigned kPrintingOn = 9502;
inline constexpr unsigned kCannotPrintBecause = 9503;

// Tools.
inline constexpr unsigned kExtractTitle = 680;
inline constexpr unsigned kExtractingStrings = 681;
inline constexpr unsigned kWindowSelectorTitle = 682;

// The workspace: view switches, recovery of unsaved documents, files changed on disk, the
// command line's help (9600 to 9699).
inline constexpr unsigned kSyntaxColouringBox = 9600;

// Code intelligence (9850 to 9899).
inline constexpr unsigned kClangdMissing = 9850;
inline constexpr unsigned kClangdFailed = 9851;
inline constexpr unsigned kClangdProgress = 9852;
inline constexpr unsigned kLspInvalidUtf8 = 9853;
inline constexpr unsigned kLspTooLarge = 9854;
inline constexpr unsigned kLspNothingFound = 9855;
inline constexpr unsigned kLspNotRunning = 9856;
inline constexpr unsigned kProblemsTitle = 9857;
inline constexpr unsigned kReferencesTitle = 9858;
inline constexpr unsigned kGotoSymbolTitle = 9859;
inline constexpr unsigned kGotoSymbolLabel = 9860;
inline constexpr unsigned kRenameTitle = 9861;
inline constexpr unsigned kRenameLabel = 9862;
inline constexpr unsigned kRenameConfirm = 9863;
inline constexpr unsigned kRenameFileChanged = 9864;
inline constexpr unsigned kCodeIntelligenceBox = 9865;
inline constexpr unsigned kClangdReady = 9866;
inline constexpr unsigned kClangdRestarted = 9867;
inline constexpr unsigned kClangdStarting = 9868;
inline constexpr unsigned kProblemLine = 9869;
inline constexpr unsigned kReferenceLine = 9870;
inline constexpr unsigned kNoProblems = 9871;
// The severities of diagnostics, error to hint, in order.
inline constexpr unsigned kSeverityError = 9872;
// The compile flags changed while clangd ran (10600 to 10699).
inline constexpr unsigned kClangdFlagsChanged = 10600;
inline constexpr unsigned kLineNumbersBox = 9601;
inline constexpr unsigned kFoldingBox = 9602;
// The cancel box of the file view's Find.
inline constexpr unsigned kSearchingFile = 9603;
inline constexpr unsigned kPrintingRecordsShown = 9604;
inline constexpr unsigned kRecoveryTitle = 9610;
inline constexpr unsigned kRecoveryText = 9611;
inline constexpr unsigned kRecoveryItem = 9612;
inline constexpr unsigned kRecoveryUntitledItem = 9613;
inline constexpr unsigned kRecoverChecked = 9614;
inline constexpr unsigned kDiscardAll = 9615;
inline constexpr unsigned kDecideLater = 9616;
inline constexpr unsigned kRecoveredCount = 9617;
inline constexpr unsigned kRecoveryOff = 9618;
inline constexpr unsigned kRecoverySetAside = 9619;
inline constexpr unsigned kChangedOnDisk = 9620;
inline constexpr unsigned kDeletedOnDisk = 9621;
inline constexpr unsigned kReloadedFromDisk = 9622;
inline constexpr unsigned kOverwriteChangedFile = 9623;
inline constexpr unsigned kUsageText = 9630;
inline constexpr unsigned kVersionText = 9631;
// A large file loading beside its window: the progress, a load given up, a command refused.
inline constexpr unsigned kLoadingProgress = 10200;
inline constexpr unsigned kLoadingCancelled = 10201;
inline constexpr unsigned kStillLoading = 10202;

// Tool windows: the cancel box, the Compare Files and Extract Strings dialogs (9000 on).
inline constexpr unsigned kYieldCancel = 9000;
inline constexpr unsigned kCompareDialogTitle = 9001;
inline constexpr unsigned kWorkingDirectoryLabel = 9002;
inline constexpr unsigned kFirstFileLabel = 9003;
inline constexpr unsigned kSecondFileLabel = 9004;
inline constexpr unsigned kCompareBrowse = 9005;
inline constexpr unsigned kExtractDialogTitle = 9006;
inline constexpr unsigned kBinaryFilesLabel = 9007;
inline constexpr unsigned kFilterPatternLabel = 9008;
inline constexpr unsigned kExtractBrowse = 9009;
inline constexpr unsigned kExtractHelp = 9010;
inline constexpr unsigned kBinaryFilesFilter = 9011;
inline constexpr unsigned kDialogOk = 9012;
inline constexpr unsigned kRunMinimizedHint = 9013;
inline constexpr unsigned kRunMinimizedUnavailable = 9014;
// The Find/Replace and Global Search windows (9100 to 9199).
inline constexpr unsigned kGrepSearching = 9100;
inline constexpr unsigned kGrepSubfoldersBox = 9101;

} // namespace tn::str
