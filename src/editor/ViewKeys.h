#pragma once
// The key codes in CKeyEvent::key: Windows virtual-key numbers. The shell
// translates its own keys into these, so the editing modes compare against
// one set of numbers on every platform.
// Letters and digits are their upper-case ASCII codes ('A', '0').

namespace nuvel::keys {
constexpr int kBack = 0x08;
constexpr int kTab = 0x09;
constexpr int kReturn = 0x0D;
constexpr int kShift = 0x10;
constexpr int kControl = 0x11;
constexpr int kMenu = 0x12;  // Alt
constexpr int kEscape = 0x1B;
constexpr int kSpace = 0x20;
constexpr int kPrior = 0x21;  // Page Up
constexpr int kNext = 0x22;   // Page Down
constexpr int kEnd = 0x23;
constexpr int kHome = 0x24;
constexpr int kLeft = 0x25;
constexpr int kUp = 0x26;
constexpr int kRight = 0x27;
constexpr int kDown = 0x28;
constexpr int kInsert = 0x2D;
constexpr int kDelete = 0x2E;
constexpr int kF1 = 0x70;        // F1 to F12 follow one another
constexpr int kAdd = 0x6B;       // '+' of the number pad, and '+' anywhere
constexpr int kSubtract = 0x6D;  // '-' of the number pad, and '-' anywhere
}  // namespace nuvel::keys
