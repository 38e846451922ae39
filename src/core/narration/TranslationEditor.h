#pragma once
// The narrator translation editor ("Narrator Translation Editor"): the user types a word the
// voice says badly, hears it, types how it should be said, hears that and saves it. The
// window keeps nothing of its own; it edits the session's pronunciation table and writes the
// whole table back after every save. This model holds the window's rules; the Qt dialog only
// shows its texts and buttons and passes the user's typing and clicks on.
#include <string>
#include <string_view>

#include "session/Speech.h"

namespace zo {

struct Session;

// What a command of an editor asks of its window beyond what the model now shows: a beep, or
// a message to show (never both).
struct EditorFeedback {
  bool beep = false;
  std::string message;
  static EditorFeedback Beep() { return {true, {}}; }
  static EditorFeedback Message(std::string text) { return {false, std::move(text)}; }
  bool operator==(const EditorFeedback&) const = default;
};

// Two words are the same word for the editor (and for the narrator) when they are equal
// without their blanks at both ends and with the letters a to z in upper case.
bool TranslationWordsMatch(std::string_view a, std::string_view b);

// The spoken form of the last pair whose word matches `word`; nullptr when none does.
const std::string* StoredTranslation(const NarratorTranslationTable& table, std::string_view word);

class NarratorTranslationEditor {
 public:
  static constexpr const char* kTitle = "Narrator Translation Editor";

  explicit NarratorTranslationEditor(Session& session);

  // Each time the window comes up: empty boxes and caption, the three commands disabled.
  void Activate();
  // The user changed the word: the box below shows the word's stored spoken form, if any.
  void SetNameText(std::string_view text);
  // The user changed the spoken form.
  void SetTranslationText(std::string_view text);

  // "Test Current Pronunciation": speaks the word as the narrator says it now.
  EditorFeedback TestCurrentPronunciation();
  // "Test Translation": speaks the typed spoken form.
  EditorFeedback TestTranslation();
  // "Save": changes every pair of the word, or adds a pair at the end, and writes the file.
  EditorFeedback Save();

  const std::string& NameText() const { return name_; }
  const std::string& TranslationText() const { return translation_; }
  const std::string& SavedCaption() const { return savedCaption_; }
  bool NameSpeechEnabled() const { return nameSpeechEnabled_; }
  bool TestTranslationEnabled() const { return testTranslationEnabled_; }
  bool SaveEnabled() const { return saveEnabled_; }

 private:
  Session& s_;
  std::string name_;
  std::string translation_;
  std::string savedCaption_;
  bool nameSpeechEnabled_ = false;
  bool testTranslationEnabled_ = false;
  bool saveEnabled_ = false;
};

}  // namespace zo
