/*
 * Holds the fixed table of interface languages and answers lookups by stored index or by menu
 * command. It also carries out a menu pick in three steps: LanguageRefusal checks the fonts, then
 * the settings file is written, and only after that is the caller's configuration updated and the
 * restart note shown.
 */
#include "app/Language.h"

#include "app/AppConfig.h"
#include "base/MessageHost.h"

namespace nuvel {

namespace {
constexpr CLanguageInfo kLanguages[] = {
    {0, "nuvel_en", 32793, "English", Script::latin},
    {1, "nuvel_de", 32791, "German", Script::latin},
    {2, "nuvel_fr", 32792, "French", Script::latin},
    {3, "nuvel_es", 32794, "Spanish", Script::latin},
    {4, "nuvel_zh_CN", 32798, "Chinese Simplified", Script::chinese},
    {5, "nuvel_zh_TW", 32799, "Chinese Traditional", Script::chinese},
    {6, "nuvel_ru", 32847, "Russian", Script::cyrillic},
    {7, "nuvel_other", 0, "Other", Script::latin},
};
}  // namespace

std::span<const CLanguageInfo> Languages() {
  return kLanguages;
}

const CLanguageInfo* FindLanguage(int index) {
  for (const auto& l : kLanguages)
    if (l.index == index) return &l;
  return nullptr;
}

const CLanguageInfo* FindLanguageByCommand(int command) {
  // Command 0 marks an entry with no menu item, so a zero command never finds the "Other" entry.
  for (const auto& l : kLanguages)
    if (l.command != 0 && l.command == command) return &l;
  return nullptr;
}

std::string TranslationFileName(int index) {
  const CLanguageInfo* l = FindLanguage(index);
  // Index 1 gives "nuvel_de.qm"; an index outside the table gives an empty name.
  return l ? std::string(l->translation) + ".qm" : std::string();
}

bool IsLanguageItemEnabled(int storedIndex) {
  return storedIndex >= 0 && storedIndex <= 200;
}

const char* LanguageRefusal(int index, const CScriptSupport& support) {
  const CLanguageInfo* l = FindLanguage(index);
  // An index outside the table is not refused.
  if (!l) return nullptr;
  if (l->script == Script::chinese && !support.chinese)
    return "Please install Chinese char sets to view Chinese language !";
  if (l->script == Script::cyrillic && !support.cyrillic)
    return "Please install Russian char sets to view Russian language !";
  return nullptr;
}

bool ChooseLanguage(int index, const CScriptSupport& support, CAppConfig& config,
                    const std::filesystem::path& configFile, CMessageHost& messages) {
  if (const char* refusal = LanguageRefusal(index, support)) {
    messages.ShowText(refusal, MsgIcon::information);
    return false;
  }
  // The change is made on a copy so that `config` stays as it was when the write fails; the copy
  // is assigned back only after the file holds the new index.
  CAppConfig chosen = config;
  chosen.m_nLanguage = index;
  if (!WriteAppConfig(configFile, chosen)) {
    // Asking for a restart would promise a language that was never stored.
    messages.ShowText("Cannot write the settings file " + configFile.string(), MsgIcon::error);
    return false;
  }
  config = chosen;
  messages.ShowText(kRestartNote, MsgIcon::information);
  return true;
}

}  // namespace nuvel
