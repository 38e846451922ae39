/*
 * Edits the play-by-play phrase table held in the session and manages the phrase files it is
 * stored in. ShowPhrase copies one phrase's variants from the table into the boxes, and
 * EditVariant puts typed text straight back into the table, so nothing reaches disk until a save.
 * The file operations all go through the file name in the settings, which makes the order of
 * saving, switching that name and reloading matter. A failed save sets unsavedEdits_, and Activate
 * then skips the reload that would overwrite the edits. Exceptions from loading and saving are
 * turned into messages for the window.
 */
#include "narration/PhraseEditor.h"

#include <algorithm>
#include <initializer_list>
#include <system_error>

#include "session/Session.h"
#include "data/Cp1252.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PhraseTable.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"

namespace zo {

namespace {

// Where a phrase stands in a narration line, shown as a sample sentence.
enum class SampleForm {
  None,
  PlayerBefore,
  PlayerAfter,
  PlayerBothSides,
  TwoPlayersBefore,
  PlayerOrTeamBefore,
  PlayerOrTeamAfter,
  TeamAfter,
  TeamBefore,
};

// Both ends are included, so a single phrase is written with the same number twice.
struct PhraseRange {
  int first;
  int last;
};

struct SampleFormRows {
  SampleForm form;
  std::initializer_list<PhraseRange> phrases;
};

// No phrase stands in two rows, so the order of the rows does not matter; keep it so when adding
// one, because the lookup stops at the first match.
const SampleFormRows kSampleForms[] = {
    {SampleForm::PlayerBefore,
     {{3, 3},     {5, 5},     {7, 21},    {25, 25},   {27, 27},   {32, 32},   {34, 35},   {37, 37},
      {39, 42},   {47, 49},   {55, 55},   {57, 62},   {67, 67},   {69, 70},   {72, 73},   {76, 76},
      {82, 84},   {86, 87},   {107, 107}, {109, 109}, {113, 113}, {118, 118}, {120, 120}, {125, 125},
      {128, 128}, {136, 138}, {140, 143}, {145, 145}, {147, 147}, {149, 149}, {152, 152}, {154, 154},
      {158, 158}, {164, 165}, {172, 173}, {175, 180}, {190, 193}, {195, 195}, {199, 199}, {207, 207},
      {209, 211}, {214, 218}, {220, 220}, {223, 223}, {225, 225}, {229, 229}, {235, 236}, {239, 240},
      {243, 243}, {248, 249}}},
    {SampleForm::PlayerAfter,
     {{1, 2},     {4, 4},     {6, 6},     {23, 24},   {26, 26},   {30, 30},   {36, 36},   {51, 52},
      {68, 68},   {77, 79},   {103, 104}, {111, 111}, {117, 117}, {119, 119}, {121, 121}, {135, 135},
      {144, 144}, {148, 148}, {159, 160}, {162, 162}, {168, 168}, {174, 174}, {184, 189}, {200, 205},
      {208, 208}, {226, 227}, {232, 232}, {241, 242}}},
    {SampleForm::PlayerBothSides, {{22, 22}, {250, 250}}},
    {SampleForm::TwoPlayersBefore, {{71, 71}, {233, 234}}},
    {SampleForm::PlayerOrTeamBefore, {{94, 94}}},
    {SampleForm::PlayerOrTeamAfter, {{246, 247}}},
    {SampleForm::TeamAfter, {{206, 206}}},
    {SampleForm::TeamBefore, {{81, 81}, {131, 134}, {161, 161}, {197, 197}}},
};

// Phrase 22, for example, falls between the ranges 7-21 and 25 of the first row and misses 23-24
// of the second, so it is found in the PlayerBothSides row. A phrase in no range, such as 28, gets
// None and is shown without added words.
SampleForm SampleFormOf(int phrase) {
  for (const SampleFormRows& row : kSampleForms)
    for (PhraseRange r : row.phrases)
      if (phrase >= r.first && phrase <= r.last) return row.form;
  return SampleForm::None;
}

// Each item repeats the four figures of the same level in kUsageCaptions, so change both together.
// The figures cover 1, 4, 5 and 10 variants and add up to 100%: level 0 gives 50 + 4 x 10 + 5 x 1
// + 10 x .5.
constexpr std::array<const char*, PhraseEditor::kVarietyLevels> kVarietyItems = {
    "50% / 10% / 1% / .5%", "35% / 10% / 3% / 1%", "20% / 10% / 4% / 2%", "15% / 5% / 5% / 4%",
    "5% / 5% / 5% / 5%"};

// The per-variant chances of the phrase variant draw at each level.
constexpr std::array<std::array<const char*, 4>, PhraseEditor::kVarietyLevels> kUsageCaptions = {{
    {"50%", "10%", "1%", ".5%"},
    {"35%", "10%", "3%", "1%"},
    {"20%", "10%", "4%", "2%"},
    {"15%", "5%", "5%", "4%"},
    {"5%", "5%", "5%", "5%"},
}};

// Guards every use of a level as an index, since the stored setting may hold a value outside the
// table.
bool ValidLevel(int level) { return level >= 0 && level < PhraseEditor::kVarietyLevels; }

// The length is tested first because the subtraction would wrap around for a text shorter than the
// ending.
bool EndsWithNoCase(std::string_view s, std::string_view ending) {
  return s.size() >= ending.size() && EqualsNoCase(s.substr(s.size() - ending.size()), ending);
}

// Every failure of one command in one message.
void AddProblem(std::string& problems, const std::string& text) {
  if (!problems.empty()) problems += "\n";
  problems += text;
}

// An empty text means that no step reported a failure, and gives feedback without a message.
EditorFeedback Problems(const std::string& problems) {
  return problems.empty() ? EditorFeedback{} : EditorFeedback::Message(problems);
}

}  // namespace

// ---- the window's fixed tables ----

const std::array<const char*, PhraseEditor::kVarietyLevels>& PhraseVarietyItems() { return kVarietyItems; }

std::array<std::string, 4> PhraseUsageCaptions(int level) {
  const auto& row = kUsageCaptions[static_cast<std::size_t>(ValidLevel(level) ? level : 0)];
  return {row[0], row[1], row[2], row[3]};
}

std::vector<std::string> PhraseListLines(const NarrationPhraseTables& tables) {
  std::vector<std::string> lines;
  lines.reserve(PhraseEditor::kEditedPhrases);
  for (int p = 1; p <= PhraseEditor::kEditedPhrases; ++p) {
    // Phrases are numbered from 1 and index the table directly, so entry 0 is not listed.
    std::string line = std::to_string(p) + " " + tables.DefaultPhrases[static_cast<std::size_t>(p)];
    if (p >= 9 && p <= 20) line += "*";  // the court locations
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string PhraseSampleUsage(int phrase, std::string_view text) {
  const std::string t(text);
  switch (SampleFormOf(phrase)) {
    case SampleForm::PlayerBefore: return "PLAYER " + t;
    case SampleForm::PlayerAfter: return t + " PLAYER";
    case SampleForm::PlayerBothSides: return "PLAYER " + t + " PLAYER";
    case SampleForm::TwoPlayersBefore: return "PLAYER1 and PLAYER2 " + t;
    case SampleForm::PlayerOrTeamBefore: return "PLAYER/TEAM " + t;
    case SampleForm::PlayerOrTeamAfter: return t + " PLAYER/TEAM";
    case SampleForm::TeamAfter: return t + " TEAM";
    case SampleForm::TeamBefore: return "TEAM " + t;
    case SampleForm::None: break;
  }
  return t;
}

// Reads back the number column that Search writes: "  7 ..." gives 7. The range is tested while
// the value is still a double, so text without a number, which counts as 0, gives 0.
int PhraseOfSearchLine(std::string_view line) {
  const double n = Val(Left(line, 3));
  if (n < 1 || n > PhraseEditor::kEditedPhrases) return 0;
  return static_cast<int>(n);
}

std::vector<std::string> PhraseFiles() {
  std::vector<std::string> files;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(ProgramFolder(), ec)) {
    std::error_code kind;
    if (!entry.is_regular_file(kind)) continue;
    std::string name = entry.path().filename().string();
    if (!EndsWithNoCase(name, PhraseEditor::kExtension) || Len(name) > PhraseEditor::kFileNameLength) continue;
    files.push_back(std::move(name));
  }
  // Names that differ only in case compare equal in upper case, so their exact spelling decides
  // and the order stays fixed.
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = UCase(a), ub = UCase(b);
    return ua != ub ? ua < ub : a < b;
  });
  return files;
}

std::string SaveAsFileName(std::string_view typed) {
  // The name names a file of the program folder, never a path.
  std::string name = PlainFileName(TrimView(typed));
  if (name.size() >= 4 && name.compare(name.size() - 4, 4, PhraseEditor::kExtension) == 0) name.resize(name.size() - 4);
  // Trimmed again because removing the ending can expose a blank: "mine .ZOp" leaves "mine " and
  // ends as "mine.ZOp".
  name = Trim(name);
  if (name.empty()) return {};
  // The ending takes 4 of the 50 characters, which leaves 46 for the name. The cut may fall just
  // after a blank, hence the RTrim below.
  const long long room = static_cast<long long>(PhraseEditor::kFileNameLength) - 4;
  return RTrim(Left(name, room)) + PhraseEditor::kExtension;
}

// ---- the editor ----

PhraseEditor::PhraseEditor(Session& session) : s_(session) {}

// The flag is cleared only after the load has succeeded; a load that throws leaves it as it was.
EditorFeedback PhraseEditor::Reload() {
  try {
    LoadPlayByPlayPhrases(s_.settings, s_.league);
    unsavedEdits_ = false;
    return {};
  } catch (const std::exception& e) {
    return EditorFeedback::Message(std::string("The phrase file could not be read: ") + e.what());
  }
}

EditorFeedback PhraseEditor::SaveSettings() {
  try {
    SaveSetup(s_.settings, s_.league);
    return {};
  } catch (const std::exception& e) {
    return EditorFeedback::Message(std::string("The settings could not be saved: ") + e.what());
  }
}

// Phrase 1 is shown even when the reload failed, so the boxes match whatever the table holds.
EditorFeedback PhraseEditor::Activate() {
  EditorFeedback feedback = unsavedEdits_ ? EditorFeedback{} : Reload();
  ShowPhrase(1);
  return feedback;
}

void PhraseEditor::ShowPhrase(int phrase) {
  if (phrase < 1 || phrase > kEditedPhrases) return;
  current_ = phrase;
  auto& table = s_.league.Phrases.NarrationPhrases;
  const auto p = static_cast<std::size_t>(phrase);
  // Taken from variant 1 before the loop trims it, so leading blanks still show in the caption,
  // while the sample below uses the trimmed text.
  frameCaption_ = "'" + RTrim(table[1][p]) + "'";
  for (int v = 1; v <= kVariants; ++v) {
    texts_[static_cast<std::size_t>(v)] = Trim(table[static_cast<std::size_t>(v)][p]);
    // Showing a variant writes it back as its box holds it.
    table[static_cast<std::size_t>(v)][p] = texts_[static_cast<std::size_t>(v)];
  }
  sample_ = PhraseSampleUsage(phrase, Trim(table[1][p]));
}

// The box text is kept exactly as typed, so a blank typed between two words is not lost; only the
// table's copy is cut. Leading blanks stay in the table until ShowPhrase trims them. Caption and
// sample are not rebuilt here.
void PhraseEditor::EditVariant(int variant, std::string_view text) {
  if (variant < 1 || variant > kVariants) return;
  texts_[static_cast<std::size_t>(variant)] = std::string(text);
  s_.league.Phrases.NarrationPhrases[static_cast<std::size_t>(variant)][static_cast<std::size_t>(current_)] =
      RTrim(text);
}

int PhraseEditor::VarietyLevel() const {
  const int level = s_.settings.SettingsRecord.PhraseVariety;
  return ValidLevel(level) ? level : 0;
}

// The cast cannot lose anything, as only 0 to 4 gets this far. If saving fails, the new level
// still applies in memory.
EditorFeedback PhraseEditor::ChooseVariety(int level) {
  if (!ValidLevel(level)) return {};
  s_.settings.SettingsRecord.PhraseVariety = static_cast<std::uint8_t>(level);
  return SaveSettings();
}

std::array<std::string, 4> PhraseEditor::UsageCaptions() const { return PhraseUsageCaptions(VarietyLevel()); }

std::vector<std::string> PhraseEditor::Search(std::string_view text) const {
  const std::string key = UCase(TrimView(text));
  constexpr std::size_t kSearchedCharacters = 40;
  std::vector<std::string> hits;
  const auto& table = s_.league.Phrases.NarrationPhrases;
  for (int p = 1; p <= kEditedPhrases; ++p) {
    for (int v = 1; v <= kVariants; ++v) {
      const std::string& stored = table[static_cast<std::size_t>(v)][static_cast<std::size_t>(p)];
      const std::string upper = UCase(stored);
      // A hit starts at one of the first 40 characters (an empty text is found at the first).
      const std::size_t at = upper.find(key);
      // find gives the first occurrence, so when that one starts too late, any other does too. The
      // position is in bytes and is turned into characters: 39 characters before the hit still
      // count, 40 do not.
      if (at == std::string::npos || Utf8Length(std::string_view(upper).substr(0, at)) >= kSearchedCharacters) continue;
      std::string number = std::to_string(p);
      // Pads the number to 3 characters, so 7 becomes "  7"; the min keeps the unsigned
      // subtraction from wrapping.
      hits.push_back(std::string(3 - std::min<std::size_t>(3, number.size()), ' ') + number + " " + stored);
    }
  }
  return hits;
}

std::string PhraseEditor::CurrentFileCaption() const {
  return "Current Play-By-Play File: " + Trim(s_.settings.SettingsRecord.NarrationFile);
}

EditorFeedback PhraseEditor::SaveToCurrentFile() {
  try {
    SavePlayByPlayPhrases(s_.settings, s_.league);
    unsavedEdits_ = false;
    return {};
  } catch (const std::exception& e) {
    // Makes the next Activate keep the table instead of reading the older file over it.
    unsavedEdits_ = true;
    return EditorFeedback::Message("The phrases could not be saved to " + Trim(s_.settings.SettingsRecord.NarrationFile) +
                                   ": " + e.what() + "\nThe edits are kept in memory.");
  }
}

EditorFeedback PhraseEditor::ChangeFile(const std::string& name) {
  // Must come before the name changes, because the save writes to the file named in the settings
  // and the reload below replaces the table.
  if (EditorFeedback saved = SaveToCurrentFile(); !saved.message.empty()) return saved;
  s_.settings.SettingsRecord.NarrationFile = Trim(name);
  std::string problems = SaveSettings().message;
  // The reload runs even if the settings could not be saved, so the table follows the name now in
  // use.
  AddProblem(problems, Reload().message);
  ShowPhrase(current_);
  return Problems(problems);
}

EditorFeedback PhraseEditor::SaveAs(std::string_view typedName, const std::string& selectedFile) {
  const std::string target = SaveAsFileName(typedName);
  if (target.empty()) return EditorFeedback::Beep();

  // A reference into the settings: each assignment below redirects the next save or reload to
  // another file.
  std::string& inUse = s_.settings.SettingsRecord.NarrationFile;
  std::string problems = SaveToCurrentFile().message;
  // Remembered here because the save of the copy adds to the same text and sets unsavedEdits_ by
  // its own result.
  const bool currentSaved = problems.empty();
  inUse = target;
  AddProblem(problems, SaveToCurrentFile().message);
  // The file chosen in the list stays in use (the standard file when none is chosen).
  inUse = Trim(selectedFile);
  if (inUse.empty()) inUse = kStandardFile;
  AddProblem(problems, SaveSettings().message);
  // Read back only what was saved: edits that could not be written stay in memory.
  if (currentSaved) AddProblem(problems, Reload().message);
  // Puts the flag back to the outcome of the first save. If that failed and the copy succeeded,
  // the flag would otherwise be false and the next Activate would drop the edits from memory.
  unsavedEdits_ = !currentSaved;
  ShowPhrase(current_);
  return Problems(problems);
}

// Changes nothing, so the window can call it before asking the user, and Delete calls it again
// before removing the file.
EditorFeedback PhraseEditor::CheckDelete() const {
  const std::string name = PlainFileName(Trim(s_.settings.SettingsRecord.NarrationFile));
  if (EqualsNoCase(name, kStandardFile)) return EditorFeedback::Message("You may not delete the standard play-by-play file!");
  const std::vector<std::string> listed = PhraseFiles();
  const bool isListed = std::any_of(listed.begin(), listed.end(), [&](const std::string& f) { return EqualsNoCase(f, name); });
  if (name.empty() || !isListed) return EditorFeedback::Beep();
  return {};
}

EditorFeedback PhraseEditor::Delete() {
  if (EditorFeedback check = CheckDelete(); check.beep || !check.message.empty()) return check;
  const fs::path file = SafePathInFolder(ProgramFolder(), Trim(s_.settings.SettingsRecord.NarrationFile));
  std::error_code ec;
  fs::remove(file, ec);
  // A file that is already gone is not an error for remove, so the switch to the standard file
  // goes ahead. On a real error the name in use and the table stay unchanged.
  if (ec) return EditorFeedback::Message("The file " + file.filename().string() + " could not be deleted: " + ec.message());
  s_.settings.SettingsRecord.NarrationFile = kStandardFile;
  // Replaces the table, including edits not saved, with the standard file's phrases.
  std::string problems = Reload().message;
  AddProblem(problems, SaveSettings().message);
  ShowPhrase(current_);
  return Problems(problems);
}

EditorFeedback PhraseEditor::Exit() {
  EditorFeedback saved = SaveToCurrentFile();
  // Returns before the reload, which would replace the unsaved edits with the file's older
  // contents.
  if (!saved.message.empty()) return saved;
  return Reload();
}

}  // namespace zo
