#pragma once
// Command numbers the editor view handles, as in the menus and toolbars.

namespace nuvel::cmds {
constexpr int kPlaceBlock = 32769;  // from the palette: start placing
constexpr int kProperties = 32829;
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
}  // namespace nuvel::cmds
