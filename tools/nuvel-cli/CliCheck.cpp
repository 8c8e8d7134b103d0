// nuvel-cli check FILE: the checks of a write, reported as the Compiling window shows them.

#include "CliContext.h"
#include "CliWriteChecks.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

// Report lines and message texts go to one list, in order.
class CCliReport : public CCompileHost, public CDocHost, public CMessageHost {
 public:
  explicit CCliReport(std::vector<std::string>& lines) : m_lines(lines) {}
  void OpenReport() override {}
  void AddReportLine(ReportKind, const std::string& text) override { m_lines.push_back(text); }
  CMessageHost& Messages() override { return *this; }
  MsgAnswer Show(const std::string& text, MsgIcon, MsgButtons buttons,
                 const std::string&) override {
    m_lines.push_back(text);
    return FirstButton(buttons);
  }
  void Beep(int) override {}

 private:
  std::vector<std::string>& m_lines;
};

}  // namespace

CCliCheckRun RunWriteChecksForCli(CVynDoc& doc,
                                  const std::optional<std::filesystem::path>& lineTableFolder) {
  CCliCheckRun run;
  CCliReport report(run.lines);
  doc.SetHost(&report);
  CWriteCheckOptions options;
  options.nLanguage = 0;  // English: the Compiling window's report
  options.lineTableFolder = lineTableFolder;
  run.result = RunWriteChecks(doc, report, options);
  doc.SetHost(nullptr);
  return run;
}

void AddCheckCommand(CLI::App& app, CCliContext& ctx) {
  auto* cmd = app.add_subcommand(
      "check", "Run the checks of a write and print the report of the Compiling window");
  auto file = std::make_shared<std::string>();
  auto folder = std::make_shared<std::string>();
  cmd->add_option("FILE", *file, "diagram file (.wex)")->required();
  cmd->add_option("--line-table", *folder,
                  "folder to receive VynLine.dat and Linedata.txt (not written without it)");
  cmd->callback([&ctx, file, folder] {
    CVynDoc doc;
    if (!OpenDiagramForCli(*file, doc, ctx)) return;
    std::optional<std::filesystem::path> tables;
    if (!folder->empty()) tables = *folder;
    const CCliCheckRun run = RunWriteChecksForCli(doc, tables);
    for (const auto& line : run.lines) ctx.out << line << '\n';
    ctx.exitCode = run.result == WriteCheck::refused ? exitcode::kRefused : exitcode::kOk;
  });
}

}  // namespace nuvel
