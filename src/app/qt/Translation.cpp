#include "app/qt/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "app/AppPaths.h"
#include "app/Language.h"
#include "app/qt/QtText.h"
#include "base/StringTable.h"

namespace nuvel {

namespace fs = std::filesystem;

namespace {

constexpr int kOtherLanguage = 7;

// The core texts by number, as the installed translation has them.
std::unordered_map<int, std::string> TranslatedCoreTexts() {
  std::unordered_map<int, std::string> texts;
  ForEachEnglishString([&](int id, const char* english) {
    const QString translated = Tr(english);
    if (translated != QString::fromUtf8(english)) texts.emplace(id, translated.toStdString());
  });
  return texts;
}

fs::path TranslationFile(int index, const CAppPaths& paths) {
  const std::string name = TranslationFileName(index);
  if (name.empty()) return {};
  if (index == kOtherLanguage) {
    const fs::path own = paths.DebugFolder() / name;
    std::error_code ec;
    if (fs::is_regular_file(own, ec)) return own;
  }
  return paths.FindProgramFile(name);
}

}  // namespace

CTranslation::CTranslation() = default;

CTranslation::~CTranslation() {
  Unload();
}

void CTranslation::Unload() {
  for (auto& t : m_translators) QCoreApplication::removeTranslator(t.get());
  m_translators.clear();
  m_strFile.clear();
  SetTranslatedStrings({});
}

bool CTranslation::Install(const QString& file) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file)) return false;
  QCoreApplication::installTranslator(translator.get());
  m_translators.push_back(std::move(translator));
  return true;
}

bool CTranslation::Load(int index, const CAppPaths& paths) {
  Unload();
  const fs::path file = TranslationFile(index, paths);
  if (file.empty() || !Install(QString::fromStdString(file.string()))) return false;
  m_strFile = QString::fromStdString(file.string());
  // Qt's own dialogs and buttons in the same language, where Qt ships it.
  const QString language = QString::fromStdString(TranslationFileName(index))
                               .section(QLatin1Char('_'), 1)
                               .section(QLatin1Char('.'), 0, 0);
  if (index != kOtherLanguage && !language.isEmpty())
    Install(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + language + ".qm");
  SetTranslatedStrings(TranslatedCoreTexts());
  return true;
}

}  // namespace nuvel
