#pragma once
// The narrator: every spoken text of the program goes through SpeakText, which rewrites each
// word by the pronunciation table and a few built-in word rules and hands the result to the
// session's voice with the narrator's voice, rate and volume settings. The table lives in the
// sounds folder as a small comma-separated file.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "session/Speech.h"

namespace zo {

struct Session;

// Speaks `text` (SpeechFlags in `flags`). Nothing is spoken for an empty text, and, while a
// game session is open, during a simulate-to run, with the narrator switched off or in manual
// result entry. Otherwise `text` holds the rewritten text when the call returns.
void SpeakText(Session& s, std::string& text, int flags);

// The rewriting of a whole text for the voice: words split at every blank, each cut at its
// first "!", "(" or ")" and passed through SpellOutOrdinals, then joined with a blank in front
// of every word. A text of more than 999 words is only trimmed.
std::string ApplyNarratorTranslations(const Session& s, std::string_view text);
// One word: the pronunciation pairs (in table order, chaining), then the built-in rules.
std::string SpellOutOrdinals(const Session& s, std::string_view word);

// The voice's rate for a narrator speed setting 0..20: 0..4 slow (-1), 5..15 normal (0),
// 16..20 fast (1), on the voice's scale of -10..10.
int NarratorRate(int narratorSpeed);

// ---- the pronunciation file ----
// "ZPC-ZO-Translate<edition>.csv" in the sounds folder.
std::filesystem::path NarratorTranslationsPath(const Session& s);
// Appends the file's pairs to the table (the table is not cleared first). A missing file or
// one shorter than 10 bytes changes nothing; nothing is reported.
void LoadNarratorTranslations(Session& s);
// Writes the whole table to the file, replacing it. False (with `error` set when given) when
// the file cannot be written; the table stays as it is.
bool SaveNarratorTranslations(const Session& s, std::string* error = nullptr);

// The file's text codec, Windows-1252 bytes on file: a field holding a comma, a quote, a line
// break or blanks at its ends is written in double quotes (a quote inside doubled).
std::string FormatNarratorTranslations(const NarratorTranslationTable& table);
// The fields of the file in order, separated by commas or line ends; a quoted field may hold
// commas; blanks around an unquoted field are dropped; blank lines hold no field.
std::vector<std::string> ParseCsvFields(std::string_view utf8);

}  // namespace zo
