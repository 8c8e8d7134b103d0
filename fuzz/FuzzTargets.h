#pragma once
// The bodies of the fuzz targets: each takes one input as the program would
// meet it (a diagram file, a transfer file, bytes on the serial line, a
// program image read back, a simulation input table, a settings file) and
// runs it through everything that follows in the program. A damaged input
// must end in a clean refusal; anything else (a crash, a sanitizer report,
// an exception, a broken promise such as a saved diagram that no longer
// opens) is a finding. The libFuzzer entry points and the replay test of
// tests/fixtures/damaged both call these.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace nuvel::fuzz {

struct CFuzzOutcome {
  bool accepted = false;
  std::string refusal;  // why the input was refused; empty when accepted
};

// The diagram file read, then what opening it does: the line repair, a view
// laid out and drawn through the recording context, the write checks and the
// program image build; the diagram saved and opened again.
CFuzzOutcome FuzzDiagram(std::span<const uint8_t> data);
// The transfer-file import as the command runs it, on the bytes as given and
// again with a correct checksum; the imported diagram saved and opened again.
CFuzzOutcome FuzzTransfer(std::span<const uint8_t> data);
// The serial-line bytes cut into frames, and each frame checked and decoded
// as a reply; the bytes also taken whole as one received buffer.
CFuzzOutcome FuzzFrame(std::span<const uint8_t> data);
// The communication engine running one operation (chosen by the first byte)
// against a line that answers with the input's replies (see FuzzEngine.cpp).
CFuzzOutcome FuzzEngine(std::span<const uint8_t> data);
// A program image as a read leaves it (see FuzzImage.cpp), rebuilt into a
// diagram; the diagram saved and opened again, and its image built.
CFuzzOutcome FuzzImage(std::span<const uint8_t> data);
// A simulation input table, run on the mixed test bench and compared with
// itself as an expected table.
CFuzzOutcome FuzzSimInputs(std::span<const uint8_t> data);
// A settings file read as the program reads config.ini; settings written
// into it must read back unchanged.
CFuzzOutcome FuzzConfig(std::span<const uint8_t> data);

// An animation clip loaded as an animation object loads it, then played
// frame by frame, round to the start and on, and drawn at every frame.
CFuzzOutcome FuzzAvi(std::span<const uint8_t> data);

// A script of editing gestures and commands played in the editor view on a
// new diagram; then save, open, undo and redo must give back exactly what
// they promise (see FuzzEdit.cpp).
CFuzzOutcome FuzzEdit(std::span<const uint8_t> data);

// The target of a folder name under tests/fixtures/damaged ("diagram",
// "transfer", ...); nullptr for a name without one.
using FuzzFunction = CFuzzOutcome (*)(std::span<const uint8_t>);
FuzzFunction FuzzTargetNamed(std::string_view name);

// Stops the process with a message: a broken promise is a finding like a crash.
[[noreturn]] void FuzzFinding(const std::string& what);

}  // namespace nuvel::fuzz
