// `nuvel-cli edit`: editing a diagram through the editor view, command by
// command, as a user's hand would with the mouse.

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "CliContext.h"
#include "EditSession.h"
#include "base/WholeFile.h"
#include "doc/DiagramClipboard.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

// The edited document's undo snapshots live in a folder of this run under the
// system's temporary folder, gone when the run ends; its messages go where
// the view's go.
class CCliDocHost : public CDocHost {
 public:
  CCliDocHost() {
    std::error_code ec;
    const auto base = std::filesystem::temp_directory_path(ec);
    for (int attempt = 0; attempt < 100 && !ec; ++attempt) {
      const auto folder = base / ("nuvel-cli-undo-" + std::to_string(std::random_device{}()));
      if (std::filesystem::create_directory(folder, ec)) {
        m_folder = folder;
        break;
      }
    }
  }
  ~CCliDocHost() override {
    std::error_code ec;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ec);
  }
  std::filesystem::path UndoFolder() const override { return m_folder; }
  CMessageHost& Messages() override { return m_pMessages ? *m_pMessages : CDocHost::Messages(); }
  CMessageHost* m_pMessages = nullptr;

 private:
  std::filesystem::path m_folder;
};

std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string CommandsHelp() {
  std::string text = "Editing commands (-e or one per line of --script):\n";
  for (const CEditCommand& c : EditCommandTable()) {
    text += std::string("  ") + c.name + " " + c.args + "\n      " + c.help + "\n";
  }
  text +=
      "Every refusal prints the program's own message on stderr; without --keep-going the "
      "tool then stops with exit status 2 and writes nothing.";
  return text;
}

// Runs one command line; false when it was refused.
bool RunEditLine(CEditSession& s, const std::string& line, CCliContext& ctx) {
  const std::vector<std::string> words = SplitWords(line);
  if (words.empty()) return true;
  const auto& table = EditCommandTable();
  const auto it = std::find_if(table.begin(), table.end(),
                               [&](const CEditCommand& c) { return words[0] == c.name; });
  auto& recorded = s.host.m_messages;
  recorded.m_messages.clear();
  recorded.m_beeps.clear();
  s.m_strRefusal.clear();
  bool ok = false;
  if (it == table.end()) {
    s.m_strRefusal = "unknown command " + words[0];
  } else {
    ok = it->run(s, std::span<const std::string>(words).subspan(1));
    // A command that called the editor's functions directly ends its edit
    // here, as the window's event handling does.
    s.view.SettleEdit();
    // Timers fire as if their time had passed: the pause after a refused move ends.
    s.host.FireTimers(s.view);
  }
  for (const auto& m : recorded.m_messages)
    ctx.err << "nuvel-cli: edit: " << line << ": " << m.text << '\n';
  if (!ok && recorded.m_messages.empty()) {
    ctx.err << "nuvel-cli: edit: " << line << ": "
            << (s.m_strRefusal.empty() ? "refused" : s.m_strRefusal) << '\n';
  }
  return ok;
}

struct EditOptions {
  std::string file;
  std::string newKind;
  std::vector<std::string> commands;
  std::string script;
  std::string output;
  bool keepGoing = false;
  bool noReplace = false;
};

void RunEdit(const EditOptions& o, CCliContext& ctx) {
  if (o.file.empty() == o.newKind.empty()) {
    ctx.Fail(exitcode::kBadInput, "edit: give a diagram FILE or --new 6x4|12x8");
    return;
  }
  std::vector<std::string> lines = o.commands;
  if (!o.script.empty()) {
    // A script that cannot be read whole is an error, never an empty script.
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(o.script, bytes, error)) {
      ctx.Fail(exitcode::kBadInput, "edit: " + error);
      return;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    for (std::string line; std::getline(in, line);) {
      const auto first = line.find_first_not_of(" \t\r");
      if (first == std::string::npos || line[first] == '#') continue;
      lines.push_back(line);
    }
  }
  // The clipboard of a run starts empty, as in a new process.
  CClipboardHost::InProcess().SetDiagramData({});
  CCliDocHost docHost;
  auto doc = std::make_unique<CVynDoc>(&docHost);
  if (o.file.empty()) {
    doc->OnNewDocument();
    doc->m_nInputs = o.newKind == "12x8" ? 12 : 6;
    doc->m_nOutputs = o.newKind == "12x8" ? 8 : 4;
    doc->InitNewDiagram();
  } else if (!OpenDiagramForCli(o.file, *doc, ctx)) {
    return;
  }
  CEditSession session(*doc, !o.file.empty(), ctx.out);
  session.m_bReplaceInputs = !o.noReplace;
  docHost.m_pMessages = &session.host.m_messages;
  // The diagram as it starts, new or opened, is the first undo level.
  doc->m_undo.Submit(*doc);
  bool refused = false;
  for (const std::string& line : lines) {
    if (RunEditLine(session, line, ctx)) continue;
    refused = true;
    if (!o.keepGoing) {
      ctx.exitCode = exitcode::kBadInput;
      return;
    }
  }
  if (!o.output.empty() && !SaveDiagramForCli(o.output, *doc, ctx)) return;
  // With --keep-going the diagram is written, and the status still tells that something was
  // refused.
  if (refused) ctx.exitCode = exitcode::kRefused;
}

}  // namespace

void AddEditCommand(CLI::App& app, CCliContext& ctx) {
  auto* cmd = app.add_subcommand(
      "edit", "Edit a diagram with the editor's own mouse gestures, command by command");
  auto o = std::make_shared<EditOptions>();
  ReadsStdin(cmd->add_option("FILE", o->file, "diagram to edit (.wex)"), ctx);
  cmd->add_option("--new", o->newKind, "start from a new diagram, as File New does")
      ->check(CLI::IsMember({"6x4", "12x8"}));
  cmd->add_option("-e,--exec", o->commands, "an editing command; repeat for more, run in order")
      ->allow_extra_args(false);
  ReadsStdin(cmd->add_option("--script", o->script,
                             "a file of editing commands, one per line ('#' comments)"),
             ctx);
  WritesStdout(
      cmd->add_option("-o,--output", o->output, "write the edited diagram here (replaced whole)"),
      ctx, ".wex");
  cmd->add_flag("--keep-going", o->keepGoing,
                "report a refused command and go on; the diagram is still written and the exit "
                "status is 1");
  cmd->add_flag("--no-replace", o->noReplace,
                "answer No when `set` asks whether special inputs may replace the lines at "
                "their pins (the default answers Yes)");
  cmd->footer(CommandsHelp());
  cmd->callback([&ctx, o] { RunEdit(*o, ctx); });
}

}  // namespace nuvel
