// nuvel-cli export-fbd and import-fbd: the diagram transfer file (".vyn-fbd")
// shared with ladder-diagram software, written and read as the editor's
// commands "FBD -> LAD" and "LAD -> FBD" do.

#include <filesystem>
#include <memory>

#include "CliContext.h"
#include "app/TransferExport.h"
#include "app/TransferImporter.h"
#include "base/MessageHost.h"
#include "compiler/VYNCoreRule.h"
#include "doc/DocHost.h"
#include "doc/RouteRepair.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

// Stands in for the windows: the file named on the command line instead of
// the open dialog, a document of its own instead of a frame, the editor's
// re-routing instead of a view, and the save into the output file.
class CCliTransferHost : public CTransferHost, public CDocHost {
 public:
  CCliTransferHost(CCliContext& ctx, std::string file, std::string output)
      : m_ctx(ctx), m_file(std::move(file)), m_output(std::move(output)) {}

  CMessageHost& Messages() override { return m_messages; }
  std::optional<std::string> AskTransferFile(const std::string&) override { return m_file; }
  CVynDoc* NewDocument() override {
    m_doc = std::make_unique<CVynDoc>(static_cast<CDocHost*>(this));
    return m_doc.get();
  }
  void SetDocumentTitle(CVynDoc&, const std::string& title) override { m_title = title; }
  std::vector<CLineRouter*> EditorViews(CVynDoc&) override { return {&m_router}; }
  void SaveNewDocument(CVynDoc& doc) override { m_saved = SaveDiagramForCli(m_output, doc, m_ctx); }

  const std::vector<CRecordingMessageHost::Message>& Shown() const { return m_messages.m_messages; }
  const std::string& Title() const { return m_title; }
  bool Saved() const { return m_saved; }

 private:
  CCliContext& m_ctx;
  std::string m_file;
  std::string m_output;
  CRecordingMessageHost m_messages;
  std::unique_ptr<CVynDoc> m_doc;
  std::string m_title;
  CRouteRepairer m_router;
  bool m_saved = false;
};

// The export's messages are kept; the command prints the outcome itself.
class CCliExportHost : public CTransferHost {
 public:
  CMessageHost& Messages() override { return m_messages; }

 private:
  CRecordingMessageHost m_messages;
};

// The document's full path name, as the window knows it.
std::string FullPathName(const std::string& file) {
  return std::filesystem::absolute(file).lexically_normal().string();
}

std::string Plural(int n, const char* word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

int ExitCodeOf(ImportOutcome outcome) {
  switch (outcome) {
    case ImportOutcome::imported:
      return exitcode::kOk;
    case ImportOutcome::notTransferName:
    case ImportOutcome::tooManyRecords:
    case ImportOutcome::noDocument:
    case ImportOutcome::cancelled:
      return exitcode::kRefused;
    default:
      return exitcode::kBadInput;  // a file that cannot be opened, or is damaged
  }
}

}  // namespace

void AddExportFbdCommand(CLI::App& app, CCliContext& ctx) {
  auto* cmd = app.add_subcommand(
      "export-fbd",
      "Write a diagram's program into a transfer file (.vyn-fbd) for ladder-diagram software");
  auto file = std::make_shared<std::string>();
  auto out = std::make_shared<std::string>();
  ReadsStdin(cmd->add_option("FILE", *file, "diagram file (.wex)"), ctx)->required();
  WritesStdout(cmd->add_option("-o,--output", *out,
                               "file to write; by default the diagram's path up to its first "
                               "\".\", followed by \".vyn-fbd\""),
               ctx, ".vyn-fbd");
  cmd->callback([&ctx, file, out] {
    CVynDoc doc;
    if (!OpenDiagramForCli(*file, doc, ctx)) return;
    CVYNCoreRule rule;
    CCliExportHost host;
    const CExportResult result = out->empty()
                                     ? ExportTransferFile(doc, FullPathName(*file), rule, host)
                                     : ExportTransferFileTo(doc, *out, rule, host);
    if (result.outcome != ExportOutcome::finished) {
      ctx.Fail(exitcode::kRefused, result.fileName + ": " + result.message +
                                       (result.error.empty() ? "" : " (" + result.error + ")"));
      return;
    }
    ctx.out << result.message << '\n'
            << result.fileName << ": " << Plural(result.nRecords, "record") << '\n';
  });
}

void AddImportFbdCommand(CLI::App& app, CCliContext& ctx) {
  auto* cmd = app.add_subcommand("import-fbd",
                                 "Make a diagram from a transfer file (.vyn-fbd) and save it");
  auto file = std::make_shared<std::string>();
  auto out = std::make_shared<std::string>();
  ReadsStdin(cmd->add_option("FILE", *file, "transfer file (.vyn-fbd)"), ctx)->required();
  WritesStdout(cmd->add_option("-o,--output", *out, "diagram file to write (.wex)"), ctx, ".wex")
      ->required();
  cmd->callback([&ctx, file, out] {
    CCliTransferHost host(ctx, *file, *out);
    CTransferImporter importer(host);
    const CImportResult result = importer.ImportTransferFile();
    if (result.outcome != ImportOutcome::imported) {
      std::string line = *file + ": " + result.message;
      if (!result.detail.empty()) line += " (" + result.detail + ")";
      ctx.Fail(ExitCodeOf(result.outcome), line);
      return;
    }
    // Blocks the diagram could not take (more than 127 program steps).
    for (const auto& m : host.Shown()) ctx.err << "nuvel-cli: " << *file << ": " << m.text << '\n';
    if (!host.Saved()) return;  // the save said why
    const CVynDoc& doc = *result.doc;
    ctx.out << host.Title() << ": " << doc.m_nInputs << " inputs, " << doc.m_nOutputs
            << " outputs, " << Plural(result.nRecords, "record") << ", "
            << Plural(result.nBlocks, "block") << ", "
            << Plural(static_cast<int>(doc.m_listLines.size()), "line");
    if (result.nDropped > 0) ctx.out << ", " << result.nDropped << " dropped";
    ctx.out << " -> " << *out << '\n';
  });
}

}  // namespace nuvel
