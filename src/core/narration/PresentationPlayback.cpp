// The playing of a watched play's plan (PlayPresentation): its rows, sounds, animation, waits
// and speech, then the clock, the pop-up, the announcer and the star-play pop-up.
#include "narration/Presentation.h"

#include <algorithm>
#include <string>

#include "session/GameAccess.h"
#include "narration/NarratorVoice.h"
#include "narration/PresentationSteps.h"
#include "narration/StarPlayPopup.h"

namespace zo {

using namespace presentation;

namespace {

// After a play's lines: the clock at zero, the result's pop-up, the redraw before the announcer
// and the announcer's sentences.
void ShowAfterLines(Session& s, PlayPresenter& screen, Pacer& pacer) {
  Game& g = s.game;
  const PresentationPlan& plan = g.Presentation;
  if (plan.ClockReadsZero) screen.SetClockText("0.0");
  if (!plan.Popup.Caption.empty()) {
    screen.ShowResultPopup(plan.Popup);
    for (int round = 0; round < plan.PopupRounds; ++round) pacer.Wait(plan.PopupRoundMs);
    screen.HideResultPopup();
  }
  if (plan.RefreshBeforeAnnouncer) {
    if (plan.BallRed) screen.SetBallRed();
    g.SkipGameInfoPanel = 1;
    s.gameView().RefreshGameScreen(s);
    g.SkipGameInfoPanel = 0;
  }
  for (int k = 0; k < plan.AnnouncementCount && !pacer.Cancelled(); ++k) {
    const Announcement& a = plan.Announcements[static_cast<std::size_t>(k)];
    std::string words = a.Text;
    SpeakText(s, words, kSpeakQueued);
    pacer.Wait(a.WaitMs);
  }
}

}  // namespace

void PlayPresentation(Session& s) {
  Game& g = s.game;
  PresentationPlan& plan = g.Presentation;
  PlayPresenter& screen = PresenterOf(s);
  Pacer& pacer = s.gamePacer();

  pacer.Wait(plan.PreLinesWaitMs);
  int shownRow = std::max<int>(g.ShownLineCount, 0) - 1;
  // A screen that is going shows no more of the play: no further line, sound or word.
  for (int k = 0; k < plan.LineCount && !pacer.Cancelled(); ++k) {
    const PresentedLine& line = plan.Lines[static_cast<std::size_t>(k)];
    g.ShownLineIndex = line.Line;
    if (!line.FightSongPath.empty()) {
      screen.StartFightSong(line.FightSongPath, line.FightSongSeconds);
      // The lines wait for the song, which stops after its seconds; bounded all the same.
      WaitWhileFor(pacer, (line.FightSongSeconds + 2) * 1000, 100, [&screen] { return screen.FightSongPlaying(); });
    }
    if (line.HoldForClientsShot) AwaitClientsShot(s);
    if (line.AnimateShot) screen.AwaitShotClick(s, line.Line);
    if (line.SendsHeldPlay) SendPlayHeldBack(s);
    if (pacer.Cancelled()) break;
    shownRow = line.Row;
    screen.ShowNarrationLine(s, line);
    if (line.PlayActionSound) screen.PlayActionSound(s, line.Line);
    if (line.AnimateHalfCourtPlay) screen.Animate(s, PlayPresenter::Animation::HalfCourtPlay, line.Line);
    if (line.AnimateFastBreakTransition) screen.Animate(s, PlayPresenter::Animation::FastBreakTransition, line.Line);
    if (line.AnimatePlayersToSet) screen.Animate(s, PlayPresenter::Animation::PlayersToSet, line.Line);
    if (line.AnimateSteal) screen.Animate(s, PlayPresenter::Animation::Steal, line.Line);
    if (line.AnimateShot) screen.Animate(s, PlayPresenter::Animation::Shot, line.Line);
    if (line.PlayCrowdSound) screen.PlayCrowdSound(s, line.Line);
    pacer.Wait(line.PaceMs);
    if (!line.Speech.empty()) {
      if (line.AfterCrowd) WaitWhileFor(pacer, 500, 25, [&screen] { return screen.CrowdSoundPlaying(); });
      if (pacer.Cancelled()) break;
      std::string words = line.Speech;
      SpeakText(s, words, kSpeakPurgeFirst);
    }
  }

  if (!pacer.Cancelled()) ShowAfterLines(s, screen, pacer);
  for (const Sentence& sentence : kSentences) (g.*sentence.text).clear();

  pacer.Wait(plan.PauseMs);
  for (int round = 0; round < plan.ChalkboardRestRounds; ++round) pacer.Wait(50);
  if (!pacer.Cancelled() && StarPlayPopupDue(s) && screen.ShowStarPlayPopup(s) && g.InternetClient &&
      s.services.Presentation.SendClientDoneStarPlay)
    s.services.Presentation.SendClientDoneStarPlay(s);

  if (!g.InternetClient) g.ShownLineCount = static_cast<std::int16_t>(shownRow + 1);
  screen.EndLines(s);
  FinishPlayWithPeer(s);
  g.PlayBeingShown = 0;
  g.Play.ShotLocationText.clear();
  if (screen.ResultPopupVisible() && g.ManualEntryMode != 1) pacer.Wait(500);
  screen.HideResultPopup();
}

}  // namespace zo
