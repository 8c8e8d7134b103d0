#pragma once
// Command numbers the editor view handles, as in the menus and toolbars.

namespace nuvel::cmds {
constexpr int kZoomIn = 32788;
constexpr int kZoomOut = 32789;
constexpr int kWireColor = 32795;
constexpr int kWindowColor = 32796;
constexpr int kZoom150 = 32810;
constexpr int kZoom100 = 32811;
constexpr int kZoom75 = 32812;
constexpr int kZoom50 = 32813;
constexpr int kGridColor = 32817;
constexpr int kLibraryWindowColor = 32818;
// Edit and Find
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
}  // namespace nuvel::cmds
