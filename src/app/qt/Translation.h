#pragma once
// The chosen language's texts: the program's translation file, Qt's own
// texts (standard buttons, file dialogs) for the same language, the core
// string table's texts, which the translation carries under their English
// form, and the text code page of stored texts that goes with the language.

#include <QString>
#include <memory>
#include <string>
#include <vector>

class QTranslator;

namespace nuvel {

class CAppPaths;

// A message in the chosen language. One built from a known text and a name
// ("Cannot open \"FILE\": why") gets the longest known leading piece
// translated; the rest (a file name, an error detail) stays as it is.
QString TrMessage(const std::string& text);

class CTranslation {
 public:
  CTranslation();
  ~CTranslation();  // back to the built-in English
  CTranslation(const CTranslation&) = delete;
  CTranslation& operator=(const CTranslation&) = delete;

  // Loads and installs the translation of a language index. Index 7 ("Other")
  // takes "nuvel_other.qm" from the user's data folder first, then from the
  // program's files. False, with English kept, when no file applies or it
  // cannot be read: a missing translation is no error.
  bool Load(int index, const CAppPaths& paths);
  // The file loaded, empty for English.
  const QString& File() const { return m_strFile; }

 private:
  void Unload();
  bool Install(const QString& file);

  std::vector<std::unique_ptr<QTranslator>> m_translators;
  QString m_strFile;
};

}  // namespace nuvel
