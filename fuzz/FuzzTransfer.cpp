#include <memory>
#include <vector>

#include "FuzzDiagramSteps.h"
#include "FuzzScratch.h"
#include "FuzzTargets.h"
#include "base/MessageHost.h"
#include "app/TransferExport.h"
#include "app/TransferImporter.h"
#include "doc/DocHost.h"
#include "doc/RouteRepair.h"
#include "doc/VynDoc.h"

namespace nuvel::fuzz {

namespace {

// The command-line tool's way of importing: the file named instead of the
// open dialog, a document of its own, the editor's re-routing of lines.
class CImportHost : public CTransferHost, public CDocHost {
 public:
  explicit CImportHost(std::string file) : m_file(std::move(file)) {}
  CMessageHost& Messages() override { return CSilentMessageHost::Instance(); }
  std::optional<std::string> AskTransferFile(const std::string&) override { return m_file; }
  CVynDoc* NewDocument() override {
    m_doc = std::make_unique<CVynDoc>(static_cast<CDocHost*>(this));
    return m_doc.get();
  }
  std::vector<CLineRouter*> EditorViews(CVynDoc&) override { return {&m_router}; }

 private:
  std::string m_file;
  std::unique_ptr<CVynDoc> m_doc;
  CRouteRepairer m_router;
};

CFuzzOutcome Import(std::span<const uint8_t> bytes) {
  CImportHost host(WriteScratchFile("fuzz.vyn-fbd", bytes).string());
  CTransferImporter importer(host);
  const CImportResult result = importer.ImportTransferFile();
  if (result.outcome != ImportOutcome::imported) {
    if (result.message.empty()) FuzzFinding("transfer: refused without a message");
    return {false, result.message + (result.detail.empty() ? "" : ": " + result.detail)};
  }
  if (result.doc == nullptr) FuzzFinding("transfer: imported without a diagram");
  DrawInView(*result.doc);
  RequireSaveAndReopen(*result.doc, "transfer");
  return {true, {}};
}

}  // namespace

CFuzzOutcome FuzzTransfer(std::span<const uint8_t> data) {
  const CFuzzOutcome asGiven = Import(data);
  // The 32-bit sum at the end keeps almost every changed file out; the same
  // bytes with a correct sum reach the record decoding.
  if (data.size() < transfer::kMinFileSize) return asGiven;
  std::vector<uint8_t> sealed(data.begin(), data.end());
  const size_t body = sealed.size() - transfer::kChecksumSize;
  const uint32_t sum = transfer::Checksum(std::span(sealed.data(), body));
  for (size_t i = 0; i < transfer::kChecksumSize; ++i)
    sealed[body + i] = static_cast<uint8_t>(sum >> (8 * i));
  const CFuzzOutcome withSum = Import(sealed);
  return withSum.accepted ? withSum : asGiven;
}

}  // namespace nuvel::fuzz
