#pragma once
// A game view and a pacer that write down what the engine asked of them, in order, so tests
// can check the screen work of a routine ("SetPrompt Click 'Continue' To Begin Game.").
#include <algorithm>
#include <string>
#include <vector>

#include "session/GameView.h"

namespace zo::test {

class RecordingView : public GameView {
 public:
  std::vector<std::string> calls;
  // What ShowPlayByPlay saw: the lines shown, one vector per call.
  std::vector<std::vector<std::string>> shownPlays;
  std::string manualEntryTime;
  bool startShown = false;

  bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

  void RefreshGameScreen(const Session&) override { calls.push_back("RefreshGameScreen"); }
  void DisplayScoreboard(const Session&) override { calls.push_back("DisplayScoreboard"); }
  void ShowPlayByPlay(Session& s) override;
  void ResetNarrationPanel() override { calls.push_back("ResetNarrationPanel"); }
  void ClearReplayList() override { calls.push_back("ClearReplayList"); }
  void HideReplayFrame() override { calls.push_back("HideReplayFrame"); }
  void ClearPlayResultPopup() override { calls.push_back("ClearPlayResultPopup"); }
  void SetPrompt(std::string_view text) override { calls.push_back("SetPrompt " + std::string(text)); }
  void SetShotClockVisible(bool v) override { calls.push_back(v ? "ShotClock shown" : "ShotClock hidden"); }
  void SetStrategyEnabled(bool v) override { calls.push_back(v ? "Strategy enabled" : "Strategy disabled"); }
  void SetContinueEnabled(bool v) override { calls.push_back(v ? "Continue enabled" : "Continue disabled"); }
  void SetPlayFramesVisible(bool v) override { calls.push_back(v ? "PlayFrames shown" : "PlayFrames hidden"); }
  void HidePauseButton() override { calls.push_back("HidePauseButton"); }
  void ShowStartButton() override {
    calls.push_back("ShowStartButton");
    startShown = true;
  }
  bool StartButtonShown() const override { return startShown; }
  void ColorPlayButtons(bool mark) override { calls.push_back(mark ? "ColorPlayButtons marked" : "ColorPlayButtons plain"); }
  void DisplayManualEntryChoices(Session&) override { calls.push_back("DisplayManualEntryChoices"); }
  std::string ManualEntryTimeText() const override { return manualEntryTime; }
};

// Counts the waits; a WaitWhile asks its condition once and then "presses" the button by
// calling `onWait` (so a waiting routine can go on).
class RecordingPacer : public Pacer {
 public:
  int waits = 0;
  int conditionalWaits = 0;
  bool conditionHeld = false;
  std::function<void()> onWait;
  void Wait(int) override { ++waits; }
  void WaitWhile(const std::function<bool()>& condition) override {
    ++conditionalWaits;
    conditionHeld = condition();
    if (onWait) onWait();
  }
};

}  // namespace zo::test
