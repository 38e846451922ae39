#pragma once
// The narration's phrase table: 300 phrases of 20 variants each, loaded from the phrase
// file the user chose (in the program folder) and completed from the built-in texts,
// plus the small word tables the narration and several windows use.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace zo {

struct League;
struct Settings;

inline constexpr std::size_t kPhraseRecordLength = 40;
inline constexpr int kPhraseCount = 300;
inline constexpr int kPhraseVariants = 20;
inline constexpr int kBuiltInPhraseCount = 253;
// The base phrase file: every variant holds its phrase's built-in text.
inline constexpr const char* kBasePhraseFile = "ZQTVpbp";
// The narration file used when the setting names none (or not a ".ZOp" file).
inline constexpr const char* kDefaultNarrationFile = "ZOpbp.ZOp";

// One variant of one phrase. Record (phrase - 1) * 20 + variant of a phrase file.
struct PhraseRecord {
  std::string Text;
  template <class IO>
  void Fields(IO& io) {
    io.text("Text", Text, 40);
  }
};

struct NarrationPhraseTables {
  // [variant 0..20][phrase 0..300]; variant 0 and phrase 0 stay empty. Texts have their
  // trailing blanks removed.
  std::vector<std::array<std::string, kPhraseCount + 1>> NarrationPhrases =
      std::vector<std::array<std::string, kPhraseCount + 1>>(kPhraseVariants + 1);
  // [0..300]: the built-in texts at 1..253, the rest empty.
  std::array<std::string, kPhraseCount + 1> DefaultPhrases{};
  std::array<std::string, 101> OrdinalWords{};  // 1..100: "1st", "2nd", ...
  std::array<std::string, 21> PassPhrases{};    // 1..20
  std::array<std::string, 21> MissPhrases{};    // 1..20
  std::array<std::string, 13> MonthNames{};     // 1..12 in season order, September first

  // The text of one variant of one phrase; empty outside the table. Inline: the narration
  // looks up a phrase more than a thousand times a game.
  const std::string& Phrase(int phrase, int variant) const {
    if (phrase < 0 || phrase > kPhraseCount || variant < 0 || variant > kPhraseVariants) return NoPhrase();
    return NarrationPhrases[static_cast<std::size_t>(variant)][static_cast<std::size_t>(phrase)];
  }

 private:
  static const std::string& NoPhrase();
};

// The built-in text of a phrase (1..253); empty for any other number.
const char* BuiltInPhraseText(int phrase);

// Fills every table, writes the base phrase file when it is short, and reads the narration
// file named by `narrationFile` (the setting; reset to "ZOpbp.ZOp" in memory when it does not
// name a ".ZOp" file). The name is used as a plain name inside the program folder. Variant 1 of
// every phrase is always the built-in text; blank variants take it too; texts of older phrase
// files are repaired. Throws FileError when a file cannot be read or written.
void LoadPlayByPlayPhrases(NarrationPhraseTables& tables, std::string& narrationFile);

// Writes all 6000 records of the table to the narration file (a plain name inside the program
// folder), replacing the file whole. Throws FileError on failure.
void SavePlayByPlayPhrases(const NarrationPhraseTables& tables, const std::string& narrationFile);

// The same with the settings record's narration file and the league's phrase tables.
void LoadPlayByPlayPhrases(Settings& settings, League& league);
void SavePlayByPlayPhrases(const Settings& settings, const League& league);

// Start-up step before the first load: a default narration file shorter than 1000 bytes is
// replaced by a copy of the base phrase file when that holds more than 50000 bytes.
void PrepareDefaultNarrationFile();

}  // namespace zo
