#include "narration/TranslationEditor.h"

#include "session/Session.h"
#include "data/NumText.h"
#include "narration/NarratorVoice.h"

namespace zo {

bool TranslationWordsMatch(std::string_view a, std::string_view b) {
  // The narrator compares words the same way, so the editor finds the pair the voice uses.
  return UCase(TrimView(a)) == UCase(TrimView(b));
}

const std::string* StoredTranslation(const NarratorTranslationTable& table, std::string_view word) {
  const std::string* found = nullptr;
  for (const auto& pair : table.Pairs)
    if (TranslationWordsMatch(pair.Word, word)) found = &pair.Spoken;
  return found;
}

NarratorTranslationEditor::NarratorTranslationEditor(Session& session) : s_(session) {}

void NarratorTranslationEditor::Activate() {
  name_.clear();
  translation_.clear();
  savedCaption_.clear();
  nameSpeechEnabled_ = false;
  testTranslationEnabled_ = false;
  saveEnabled_ = false;
}

void NarratorTranslationEditor::SetNameText(std::string_view text) {
  name_ = std::string(text);
  SetTranslationText("");
  if (const std::string* stored = StoredTranslation(s_.narratorTranslations, name_)) SetTranslationText(*stored);
  // Emptying the word disables nothing: a Save then beeps.
  if (!TrimView(name_).empty()) {
    nameSpeechEnabled_ = true;
    savedCaption_.clear();
  }
}

void NarratorTranslationEditor::SetTranslationText(std::string_view text) {
  translation_ = std::string(text);
  if (TrimView(translation_).empty()) return;
  if (!TrimView(name_).empty()) saveEnabled_ = true;
  testTranslationEnabled_ = true;
  savedCaption_.clear();
}

EditorFeedback NarratorTranslationEditor::TestCurrentPronunciation() {
  const std::string_view word = TrimView(name_);
  if (word.empty()) return EditorFeedback::Beep();
  std::string text(word);
  if (const std::string* stored = StoredTranslation(s_.narratorTranslations, name_)) text = *stored;
  // Queued, so the window answers while the voice speaks.
  SpeakText(s_, text, kSpeakQueued);
  return {};
}

EditorFeedback NarratorTranslationEditor::TestTranslation() {
  if (TrimView(translation_).empty()) return EditorFeedback::Beep();
  std::string text = translation_;
  SpeakText(s_, text, kSpeakQueued);
  return {};
}

EditorFeedback NarratorTranslationEditor::Save() {
  const std::string word(TrimView(name_));
  const std::string spoken(TrimView(translation_));
  if (word.empty() || spoken.empty()) return EditorFeedback::Beep();

  NarratorTranslationTable& table = s_.narratorTranslations;
  bool matched = false;
  for (auto& pair : table.Pairs) {
    if (!TranslationWordsMatch(pair.Word, word)) continue;
    pair.Spoken = translation_;
    matched = true;
  }
  if (!matched && !table.Add(word, spoken)) {
    // The boxes stay as typed, so nothing the user wrote is lost.
    return EditorFeedback::Message(
        "The narrator translation table is full (100,000 words), so no new word can be added. "
        "A word already in the table can still be changed.");
  }

  std::string error;
  if (!SaveNarratorTranslations(s_, &error)) {
    // The table in memory keeps the change; the boxes stay so the user can save again.
    return EditorFeedback::Message("The narrator translations could not be saved: " + error +
                                   "\nThe change is used until the program ends.");
  }

  savedCaption_ = "'" + word + "' - '" + spoken + "' Saved!";
  SetNameText("");
  translation_.clear();
  saveEnabled_ = false;
  testTranslationEnabled_ = false;
  nameSpeechEnabled_ = false;
  return {};
}

}  // namespace zo
