#pragma once
// The checks of the write command ("PC->Kavo Wexl"): the line check, the
// refusals of an empty diagram and of two blocks driving one output, and the
// check run whose report fills the Compiling window and whose failing blocks
// become the editor's selection.

#include <cstddef>
#include <vector>

#include "compiler/CompileHost.h"

namespace nuvel {

class CBlockObj;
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

// The same check run in steps of one block each, so that a window can show
// its report growing and a progress count while it runs, and stay
// responsive: Step() until it returns false, then Result().
class CProgramCheckRun {
 public:
  CProgramCheckRun(CVynDoc& doc, CCompileHost& host, int language);
  // One step; false once the run has ended.
  bool Step();
  bool Finished() const { return m_phase == Phase::finished; }
  // 0 when no block failed, 1 to stop; valid once finished.
  int Result() const { return m_nResult; }
  // Progress: steps done of the run's total.
  int Done() const { return m_nDone; }
  int Total() const;

 private:
  enum class Phase { open, unlinked, inputLess, verdict, shortTime, end, finished };
  CBlockObj* NextBlock();
  void NextPhase(Phase phase, bool skipPass = false);
  void Fail(CBlockObj& block, int text);
  void ShowFailures();

  CVynDoc& m_doc;
  CCompileHost& m_host;
  bool m_bWindow;
  Phase m_phase = Phase::open;
  size_t m_nIndex = 0;
  int m_nDone = 0;
  int m_nResult = 1;
  bool m_bUnlinkedFound = false;
  std::vector<int> m_failed;  // identities (m_nMidRelay) of the failing blocks, in order
};

// The indirect (label) lines of the diagram that are not deleted.
int CountIndirectLines(const CVynDoc& doc);

}  // namespace nuvel
