#pragma once
// The Qt application that painting commands need for their time; without a
// display it runs offscreen.

#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <memory>
#include <string>

namespace nuvel {

// Nothing when one runs already; `ok` tells whether this process can paint.
std::unique_ptr<QGuiApplication> StartGuiApplication(bool& ok);

// A picture encoded as PNG and written whole over `path`, or not at all.
bool WritePng(const QImage& image, const std::filesystem::path& path, std::string& error);

// A private folder for files a painting back end insists on writing itself
// (a PDF printer's file); removed with everything in it when dropped.
class CScratchFolder {
 public:
  CScratchFolder();
  ~CScratchFolder();
  CScratchFolder(const CScratchFolder&) = delete;
  CScratchFolder& operator=(const CScratchFolder&) = delete;
  // Empty when no folder could be made.
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace nuvel
