#pragma once
// A voice and a game-screen presenter that write down what they were asked, for tests of the
// narrator and of the play-by-play presentation.
#include <stdexcept>
#include <string>
#include <vector>

#include "narration/Presentation.h"
#include "session/Speech.h"

namespace zo::test {

class RecordingSpeech : public SpeechEngine {
 public:
  // Rate and volume are copied in at the moment of speaking, so a later SetRate or SetVolume does
  // not change earlier entries.
  struct Spoken {
    std::string text;
    int flags = 0;
    int rate = 0;
    int volume = 0;
    bool operator==(const Spoken&) const = default;
  };
  std::vector<std::string> voices{"first voice", "second voice"};
  // Stays -1 until a SetVoice succeeds.
  int voice = -1;
  int rate = 0;
  int volume = 0;
  std::vector<Spoken> spoken;

  std::vector<std::string> Voices() override { return voices; }
  bool SetVoice(int index) override {
    // With the two default voices only 0 and 1 are accepted; a refused index leaves the current
    // voice as it was.
    if (index < 0 || index >= static_cast<int>(voices.size())) return false;
    voice = index;
    return true;
  }
  void SetRate(int r) override { rate = r; }
  void SetVolume(int v) override { volume = v; }
  void Speak(std::string_view text, int flags) override { spoken.push_back({std::string(text), flags, rate, volume}); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& s : spoken) out.push_back(s.text);
    return out;
  }
};

class RecordingPresenter : public PlayPresenter {
 public:
  // One list for all kinds of call, so a test can check their order against each other, such as a
  // sound before its row.
  std::vector<std::string> calls;
  std::vector<PresentedLine> rows;
  int visibleRows = 13;
  bool failOnLine = false;
  bool keptDisabled = false;

  void BeginPlayDisplay(const Session&, const PresentationPlan& plan) override {
    calls.push_back(plan.Shown ? "Begin shown" : "Begin recorded");
  }
  int VisibleNarrationRows() const override { return visibleRows; }
  void ShowNarrationLine(const Session&, const PresentedLine& line) override {
    // Throws before anything is noted, so a failed line appears in neither `calls` nor `rows`.
    if (failOnLine) throw std::runtime_error("no such control");
    calls.push_back("Row " + std::to_string(line.Row));
    rows.push_back(line);
  }
  void PlayActionSound(Session&, int line) override { calls.push_back("Sound " + std::to_string(line)); }
  void PlayCrowdSound(Session&, int line) override { calls.push_back("Crowd " + std::to_string(line)); }
  void Animate(Session&, Animation a, int line) override {
    calls.push_back("Animate " + std::to_string(static_cast<int>(a)) + " " + std::to_string(line));
  }
  void ShowResultPopup(const ResultPopup& popup) override { calls.push_back("Popup" + popup.Caption); }
  void EndPlayDisplay(const Session&, bool keepDisabled) override {
    calls.push_back("End");
    keptDisabled = keepDisabled;
  }
};

}  // namespace zo::test
