/*
 * Turns narration text into what the voice says and keeps the pronunciation pairs on file.
 * SpeakText first checks whether speech is wanted, then has ApplyNarratorTranslations split the
 * text into words and SpellOutOrdinals replace each one, and last sets voice, rate and volume
 * before speaking. The pairs live in the session's table, which loading appends to and saving
 * writes out whole. The writer quotes just those fields the parser would otherwise split or trim,
 * so the two must change together.
 */
#include "narration/NarratorVoice.h"

#include <array>

#include "data/Cp1252.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "narration/Presentation.h"

namespace zo {

NullSpeechEngine& NullSpeechEngine::Instance() {
  // Built on the first call and shared by later ones, so the reference stays valid until the
  // program ends.
  static NullSpeechEngine instance;
  return instance;
}

bool NarratorTranslationTable::Add(std::string word, std::string spoken) {
  // A full table refuses the pair and stays unchanged; the loader takes this false as its signal
  // to stop.
  if (Pairs.size() >= kMaxPairs) return false;
  Pairs.push_back({std::move(word), std::move(spoken)});
  return true;
}

namespace {

constexpr std::size_t kMaxWords = 999;

// Line breaks are left out on purpose of the parser, which handles them as the end of a record.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

struct WordRule {
  std::string_view word;
  std::string_view spoken;
};

// Words the voice says better another way. "8th" is said "eighth".
constexpr std::array<WordRule, 17> kWordRules{{
    {"9", "nine"},
    {"ii", ""},
    {"iii", ""},
    {"jr.", ""},
    {"jr", ""},
    {"sr.", ""},
    {"sr", ""},
    {"1st", "first"},
    {"2nd", "second"},
    {"3rd", "third"},
    {"4th", "fourth"},
    {"5th", "fifth"},
    {"6th", "sixth"},
    {"7th", "seventh"},
    {"8th", "eighth"},
    {"9th", "ninth"},
    {"10th", "tenth"},
}};

}  // namespace

// Matching ignores case. The pairs run once from top to bottom, so a replacement can be replaced
// again only by a later pair: with a to b followed by b to c, "a" ends as "c"; with the two pairs
// swapped it ends as "b".
std::string SpellOutOrdinals(const Session& s, std::string_view word) {
  std::string current(TrimView(word));
  std::string key = UCase(current);
  for (const auto& pair : s.narratorTranslations.Pairs) {
    if (UCase(pair.Word) != key) continue;
    current = pair.Spoken;
    // The key must follow the new word, or later pairs would still be compared with the old one.
    key = UCase(TrimView(current));
  }

  // The built-in rules see the result of the pairs, so a pair can lead into a rule or steer a word
  // away from it. An empty replacement, as for "jr.", drops the word from speech.
  const std::string lower = LCase(current);
  for (const WordRule& rule : kWordRules)
    if (lower == rule.word) return std::string(rule.spoken);
  if (lower == "rebounded") return "re-bounded";
  if (lower == "-") {
    const Game& g = s.game;
    // The clock counts tenths of a second: 12 minutes give 7200, so the dash is read as "and" from
    // 7200 down to 7190, the first second of period 1.
    const int periodStart = Rules(s).MinutesPerPeriod * 600;
    // A lone dash joins the two teams of the opening words ("Boston - Denver").
    if (g.Period == 1 && g.GameClock >= periodStart - 10) return "and";
  }
  return current;
}

std::string ApplyNarratorTranslations(const Session& s, std::string_view text) {
  const std::string_view trimmed = TrimView(text);
  std::size_t words = 1;
  for (char c : trimmed)
    if (c == ' ') ++words;
  // Returned without the blank that the normal path puts in front of each word.
  if (words > kMaxWords) return std::string(trimmed);

  std::string out;
  out.reserve(trimmed.size() + 16);
  std::size_t start = 0;
  while (true) {
    // Two blanks in a row give an empty word between them, which still adds its own blank, so the
    // spacing survives. An empty text passes through the loop once as one empty word.
    const std::size_t blank = trimmed.find(' ', start);
    std::string_view word = trimmed.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start);
    // Cuts "good!" to "good" and "(12)" to nothing. Commas and full stops stay on the word, so
    // "9," does not match the rule for "9".
    const std::size_t cut = word.find_first_of("!()");
    if (cut != std::string_view::npos) word = word.substr(0, cut);
    out += ' ';
    out += SpellOutOrdinals(s, word);
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  return out;
}

// A setting beyond the slider's range still gives one of the three rates: 25 has an offset of 15
// and returns 1.
int NarratorRate(int narratorSpeed) {
  // Halves go to the even neighbour: 5 and 15 are still the normal rate.
  const int offset = narratorSpeed - 10;
  if (offset > 5) return 1;
  if (offset < -5) return -1;
  return 0;
}

void SpeakText(Session& s, std::string& text, int flags) {
  if (text.empty()) return;
  const Game& g = s.game;
  const SettingsRecord& setup = Setup(s);
  // These conditions count only while a game is open; outside one, text is spoken even with the
  // narrator switched off. An early return leaves the caller's text as it was.
  if (g.GameSessionOpen) {
    if (g.SimulateToTarget != "NONE" || setup.Narrator == 0 || g.ManualEntryMode == 1) return;
  }

  SpeechEngine& voice = s.narratorVoice();
  // A voice setting beyond the installed voices keeps the system's own voice.
  voice.SetVoice(setup.NarratorVoice);
  // Rewrites the caller's own string, so passing the same string again would send already replaced
  // words through the table a second time.
  text = ApplyNarratorTranslations(s, text);
  voice.SetRate(NarratorRate(setup.NarratorSpeed));
  voice.SetVolume(setup.NarratorVolume);
  // Let a label or button changed just before be painted first.
  s.gamePacer().Wait(0);
  voice.Speak(text, flags);
  if (g.GameSessionOpen) PresenterOf(s).RaiseGameScreen();
}

// ---- the pronunciation file ----

std::filesystem::path NarratorTranslationsPath(const Session& s) {
  std::filesystem::path folder = s.settings.SoundsFolder.empty() ? DataRoot() / "Sounds"
                                                                 : std::filesystem::path(s.settings.SoundsFolder);
  return folder / ("ZPC-ZO-Translate" + std::to_string(s.settings.EditionYear) + ".csv");
}

// Returns one flat list in which line ends and commas separate alike. The caller has to know how
// many fields make a record.
std::vector<std::string> ParseCsvFields(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  const std::size_t n = text.size();
  // The end of the text counts as a line end, so a last line without a break is still complete.
  auto atLineEnd = [&](std::size_t k) { return k >= n || text[k] == '\r' || text[k] == '\n'; };
  while (i < n) {
    // A blank line holds no field.
    std::size_t k = i;
    while (k < n && IsBlank(text[k])) ++k;
    // Steps over one character only; the LF of a blank CR LF line is then skipped as another blank
    // line.
    if (k < n && (text[k] == '\r' || text[k] == '\n')) {
      i = k + 1;
      continue;
    }
    if (k >= n) break;
    // One line: its fields up to the line end.
    while (true) {
      while (i < n && IsBlank(text[i])) ++i;
      std::string field;
      if (i < n && text[i] == '"') {
        ++i;
        while (i < n) {
          if (text[i] == '"') {
            // A doubled quote stands for one quote inside the field; a single one closes it.
            if (i + 1 < n && text[i + 1] == '"') {
              field += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          field += text[i++];
        }
        // Anything between the closing quote and the next separator is dropped.
        while (i < n && text[i] != ',' && !atLineEnd(i)) ++i;
      } else {
        const std::size_t from = i;
        while (i < n && text[i] != ',' && !atLineEnd(i)) ++i;
        field.assign(TrimView(text.substr(from, i - from)));
      }
      // Empty fields are stored too: "jr.," gives "jr." and an empty field, which keeps words and
      // replacements paired.
      fields.push_back(std::move(field));
      if (i < n && text[i] == ',') {
        ++i;
        continue;
      }
      // Line end (CR, LF or CR LF) or end of text.
      if (i < n && text[i] == '\r') ++i;
      if (i < n && text[i] == '\n') ++i;
      break;
    }
  }
  return fields;
}

namespace {

void AppendCsvField(std::string& out, std::string_view field) {
  // Blanks at the ends need quotes because the parser trims unquoted fields. The text say "hi" is
  // written as "say ""hi""".
  const bool quote = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!field.empty() && (IsBlank(field.front()) || IsBlank(field.back())));
  if (!quote) {
    out += field;
    return;
  }
  out += '"';
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

std::string FormatNarratorTranslations(const NarratorTranslationTable& table) {
  std::string out;
  for (const auto& pair : table.Pairs) {
    AppendCsvField(out, pair.Word);
    out += ',';
    AppendCsvField(out, pair.Spoken);
    out += "\r\n";
  }
  return Utf8ToCp1252(out);
}

void LoadNarratorTranslations(Session& s) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(NarratorTranslationsPath(s));
  } catch (const std::exception&) {
    return;
  }
  if (bytes.size() < 10) return;
  const std::vector<std::string> fields = ParseCsvFields(Cp1252ToUtf8(bytes));
  // Pairs are formed by position in the list, not by line. An odd last field becomes a word with
  // an empty replacement.
  for (std::size_t k = 0; k < fields.size(); k += 2) {
    std::string spoken = k + 1 < fields.size() ? fields[k + 1] : std::string();
    if (!s.narratorTranslations.Add(fields[k], std::move(spoken))) break;
  }
}

bool SaveNarratorTranslations(const Session& s, std::string* error) {
  // Conversion and path building sit inside the try as well, so a standard exception from either
  // also ends as false with its message.
  try {
    SaveWholeFile(NarratorTranslationsPath(s), FormatNarratorTranslations(s.narratorTranslations));
    return true;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

}  // namespace zo
