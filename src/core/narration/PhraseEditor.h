#pragma once
// The phrase editor ("Zandor! PC Basketball Play-By-Play"): the 20 variants of each of the
// first 250 narration phrases, a search over all of them, how often the narration picks the
// less common variants, and the phrase files of the program folder (choose, save as, delete).
// It edits the session's live phrase table; edits reach the file in use when the window
// saves, exits, changes file or saves a copy. This model holds the window's rules; the Qt
// dialog only shows them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "narration/TranslationEditor.h"

namespace zo {

struct Session;
struct NarrationPhraseTables;

class PhraseEditor {
 public:
  static constexpr const char* kTitle = "Zandor! PC Basketball Play-By-Play";
  // The phrases the editor offers (of the table's 300).
  static constexpr int kEditedPhrases = 250;
  static constexpr int kVariants = 20;
  static constexpr int kVarietyLevels = 5;
  // The standard phrase file, which cannot be deleted.
  static constexpr const char* kStandardFile = "ZOpbp.ZOp";
  static constexpr const char* kExtension = ".ZOp";
  // The length of the settings' file name field.
  static constexpr std::size_t kFileNameLength = 50;

  explicit PhraseEditor(Session& session);

  // ---- showing ----
  // Each time the window comes up: the usage captions of the stored variety level, the table
  // reloaded from the file in use (edits not saved are dropped) and phrase 1 shown. After a
  // save that failed the table is not read back, so the edits it could not write survive.
  EditorFeedback Activate();
  // Shows phrase 1..250 (others are ignored). Shown texts are written back trimmed.
  void ShowPhrase(int phrase);
  int CurrentPhrase() const { return current_; }
  // The shown phrase's built-in text in quotes.
  const std::string& FrameCaption() const { return frameCaption_; }
  // Variant 1..20 as its box shows it (index 0 unused).
  const std::array<std::string, kVariants + 1>& VariantTexts() const { return texts_; }
  const std::string& SampleUsage() const { return sample_; }
  // The user typed in box `variant`: the table takes the text without its trailing blanks.
  void EditVariant(int variant, std::string_view text);

  // ---- variety ----
  // The level the list shows (the stored one; a level outside 0..4 shows as 0, the level the
  // narration treats it as).
  int VarietyLevel() const;
  // The user chose a level: stored in the settings and saved.
  EditorFeedback ChooseVariety(int level);
  // The four usage captions (variant 1, each of 2-5, each of 6-10, each of 11-20).
  std::array<std::string, 4> UsageCaptions() const;

  // ---- search ----
  // One line per variant holding the text (ignoring case) within its first 40 characters:
  // the phrase number right-aligned in 3 characters, a blank, the variant as stored. An empty
  // search text lists every variant.
  std::vector<std::string> Search(std::string_view text) const;

  // ---- files ----
  // "Current Play-By-Play File: " and the file in use.
  std::string CurrentFileCaption() const;
  // Saves the table to the file in use; a message when that fails (the table stays as edited).
  EditorFeedback SaveToCurrentFile();
  // The user chose another file and agreed: the edits are saved to the file in use, then the
  // chosen file is put in use and read. Nothing changes when the save fails.
  EditorFeedback ChangeFile(const std::string& name);
  // Save As: a copy of the phrases under the typed name; afterwards `selectedFile` (the file
  // chosen in the list, empty for none, which means the standard file) is in use. A name that
  // leaves nothing beeps.
  EditorFeedback SaveAs(std::string_view typedName, const std::string& selectedFile);
  // Delete, first step: a message when the file in use is the standard file, a beep when it is
  // not a phrase file of the program folder; otherwise empty (the window then asks).
  EditorFeedback CheckDelete() const;
  // Delete, after the user agreed: removes the file in use and puts the standard file in use.
  EditorFeedback Delete();
  // "&Save": the table to the file in use.
  EditorFeedback SaveAndClose() { return SaveToCurrentFile(); }
  // "Exit": the table to the file in use, then read back from it.
  EditorFeedback Exit();

 private:
  EditorFeedback Reload();
  EditorFeedback SaveSettings();

  Session& s_;
  // The last save of the file in use failed, so the table holds edits no file has.
  bool unsavedEdits_ = false;
  int current_ = 1;
  std::string frameCaption_;
  std::array<std::string, kVariants + 1> texts_{};
  std::string sample_;
};

// ---- the window's fixed tables ----
// The items of the variety list, level 0 to 4.
const std::array<const char*, PhraseEditor::kVarietyLevels>& PhraseVarietyItems();
// The usage captions of a level (0..4; any other level as 0).
std::array<std::string, 4> PhraseUsageCaptions(int level);
// The phrase list's lines: "<n> <built-in text>", with "*" after the court locations 9-20.
std::vector<std::string> PhraseListLines(const NarrationPhraseTables& tables);
// `text` in the sample sentence of phrase `phrase` ("PLAYER " + text, text + " TEAM", ...).
std::string PhraseSampleUsage(int phrase, std::string_view text);
// The phrase a search line names (1..250); 0 when it names none.
int PhraseOfSearchLine(std::string_view line);
// The "*.ZOp" files of the program folder, found ignoring case, sorted ignoring case; names
// longer than the settings' 50 characters are left out (they could not be put in use).
std::vector<std::string> PhraseFiles();
// The file a Save As name gives: the plain name without a ".ZOp" ending (exact case), cut to
// fit the settings' 50 characters with ".ZOp" added; empty when nothing is left.
std::string SaveAsFileName(std::string_view typed);

}  // namespace zo
