/*
 * Adds the info subcommand. It opens a diagram, describes it as JSON with DescribeDiagram, and
 * prints that JSON or a text summary. The text form goes through the description's blocks and then
 * its lines, using small helpers that reduce link lists, block parameters and line ends to a few
 * words each.
 */
#include "CliContext.h"
#include "CliDescribe.h"
#include "base/StringTable.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

// Joins the link numbers with commas, e.g. [3,7,12] gives "3,7,12"; an empty list gives "".
std::string LinkList(const nlohmann::json& links) {
  std::string s;
  for (const auto& l : links) s += (s.empty() ? "" : ",") + std::to_string(l.get<int>());
  return s;
}

// The parameters of a block in a few words: "t=2.50s", "cnt=10", "In1 >= In2, In2=2.5".
std::string ParameterText(const nlohmann::json& p) {
  // The keys are tried in this order and the first present one decides the text; params with none
  // of these keys give "", which PrintText leaves out.
  if (p.contains("time")) {
    // For example {"time":2.5,"unit":"s"} gives "t=2.50s".
    return StrFormat("t=%.2f%s", p["time"].get<double>(), p["unit"].get<std::string>().c_str());
  }
  if (p.contains("preset")) return StrFormat("cnt=%d", p["preset"].get<int>());
  if (p.contains("relation")) {
    std::string s = "In1 " + p["relation"].get<std::string>() + " In2";
    if (p.contains("in1")) s += StrFormat(", In1=%.1f", p["in1"].get<double>());
    if (p.contains("in3")) s += StrFormat(", In2=%.1f", p["in3"].get<double>());
    return s;
  }
  if (p.contains("style")) {
    return StrFormat("%s style, %d recordings, %d steps", p["style"].get<std::string>().c_str(),
                     p["recordings"].get<int>(), p["steps"].get<int>());
  }
  if (p.contains("phone")) return "phone " + p["phone"].get<std::string>();
  if (p.contains("voice")) return StrFormat("voice %d", p["voice"].get<int>());
  if (p.contains("picture")) return StrFormat("picture %d", p["picture"].get<int>());
  return {};
}

// "B1.0 (188,125)" for a pin, or only the point where a label line ends.
std::string EndText(const nlohmann::json& end) {
  // An empty block name marks the free end of a label line, which has no pin, so only its point is
  // shown.
  const std::string block = end["block"].get<std::string>();
  const std::string at = "(" + std::to_string(end["at"][0].get<int>()) + "," +
                         std::to_string(end["at"][1].get<int>()) + ")";
  if (block.empty()) return at;
  return block + "." + std::to_string(end["pin"].get<int>()) + " " + at;
}

// The numbered flag outranks the mode; any mode other than 1 or 2 prints as "line".
const char* ShowModeText(int mode, bool numbered) {
  if (numbered) return "numbered";
  switch (mode) {
    case 1:
      return "label";
    case 2:
      return "cut";
    default:
      return "line";
  }
}

void PrintText(const nlohmann::json& d, std::ostream& out) {
  // JSON values streamed directly print in JSON form, so strings are taken out with
  // get<std::string> to lose their quotes. A simType of 1 reads Simple and any other value
  // Standard.
  out << "Controller: " << d["inputs"] << " inputs / " << d["outputs"] << " outputs\n"
      << "Simulation type: " << d["simType"] << (d["simType"] == 1 ? " (Simple)" : " (Standard)")
      << "\n"
      << "Blocks: " << d["blocks"].size() << "  Lines: " << d["lines"].size()
      << "  Drawing objects: " << d["drawObjects"].size() << "\n"
      << "Program steps used: " << d["stepsUsed"] << " of 127\n"
      << "Version: " << d["version"].get<std::string>() << "\n"
      << "Stored zoom: " << d["zoom"] << "\n"
      << "Page size type: " << d["pageSizeType"] << "\n";
  for (const auto& b : d["blocks"]) {
    out << "  " << b["label"].get<std::string>() << "  no " << b["no"] << "  type " << b["type"]
        << " " << b["typeName"].get<std::string>() << " (" << b["class"].get<std::string>()
        << ")  links " << LinkList(b["links"]) << "  at (" << b["x"] << "," << b["y"] << ")";
    const std::string params = ParameterText(b["params"]);
    if (!params.empty()) out << "  " << params;
    // The block comment is quoted, and added only when it is not empty.
    if (!b["comment"].get<std::string>().empty())
      out << "  \"" << b["comment"].get<std::string>() << "\"";
    out << "\n";
  }
  for (const auto& l : d["lines"]) {
    out << "  line " << EndText(l["from"]) << " -> " << EndText(l["to"]) << "  "
        << ShowModeText(l["showMode"].get<int>(), l["numbered"].get<bool>());
    // Only numbered lines carry a line number.
    if (l["numbered"].get<bool>()) out << " L" << l["lineNo"];
    out << "  route";
    // Each route point prints as "(x,y)", in stored order.
    for (const auto& p : l["route"]) out << " (" << p[0] << "," << p[1] << ")";
    out << "\n";
  }
}

}  // namespace

void AddInfoCommand(CLI::App& app, CCliContext& ctx) {
  auto* cmd =
      app.add_subcommand("info", "Describe a diagram: controller, counts, blocks and lines");
  // The option values sit in shared_ptrs captured by the callback because CLI11 fills them during
  // parsing, after this function has returned; ctx is captured by reference and must outlive the
  // app.
  auto file = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  ReadsStdin(cmd->add_option("FILE", *file, "diagram file (.wex)"), ctx)->required();
  cmd->add_flag("--json", *json, "print one JSON object instead of text");
  cmd->callback([&ctx, file, json] {
    CVynDoc doc;
    // Nothing is printed when the diagram cannot be opened.
    if (!OpenDiagramForCli(*file, doc, ctx)) return;
    const nlohmann::json d = DescribeDiagram(doc);
    if (*json) {
      // Texts are UTF-8 already; any byte that is not still must not stop the output.
      ctx.out << d.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    } else {
      // Without --json the same description goes through the text layout.
      PrintText(d, ctx.out);
    }
  });
}

}  // namespace nuvel
