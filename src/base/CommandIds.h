#pragma once
// Command numbers of the menus, toolbars and the views that handle them; the
// one table for every layer. The platform's standard commands start at 57600,
// the program's own at 32769 and 34100.

namespace nuvel::cmd {

// File
constexpr int kFileNew = 57600;
constexpr int kFileOpen = 57601;
constexpr int kFileClose = 57602;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
constexpr int kPageSetup = 57605;
constexpr int kPrintSetup = 57606;
constexpr int kPrint = 57607;
constexpr int kPrintPreview = 57609;
constexpr int kPrintLabel = 32784;  // "Set Print Label Data"
constexpr int kPageSize = 32805;    // "Schematic Page Size"
constexpr int kAppExit = 57665;
constexpr int kAppAbout = 57664;
constexpr int kFileMru1 = 57616;  // the recent files: kFileMru1 .. kFileMru1 + 3
// Edit and search
constexpr int kEditDelete = 57632;
constexpr int kEditCopy = 57634;
constexpr int kEditCut = 57635;
constexpr int kEditPaste = 57637;
constexpr int kEditSelectAll = 57642;
constexpr int kEditUndo = 57643;
constexpr int kEditRedo = 57644;
constexpr int kChangeBlockNumber = 32842;
constexpr int kProperties = 32829;
constexpr int kFindByName = 32776;
constexpr int kFindByNumber = 32780;
constexpr int kSetWexlType12 = 32827;
constexpr int kLineMenuDelete = 34803;  // "Delete" in the line's pop-up menu
// Placing from the palette (sent to the active view)
constexpr int kPlaceBlock = 32769;
// Lines
constexpr int kLink = 32714;
constexpr int kAutoRoute = 32819;
constexpr int kManualRoute = 32821;
constexpr int kConnectWithLine = 34806;
constexpr int kConnectWithoutLine = 34805;
constexpr int kConnectCutLine = 34807;
// The line's pop-up menu (with kLineMenuDelete above)
constexpr int kNoLine = 1557;
constexpr int kChangeLineNo = 32778;
constexpr int kCutLine = 34801;
constexpr int kJoinLine = 34802;
constexpr int kGoToPartner = 34804;
// Controller
constexpr int kConfiguration = 32773;
constexpr int kDisconnect = 32775;
constexpr int kReadFromController = 32771;
constexpr int kWexlToPc = 32782;
constexpr int kPcToWexl = 32781;
constexpr int kVerifyAfterWrite = 32901;  // check mark: read the program back after a write
constexpr int kMonitor = 32715;
constexpr int kRun = 32712;
constexpr int kStop = 32713;
constexpr int kDiagnosis = 32785;
constexpr int kChangeTime = 32798;  // shares its number with "Chinese Simplified"
constexpr int kSummerTime = 32850;
constexpr int kGetAddress = 32845;  // shares its number with the block-count pane
constexpr int kChangeAddress = 32844;
constexpr int kSetPassword = 32800;
constexpr int kModifyOutputs = 32783;
constexpr int kSimulation = 32710;
// Sent to the views by the running simulation: results are in the document
// (redraw), and the thread has ended (leave simulation mode).
constexpr int kSimResultsReady = 113;
constexpr int kSimThreadEnded = 112;
constexpr int kExportLad = 32820;
constexpr int kImportLad = 32822;
constexpr int kVoiceModuleType = 32786;
constexpr int kRingTimes = 32801;
constexpr int kIncomingCalls = 32849;
constexpr int kVoicePassword = 32848;
constexpr int kFirstVoiceMessage = 32826;
constexpr int kOnlineRecord = 32787;
// View
constexpr int kWorkBox = 32824;
constexpr int kAccessoriseToolbar = 32808;
constexpr int kControllerToolbar = 32806;
constexpr int kLogicView = 32804;
constexpr int kEmulationView = 32803;
constexpr int kFrameColor = 32834;
constexpr int kViewToolbar = 59392;
constexpr int kViewStatusBar = 59393;
constexpr int kZoomIn = 32788;
constexpr int kZoomOut = 32789;
constexpr int kZoom150 = 32810;
constexpr int kZoom100 = 32811;
constexpr int kZoom75 = 32812;
constexpr int kZoom50 = 32813;
constexpr int kLibraryWindowColor = 32818;
constexpr int kWindowColor = 32796;
constexpr int kWireColor = 32795;
constexpr int kGridColor = 32817;
// The emulation view's own commands. The numbers its menus once had for
// "Fill gradual color" (32820) and the elbow styles (32825 to 32828) belong
// to "FBD -> LAD", the voice menu and "Set Kavo Wexl Type" in the shared
// document menu, so these take free numbers; Edit > Properties (kProperties)
// opens the drawing objects' properties.
constexpr int kFillGradualColor = 34120;
constexpr int kElbowLeftBottom = 34121;  // .. kElbowTopLeft: elbow styles 0 to 3
constexpr int kElbowTopLeft = 34124;
constexpr int kDisplayFront = 32832;
constexpr int kDisplayRear = 32833;
// The emulation view's drawing toolbar, in button order.
constexpr int kToolSelect = 34100;
constexpr int kToolLine = 34101;
constexpr int kToolRectangle = 34102;
constexpr int kToolCircle = 34103;
constexpr int kToolEllipse = 34104;
constexpr int kToolPolygon = 34105;
constexpr int kToolText = 34106;
constexpr int kToolBitmap = 34108;
constexpr int kToolAvi = 32830;
constexpr int kToolElbow = 32831;
// Window
constexpr int kWindowNew = 57648;
constexpr int kWindowArrange = 57649;
constexpr int kWindowCascade = 57650;
constexpr int kWindowTileHorz = 57651;
constexpr int kWindowTileVert = 57652;
// Help
constexpr int kHelp = 34115;
constexpr int kHelpContents = 32814;
// Language (kChangeTime's number is "Chinese Simplified" in the frame without documents)
constexpr int kLanguageGerman = 32791;
constexpr int kLanguageFrench = 32792;
constexpr int kLanguageEnglish = 32793;
constexpr int kLanguageSpanish = 32794;
constexpr int kLanguageOther = 32797;
constexpr int kLanguageChineseSimplified = 32798;
constexpr int kLanguageChineseTraditional = 32799;
constexpr int kLanguageRussian = 32847;
// Status bar panes
constexpr int kPaneCtrl = 32843;
constexpr int kPaneShift = 32846;
constexpr int kPaneBlocks = 32845;

}  // namespace nuvel::cmd
