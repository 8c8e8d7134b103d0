/*
 * Writes the seed inputs of every fuzz target into a folder per target under one output folder.
 * Diagram files are copied from the fixtures or made new, and transfer files are exported from
 * them. Each diagram is built, written into a virtual controller and read back; those recorded
 * conversations seed the engine and frame targets, and the image the read filled seeds the image
 * target. Simulation inputs, a config file, video clips and edit scripts follow. Files that must
 * first go to disk are made in a hidden scratch folder removed at the end.
 */
#include "FuzzSeeds.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzEngine.h"
#include "FuzzImage.h"
#include "app/AppConfig.h"
#include "app/ProfileFile.h"
#include "app/RecentFiles.h"
#include "app/TransferExport.h"
#include "base/MessageHost.h"
#include "comm/CommWnd.h"
#include "comm/VirtualWexl.h"
#include "compiler/VYNCoreRule.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "fixtures/SampleClips.h"

namespace fs = std::filesystem;
namespace nuvel::fuzz {

namespace {

const fs::path kFixtures = NUVEL_FIXTURES;
const char* const kDiagrams[] = {"every_block.wex", "rebuilt12.wex",   "small4.wex",
                                 "sample.wex",      "bench/mixed.wex", "bench/weekly.wex"};

// Creates the folder as needed and overwrites a seed of the same name; a failed write throws,
// which stops the seed writing.
void WriteSeed(const fs::path& folder, const std::string& name, std::span<const uint8_t> bytes) {
  fs::create_directories(folder);
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadWholeFile(path, bytes, error)) throw std::runtime_error(error);
  return bytes;
}

std::string Stem(const std::string& name) {
  return fs::path(name).stem().string();
}

class CQuietExportHost : public CTransferHost {
 public:
  CMessageHost& Messages() override { return CSilentMessageHost::Instance(); }
  void Pause(int) override {}
};

// The diagrams as files, and new ones as "nuvel-cli new" writes them.
void DiagramSeeds(const fs::path& out) {
  for (const char* name : kDiagrams)
    WriteSeed(out / "diagram", Stem(name), ReadFile(kFixtures / name));
  for (const int inputs : {4, 6, 12}) {
    CVynDoc doc;
    doc.OnNewDocument();
    doc.m_nInputs = inputs;
    // Outputs follow inputs: 12 gives 8, 6 gives 4 and 4 gives 2, the same pairs the image
    // target's controllers use.
    doc.m_nOutputs = inputs == 12 ? 8 : inputs == 6 ? 4 : 2;
    doc.InitNewDiagram();
    WriteSeed(out / "diagram", "new" + std::to_string(inputs), SaveDocumentToBytes(doc));
  }
}

void TransferSeeds(const fs::path& out, const fs::path& scratch) {
  for (const char* name : kDiagrams) {
    CVynDoc doc;
    // A fixture that fails to load or export is skipped rather than stopping the other seeds.
    if (!LoadDocument(doc, kFixtures / name)) continue;
    CVYNCoreRule rule;
    CQuietExportHost host;
    const fs::path file = scratch / (Stem(name) + ".vyn-fbd");
    if (ExportTransferFileTo(doc, file.string(), rule, host).outcome != ExportOutcome::finished)
      continue;
    WriteSeed(out / "transfer", Stem(name), ReadFile(file));
  }
}

// The image a read filled, in the image target's form.
std::vector<uint8_t> ImageInput(const comm::CCommImage& image, int inputs, int lineMode) {
  // The reverse of the image target's byte 0: 6 inputs, line mode 0 and a no-layout flag of 1 give
  // 1 | 0 | 16 = 17.
  const uint8_t variant = inputs == 4 ? 0 : inputs == 6 ? 1 : 2;
  std::vector<uint8_t> in{static_cast<uint8_t>(variant | (lineMode << 2) | (image.nNoLayout << 4)),
                          static_cast<uint8_t>(image.nRecordsRead),
                          static_cast<uint8_t>(image.nConnectionsRead)};
  // Connection records are counted up to the first empty one, and only those are written, with
  // their count in byte 3.
  size_t connections = 0;
  while (connections < image.arConnections.size() &&
         image.arConnections[connections] != comm::CCommImage::kEmptyConnection)
    ++connections;
  in.push_back(static_cast<uint8_t>(connections));
  in.insert(in.end(), image.byTerminalConfig.begin(), image.byTerminalConfig.end());
  in.insert(in.end(), image.byReadBack.begin(), image.byReadBack.end());
  for (size_t k = 0; k < connections; ++k)
    in.insert(in.end(), image.arConnections[k].begin(), image.arConnections[k].end());
  // Only slots the read reported go in, at most kRecordSlots of them, each cut to the 43 bytes the
  // target reads.
  for (int s = 0; s < image.nRecordsRead && s < comm::kRecordSlots; ++s) {
    const auto& slot = image.arRecords[static_cast<size_t>(s)];
    in.insert(in.end(), slot.begin(), slot.begin() + kImageSlotBytes);
  }
  return in;
}

int JobIndex(int job) {
  for (int i = 0; i < kEngineJobCount; ++i) {
    if (kEngineJobs[i] == job) return i;
  }
  // A job missing from kEngineJobs throws, since no byte 0 could select it.
  throw std::runtime_error("no such engine job");
}

// Each diagram written into the virtual controller and read back; then every
// other job once. The replies seed the engine and the frame targets, the
// images read seed the image target.
void ConversationSeeds(const fs::path& out) {
  // Writes the engine seed, and the frame seed (the replies' raw bytes in a row) only when there
  // were replies.
  auto record = [&](const std::string& name, uint8_t first, comm::CVirtualWexl& wexl,
                    comm::CCommImage& image) {
    std::vector<uint8_t> line;
    WriteSeed(out / "engine", name, RecordEngineConversation(first, wexl, image, line));
    if (!line.empty()) WriteSeed(out / "frame", name, line);
  };
  for (const char* name : kDiagrams) {
    CVynDoc doc;
    if (!LoadDocument(doc, kFixtures / name)) continue;
    CVYNCoreRule rule;
    if (rule.Build(doc) < 0) continue;
    comm::CVirtualWexl wexl;
    // The controller's clock is pinned to one fixed value so every run writes the same seeds.
    wexl.m_now = [] { return int64_t{1'700'000'000}; };
    const std::string stem = Stem(name);
    record("write_" + stem, static_cast<uint8_t>(JobIndex(comm::op::kWrite)), wexl, rule.Image());
    comm::CCommImage read;
    // The read runs against the same controller the write went to, into an empty image; the image
    // seed always carries line mode 0.
    record("read_" + stem, static_cast<uint8_t>(JobIndex(comm::op::kRead)), wexl, read);
    WriteSeed(out / "image", stem, ImageInput(read, doc.m_nInputs, 0));
  }
  for (int i = 0; i < kEngineJobCount; ++i) {
    // Write and read were recorded per diagram above; every other job runs once on a fresh
    // controller with an empty image, named by its job code.
    if (kEngineJobs[i] == comm::op::kWrite || kEngineJobs[i] == comm::op::kRead) continue;
    comm::CVirtualWexl wexl;
    wexl.m_now = [] { return int64_t{1'700'000'000}; };
    comm::CCommImage image;
    record("job" + std::to_string(kEngineJobs[i]), static_cast<uint8_t>(i), wexl, image);
  }
}

void SimSeeds(const fs::path& out) {
  for (const char* name : {"mixed_inputs.csv", "weekly_inputs.csv"})
    WriteSeed(out / "siminputs", Stem(name), ReadFile(kFixtures / "bench" / name));
}

// config.ini as the program writes it, with the ports and recent files.
void ConfigSeeds(const fs::path& out, const fs::path& scratch) {
  const fs::path file = scratch / "config.ini";
  WriteAppConfig(file, CAppConfig{1, 1});
  WriteVynType(file, 0);
  CRecentFiles recent;
  recent.Add("/home/user/pump.wex");
  recent.Add("/home/user/gate.wex");
  recent.Write(file);
  CProfileFile ports(file, "Ports");
  ports.WriteString("Port1", "/dev/ttyUSB0");
  ports.WriteString("Port2", "/dev/pts/5");
  WriteSeed(out / "config", "config", ReadFile(file));
}

// The clips the tests build, of every kind the player decodes.
void AviSeeds(const fs::path& out) {
  namespace clips = test::clips;
  clips::CClipPlan sound = clips::EightBit();
  sound.soundFirst = true;
  sound.recordLists = true;
  clips::CClipPlan rle4 = clips::RunLength();
  rle4.compression = 2;
  rle4.bitCount = 4;
  const std::pair<const char*, clips::CClipPlan> seeds[] = {
      {"eight-bit", clips::EightBit()}, {"rgb24", clips::TwentyFourBit()},
      {"rle8", clips::RunLength()},     {"rle4", rle4},
      {"sound-first", sound},           {"fan", clips::Fan()}};
  for (const auto& [name, plan] : seeds) WriteSeed(out / "avi", name, clips::BuildClip(plan));
}

// Editing scripts: each step is an opcode byte and its arguments (see
// FuzzEdit.cpp); points are two bytes each way, taken within the window.
void EditSeeds(const fs::path& out) {
  // Each script begins with the size byte FuzzEdit reads first (bit 0 set means 12 inputs and 8
  // outputs), followed by its steps.
  const std::pair<const char*, std::vector<uint8_t>> seeds[] = {
      // Three blocks placed, linked, zoomed to 150 %, one moved, undone and redone.
      {"place-link-zoom-move",
       {0, 0,    0,    1,    0x40, 0,    0x80, 0,    1, 0x01, 0x40, 0x01, 0x80, 0,
        6, 0x02, 0x00, 0x01, 0x00, 4,    3,    0,    0, 1,    4,    4,    0,    0,
        1, 5,    0,    3,    0,    0x20, 0x01, 0x20, 9, 9,    10,   10}},
      // A band over everything, copied, pasted and dropped; cut line; Escape in a move.
      {"band-copy-paste-escape",
       {1,    0,    0,    1,    0x40, 0,    0x80, 0,    0,    1,    0x40, 0x01, 0x00, 2,    0, 0,
        0,    0,    0x7F, 0xFF, 0x7F, 0xFF, 0,    7,    0,    8,    0x02, 0x40, 0x01, 0x80, 0, 12,
        0x01, 0x50, 0,    0xA0, 1,    11,   0,    0x01, 0x20, 0x01, 0x20, 1,    5,    2,    6, 9}},
  };
  for (const auto& [name, script] : seeds) WriteSeed(out / "edit", name, script);
}

}  // namespace

void WriteFuzzSeeds(const fs::path& out) {
  // The scratch folder sits inside the output folder and is removed after the last seeds are
  // written.
  const fs::path scratch = out / ".scratch";
  fs::create_directories(scratch);
  DiagramSeeds(out);
  TransferSeeds(out, scratch);
  ConversationSeeds(out);
  SimSeeds(out);
  ConfigSeeds(out, scratch);
  AviSeeds(out);
  EditSeeds(out);
  fs::remove_all(scratch);
}

}  // namespace nuvel::fuzz
