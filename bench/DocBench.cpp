// Opening and saving a 127-block, 250-line diagram as the window and the
// command-line tool do: the whole file read, parsed and its lines checked
// for repair; the document serialized and written through the replacing
// write (unnamed file, flush to disk, rename).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "BenchDiagram.h"
#include "doc/DocFile.h"
#include "doc/OpenDiagram.h"

namespace nuvel {
namespace {

namespace fs = std::filesystem;

// A folder of its own under the temporary folder for one benchmark.
struct CBenchFolder {
  fs::path path;
  CBenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "nuvel-bench-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~CBenchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

void Describe(benchmark::State& state, const CVynDoc& doc, size_t bytes) {
  state.counters["blocks"] = static_cast<double>(doc.m_nBlocksUsed);
  state.counters["lines"] = static_cast<double>(doc.m_listLines.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_OpenDiagram(benchmark::State& state) {
  CBenchFolder folder;
  const fs::path file = folder.path / "d127.wex";
  auto made = bench::Build127Blocks250Lines();
  if (!SaveDocument(*made, file)) {
    state.SkipWithError("cannot write the diagram");
    return;
  }
  for (auto _ : state) {
    CVynDoc doc;
    const COpenResult result = OpenDiagramWithRepair(doc, file);
    if (!result || result.repaired) state.SkipWithError("the diagram did not open as saved");
    benchmark::DoNotOptimize(doc.m_listBlocks.data());
  }
  Describe(state, *made, fs::file_size(file));
}
BENCHMARK(BM_OpenDiagram)->Unit(benchmark::kMillisecond);

void BM_SaveDiagram(benchmark::State& state) {
  CBenchFolder folder;
  const fs::path file = folder.path / "d127.wex";
  auto doc = bench::Build127Blocks250Lines();
  for (auto _ : state) {
    if (!SaveDocument(*doc, file)) state.SkipWithError("cannot write the diagram");
  }
  Describe(state, *doc, fs::file_size(file));
}
BENCHMARK(BM_SaveDiagram)->Unit(benchmark::kMillisecond);

// The serialization alone, without the disk.
void BM_SaveDiagramToBytes(benchmark::State& state) {
  auto doc = bench::Build127Blocks250Lines();
  size_t bytes = 0;
  for (auto _ : state) {
    doc->PrepareSave();
    bytes = SaveDocumentToBytes(*doc).size();
  }
  Describe(state, *doc, bytes);
}
BENCHMARK(BM_SaveDiagramToBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuvel
