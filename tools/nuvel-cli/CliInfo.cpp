#include "CliContext.h"
#include "CliDescribe.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

std::string LinkList(const nlohmann::json& links) {
  std::string s;
  for (const auto& l : links) s += (s.empty() ? "" : ",") + std::to_string(l.get<int>());
  return s;
}

void PrintText(const nlohmann::json& d, std::ostream& out) {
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
    if (!b["comment"].get<std::string>().empty()) out << "  \"" << b["comment"].get<std::string>() << "\"";
    out << "\n";
  }
  for (const auto& l : d["lines"]) {
    out << "  line " << l["from"]["id"] << ":" << l["from"]["pin"] << " -> " << l["to"]["id"]
        << ":" << l["to"]["pin"] << "  mode " << l["showMode"] << "  route";
    for (const auto& p : l["route"]) out << " (" << p[0] << "," << p[1] << ")";
    out << "\n";
  }
}

}  // namespace

void AddInfoCommand(CLI::App& app, CCliContext& ctx) {
  auto* cmd = app.add_subcommand("info", "Describe a diagram: controller, counts, blocks and lines");
  auto file = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  cmd->add_option("FILE", *file, "diagram file (.wex)")->required();
  cmd->add_flag("--json", *json, "print one JSON object instead of text");
  cmd->callback([&ctx, file, json] {
    CVynDoc doc;
    if (!OpenDiagramForCli(*file, doc, ctx)) return;
    const nlohmann::json d = DescribeDiagram(doc);
    if (*json) {
      ctx.out << d.dump(2) << "\n";
    } else {
      PrintText(d, ctx.out);
    }
  });
}

}  // namespace nuvel
