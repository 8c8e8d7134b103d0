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
#include "base/StoredText.h"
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
    const fs::path own = paths.UserDataFolder() / name;
    std::error_code ec;
    if (fs::is_regular_file(own, ec)) return own;
  }
  return paths.FindProgramFile(name);
}

}  // namespace

QString TrMessage(const std::string& text) {
  const QString whole = Tr(text);
  if (whole != QString::fromStdString(text)) return whole;
  // Pieces end after a blank, a quote or a colon; short ones are left alone,
  // so that a single word never stands for a whole message.
  constexpr size_t kShortest = 8;
  for (size_t n = text.size() - (text.empty() ? 0 : 1); n >= kShortest; --n) {
    const char last = text[n - 1];
    if (last != ' ' && last != '"' && last != ':') continue;
    const std::string head = text.substr(0, n);
    const QString translated = Tr(head);
    if (translated != QString::fromStdString(head))
      return translated + QString::fromStdString(text.substr(n));
  }
  return whole;
}

CTranslation::CTranslation() = default;

CTranslation::~CTranslation() {
  Unload();
}

void CTranslation::Unload() {
  for (auto& t : m_translators) QCoreApplication::removeTranslator(t.get());
  m_translators.clear();
  m_strFile.clear();
  SetTranslatedStrings({});
  SetTextCodePage(codepage::kWestern);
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
  // The Chinese interfaces keep their texts in the Chinese code pages, as
  // a PC set up for that language does, translation file or not.
  SetTextCodePage(CodePageOfLanguage(index));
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
