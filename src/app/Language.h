#pragma once
// The user-interface languages: index (as stored in "config.ini"), the
// translation file that replaces the built-in English texts, and the
// "Language" menu item that picks it.

#include <filesystem>
#include <span>
#include <string>

namespace nuvel {

class CMessageHost;
struct CAppConfig;

enum class Script { latin, chinese, cyrillic };

struct CLanguageInfo {
  int index;
  const char* translation;  // file base name in the program folder, without ".qm"
  int command;              // menu command, 0 for none
  const char* menuText;
  Script script;
};

// All eight, by index; index 7 ("Other") has no menu item.
std::span<const CLanguageInfo> Languages();
// The language of an index, or nullptr: any other index means the built-in English.
const CLanguageInfo* FindLanguage(int index);
const CLanguageInfo* FindLanguageByCommand(int command);
// The translation file of an index, or an empty name when none applies.
std::string TranslationFileName(int index);

// A language item is enabled while the stored index lies in 0..200 and
// checked when it equals the item's index.
bool IsLanguageItemEnabled(int storedIndex);

// What the installed fonts can show.
struct CScriptSupport {
  bool chinese = false;
  bool cyrillic = false;
};

// The text shown instead of switching when the fonts cannot show the
// language, or nullptr when it may be chosen.
const char* LanguageRefusal(int index, const CScriptSupport& support);

constexpr const char* kRestartText = "Please restart Nuvel software.";
// What the user sees after picking a language: the restart request, and that
// the program closes right after it, so the closing is no surprise.
constexpr const char* kRestartNote =
    "Please restart Nuvel software.\n"
    "Nuvel will now close. When you start it again, it shows the chosen language.";

// Picking a language in the menu: refused when the fonts lack its script
// (the message is shown and nothing changes); otherwise the index is stored
// in `config`, the file is written, the restart note (kRestartNote) is shown,
// and the answer is true: the main window closes. A settings file that cannot be
// written is reported and changes nothing.
bool ChooseLanguage(int index, const CScriptSupport& support, CAppConfig& config,
                    const std::filesystem::path& configFile, CMessageHost& messages);

}  // namespace nuvel
