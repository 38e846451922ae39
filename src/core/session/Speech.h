#pragma once
// The narrator's voice as the core sees it: a small speech interface that the Qt side
// implements with the system's text-to-speech and that tests and instant games leave silent,
// and the pronunciation table the narrator rewrites every word with.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

// How a text is handed to the voice (`SpeechFlags`).
enum SpeechFlag : int {
  kSpeakAndWait = 0,   // speak, return once spoken
  kSpeakQueued = 1,    // queue behind what is being said, return at once
  kSpeakPurgeFirst = 2,  // cut off what is being said or queued, then speak and wait
};

class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  // The installed voices, in the order a voice setting counts them (from 0).
  virtual std::vector<std::string> Voices() = 0;
  // Makes voice `index` of Voices() the voice; false when there is no such voice.
  virtual bool SetVoice(int index) = 0;
  // Rate on the scale -10 (slowest) .. 10 (fastest); volume 0..100.
  virtual void SetRate(int rate) = 0;
  virtual void SetVolume(int volume) = 0;
  // Speaks `text` as `flags` says. Any failure is quiet: nothing more is spoken.
  virtual void Speak(std::string_view text, int flags) = 0;
};

// The silent voice of instant games, tests and machines without speech.
class NullSpeechEngine final : public SpeechEngine {
 public:
  std::vector<std::string> Voices() override { return {}; }
  bool SetVoice(int) override { return false; }
  void SetRate(int) override {}
  void SetVolume(int) override {}
  void Speak(std::string_view, int) override {}
  static NullSpeechEngine& Instance();
};

// The pronunciation table: pairs of a word and the way the voice says it, in file order and
// then in the order the editor added them.
struct NarratorTranslationTable {
  static constexpr std::size_t kMaxPairs = 100000;
  struct Pair {
    std::string Word;
    std::string Spoken;
    bool operator==(const Pair&) const = default;
  };
  std::vector<Pair> Pairs;

  int NarratorTranslationCount() const { return static_cast<int>(Pairs.size()); }
  // Appends a pair; false (and nothing added) once the table is full.
  bool Add(std::string word, std::string spoken);
};

}  // namespace zo
