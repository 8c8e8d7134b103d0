#pragma once
// The checks of the write command ("PC->Kavo Wexl"): the line check, the
// refusals of an empty diagram and of two blocks driving one output, the
// line table files, and the check run whose report fills the Compiling
// window and whose failing blocks become the editor's selection.

#include <filesystem>
#include <optional>
#include <string>

#include "compiler/CompileHost.h"

namespace nuvel {

class CVynDoc;

// Sounds of the message host.
constexpr int kBeepInformation = 0x40;
constexpr int kBeepWarning = 0x30;

struct CWriteCheckOptions {
  // The user interface language; 0 to 3 are built in and report through the
  // Compiling window, others through message boxes.
  int nLanguage = 0;
  // The folder that stands for "c:\" and receives the line table files; none: not written.
  std::optional<std::filesystem::path> lineTableFolder;
  // Receives why the line table files could not be written (empty when they were).
  std::string* pLineTableError = nullptr;
};

enum class WriteCheck {
  refused,        // a check stopped the write; nothing is sent
  awaitDownload,  // all clear: the Compiling window's Download starts the write
  writeStarted,   // all clear, and the host was asked to start the write
};

bool IsBuiltInLanguage(int language);

// The whole write command sequence.
WriteCheck RunWriteChecks(CVynDoc& doc, CCompileHost& host, const CWriteCheckOptions& options);

// The document checks that guard a write and the start of a simulation alike:
// the line check, then the refusals of an empty diagram and of two blocks
// driving one output. False when one refused; its message has been shown.
bool RunDocumentChecks(CVynDoc& doc, CCompileHost& host);

// Whether the diagram has a function block; shows "%d Blocks Used" with 0 when not.
bool CheckAnyFunctionBlock(CVynDoc& doc);
// Whether no two blocks drive the same output Q; else the later block is
// marked selected and "The input had been connected." is shown.
bool CheckSharedOutputs(CVynDoc& doc, CCompileHost& host);
// The check run: 0 when no block failed, 1 to stop.
int RunProgramCheck(CVynDoc& doc, CCompileHost& host, int language);

}  // namespace nuvel
