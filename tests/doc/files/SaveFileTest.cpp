// Saving over an existing diagram: a process killed part-way, a full disk and
// a folder that cannot be written all leave the old file as it was and no
// temporary file behind, and say why; links are written through, the mode is
// kept and a read-only file is refused.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "model/ConnectLineObj.h"
#include "support/TempFolder.h"

namespace nuvel {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const fs::path& path) {
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << error;
  return bytes;
}

// A diagram for the old file and a different, larger one to save over it.
std::vector<uint8_t> OldDiagram() {
  CVynDoc doc;
  doc.m_nInputs = 4;
  doc.m_nOutputs = 2;
  doc.InitNewDiagram();
  return SaveDocumentToBytes(doc);
}

std::unique_ptr<CVynDoc> NewDiagram() {
  auto doc = std::make_unique<CVynDoc>();
  doc->m_nInputs = 12;
  doc->m_nOutputs = 8;
  doc->InitNewDiagram();
  doc->m_strTitle = "the new contents";
  return doc;
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs `body` in a child process; returns its wait status and what it wrote
// to the pipe (the error text of a failed save).
struct CChildResult {
  int status = 0;
  std::string text;
};

template <class Body>
CChildResult RunInChild(Body body) {
  int pipeFds[2];
  EXPECT_EQ(::pipe(pipeFds), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    const std::string text = body();
    if (::write(pipeFds[1], text.data(), text.size()) < 0) _exit(3);
    _exit(0);
  }
  ::close(pipeFds[1]);
  CChildResult result;
  char buffer[512];
  ssize_t n;
  while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) result.text.append(buffer, n);
  ::close(pipeFds[0]);
  ::waitpid(pid, &result.status, 0);
  return result;
}

ReplaceStep g_killAt;

TEST(SaveFile, AProcessKilledDuringTheSaveLeavesTheOldFileAndNoTemporaryFile) {
  for (ReplaceStep step :
       {ReplaceStep::fileCreated, ReplaceStep::halfWritten, ReplaceStep::allWritten}) {
    SCOPED_TRACE(static_cast<int>(step));
    test::CTempFolder folder("kill-save");
    const fs::path file = folder / "diagram.wex";
    const auto old = OldDiagram();
    WriteBytes(file, old);
    g_killAt = step;
    const CChildResult child = RunInChild([&] {
      SetReplaceStepHook([](ReplaceStep s) {
        if (s == g_killAt) ::raise(SIGKILL);
      });
      return SaveDocument(*NewDiagram(), file).error;
    });
    ASSERT_TRUE(WIFSIGNALED(child.status));
    EXPECT_EQ(WTERMSIG(child.status), SIGKILL);
    EXPECT_EQ(Bytes(file), old);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"diagram.wex"});
  }
}

// Killed between naming the new file and the rename, the process leaves that
// name behind; the next save or open of the diagram removes it, and leaves
// alone what a running process is writing.
TEST(SaveFile, TheNextSaveOrOpenRemovesWhatAKilledSaveLeftBehind) {
  for (const bool save : {true, false}) {
    SCOPED_TRACE(save ? "save" : "open");
    test::CTempFolder folder("stale-save");
    const fs::path file = folder / "diagram.wex";
    const auto old = OldDiagram();
    WriteBytes(file, old);
    const fs::path running = folder / (".diagram.wex.saving-1-77");  // process 1 always runs
    const fs::path other = folder / (".other.wex.saving-999999999-5");
    WriteBytes(running, old);
    WriteBytes(other, old);
    const CChildResult child = RunInChild([&] {
      SetReplaceStepHook([](ReplaceStep s) {
        if (s == ReplaceStep::named) ::raise(SIGKILL);
      });
      return SaveDocument(*NewDiagram(), file).error;
    });
    ASSERT_TRUE(WIFSIGNALED(child.status));
    EXPECT_EQ(Bytes(file), old);
    EXPECT_EQ(FolderEntries(folder.Path()).size(), 4u);  // the killed save's file is there
    auto doc = NewDiagram();
    if (save) {
      ASSERT_TRUE(SaveDocument(*doc, file).ok);
    } else {
      ASSERT_TRUE(LoadDocument(*doc, file).ok);
    }
    EXPECT_EQ(FolderEntries(folder.Path()),
              (std::vector<std::string>{".diagram.wex.saving-1-77", ".other.wex.saving-999999999-5",
                                        "diagram.wex"}));
  }
}

// A chain of links that leads back to itself names no file: the save is
// refused with the system's reason and the links stay.
TEST(SaveFile, ALinkLoopIsRefusedWithTheSystemsReason) {
  test::CTempFolder folder("link-loop");
  const fs::path one = folder / "loop1.wex";
  fs::create_symlink("loop2.wex", one);
  fs::create_symlink("loop1.wex", folder / "loop2.wex");
  const CDocFileResult result = SaveDocument(*NewDiagram(), one);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "cannot write " + one.string() + ": " + std::strerror(ELOOP));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(one)));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "loop2.wex")));
  EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"loop1.wex", "loop2.wex"}));
}

TEST(SaveFile, AFullDiskLeavesTheOldFileAndGivesTheSystemsReason) {
  test::CTempFolder folder("full-save");
  const fs::path file = folder / "diagram.wex";
  const auto old = OldDiagram();
  WriteBytes(file, old);
  // The child may not write files larger than the old one: the new diagram
  // does not fit, as on a disk that is full.
  const CChildResult child = RunInChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{old.size(), old.size()};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return SaveDocument(*NewDiagram(), file).error;
  });
  ASSERT_TRUE(WIFEXITED(child.status));
  EXPECT_NE(child.text.find("cannot write " + file.string()), std::string::npos) << child.text;
  EXPECT_NE(child.text.find(std::strerror(EFBIG)), std::string::npos) << child.text;
  EXPECT_EQ(Bytes(file), old);
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"diagram.wex"});
}

TEST(SaveFile, AFolderThatCannotBeWrittenLeavesTheOldFileAndSaysSo) {
  test::CTempFolder temp("readonly-folder");
  const fs::path folder = temp / "locked";
  fs::create_directory(folder);
  const fs::path file = folder / "diagram.wex";
  const auto old = OldDiagram();
  WriteBytes(file, old);
  // An administrator writes into any folder: the child gives up those rights first.
  const uid_t nobody = 65534;
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(temp.Path().c_str(), nobody, nobody), 0);
    ASSERT_EQ(::chown(file.c_str(), nobody, nobody), 0);
  }
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  const CChildResult child = RunInChild([&] {
    if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
      return std::string("setuid");
    return SaveDocument(*NewDiagram(), file).error;
  });
  fs::permissions(folder, fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(child.status));
  EXPECT_EQ(child.text,
            "cannot create a file in the folder " + folder.string() + ": " + std::strerror(EACCES));
  EXPECT_EQ(Bytes(file), old);
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"diagram.wex"});
}

TEST(SaveFile, AReadOnlyFileIsRefusedAndLeftAsItWas) {
  test::CTempFolder folder("readonly-file");
  const fs::path file = folder / "diagram.wex";
  const auto old = OldDiagram();
  WriteBytes(file, old);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
  const CDocFileResult result = SaveDocument(*NewDiagram(), file);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, file.string() + " is read-only; it was not changed");
  EXPECT_EQ(Bytes(file), old);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::group_read);
}

// A block opened near the edge of the drawing area can lay its line out
// beyond it; the reader would refuse such a file, so the save is refused
// instead, names the field, and leaves the old file and the diagram as they
// were.
TEST(SaveFile, ACoordinateBeyondTheDrawingAreaIsRefusedAndTheOldFileKept) {
  test::CTempFolder folder("beyond-area");
  const fs::path file = folder / "diagram.wex";
  const auto old = OldDiagram();
  WriteBytes(file, old);
  auto doc = NewDiagram();
  auto line = std::make_unique<CConnectLineObj>();
  line->m_pointStart = {100, kMaxCoordinate + 12};
  line->m_pointEnd = {200, 300};
  doc->m_listLines.push_back(std::move(line));
  doc->SetModifiedFlag();
  const CDocFileResult result = SaveDocument(*doc, file);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("line start y = 1000012 lies beyond the drawing area"),
            std::string::npos)
      << result.error;
  EXPECT_EQ(Bytes(file), old);
  EXPECT_TRUE(doc->m_bModified);
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"diagram.wex"});
}

TEST(SaveFile, SavingKeepsTheModeAndWritesThroughALink) {
  test::CTempFolder folder("link-save");
  const fs::path target = folder / "real.wex";
  const fs::path link = folder / "link.wex";
  WriteBytes(target, OldDiagram());
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(target, mode);
  fs::create_symlink("real.wex", link);

  auto doc = NewDiagram();
  ASSERT_TRUE(SaveDocument(*doc, link).ok);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(Bytes(target), SaveDocumentToBytes(*doc));
  EXPECT_EQ(fs::status(target).permissions(), mode);
  EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"link.wex", "real.wex"}));
}

TEST(SaveFile, AFolderGivenAsTheFileIsRefusedOnOpenAndOnSave) {
  test::CTempFolder folder("folder-as-file");
  CVynDoc doc;
  const CDocFileResult open = LoadDocument(doc, folder.Path());
  EXPECT_FALSE(open.ok);
  EXPECT_EQ(open.error, folder.Path().string() + " is a folder, not a file");
  const CDocFileResult save = SaveDocument(*NewDiagram(), folder.Path());
  EXPECT_FALSE(save.ok);
  EXPECT_EQ(save.error, folder.Path().string() + " is a folder, not a file");
}

}  // namespace
}  // namespace nuvel
