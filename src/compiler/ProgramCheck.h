#pragma once
// The checks of the write command ("PC->Kavo Wexl"): the line check, the
// refusals of an empty diagram and of two blocks driving one output, and the
// check run whose report fills the Compiling window and whose failing blocks
// become the editor's selection.

#include "compiler/CompileHost.h"

namespace nuvel {

class CVynDoc;

// Sounds of the message host.
constexpr int kBeepInformation = 0x40;
constexpr int kBeepWarning = 0x30;

bool IsBuiltInLanguage(int language);

// The document checks that guard a write and the start of a simulation alike:
// the line check, then the refusals of an empty diagram and of two blocks
// driving one output. False when one refused; its message has been shown.
bool RunDocumentChecks(CVynDoc& doc, CCompileHost& host);

// Whether the diagram has a function block; shows "%d Blocks Used" with 0 when not.
bool CheckAnyFunctionBlock(CVynDoc& doc);
// Whether no two blocks drive the same output Q; else the later block is
// marked selected and "The input had been connected." is shown.
bool CheckSharedOutputs(CVynDoc& doc, CCompileHost& host);
// The check run: 0 when no block failed, 1 to stop. With a built-in
// language (0 to 3) the report goes to the Compiling window; otherwise the
// failing blocks are listed in a message box after the information sound.
int RunProgramCheck(CVynDoc& doc, CCompileHost& host, int language);

// The indirect (label) lines of the diagram that are not deleted.
int CountIndirectLines(const CVynDoc& doc);

}  // namespace nuvel
