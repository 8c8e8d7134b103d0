#pragma once
// Building connection lines from the link codes that blocks already carry:
// after a transfer file was imported and after a program was read back.

namespace nuvel {

class CVynDoc;
class CLineRouter;

// Runs only when the document shows lines. Output terminals are connected
// once for every block that drives them; function blocks get lines for their
// inputs. Lines are re-routed through the given router when there is one.
void ConnectAllByLinkCodes(CVynDoc& doc, CLineRouter* router);

}  // namespace nuvel
