#pragma once
// The presentation of a play: PresentPlayByPlay prepares the
// play's lines for showing, records the film frame, and, when the play is watched on the game
// screen, stores it in the play history, works out its PresentationPlan and plays it through
// the screen's PlayPresenter, the session's Pacer and the narrator. An instant game stops
// after the film frame: no plan, no screen work, no waits.
#include <functional>
#include <string>
#include <string_view>

#include "session/PresentationPlan.h"
#include "session/PresentationRoutines.h"

namespace zo {

struct Session;
struct Game;
class RandomSource;
struct PlayByPlayBuffer;

// The screen's side of a shown play. Every call has a do-nothing default; the game screen
// implements what it shows. Line numbers index the session's `game.Lines`.
class PlayPresenter {
 public:
  virtual ~PlayPresenter() = default;

  // ---- before the lines ----
  virtual void SetAmbienceLevel(const Session&) {}
  // The crowd ambience stopped or started again when the game preferences change it.
  virtual void StopCrowdAmbience() {}
  virtual void StartCrowdAmbience(Session&) {}
  // The full court as the play starts: the pictures and labels that hide for it.
  virtual void HideCourtDetails(const Session&) {}
  enum class Formation { JumpBall, FastBreak, FreeThrow };
  virtual void PlaceFormation(const Session&, Formation) {}
  virtual void StopAnthem() {}
  // A computer-against-computer game listed on the scheduled-games window, and its
  // now-playing panel (each shown only where that window shows it).
  virtual void ListPlayOnScheduledGames(const Session&) {}
  virtual void UpdateNowPlayingFrame(const Session&) {}
  // The screen is about to show a play: the outages (scoreboard, court), the grey play panel
  // of a human-coached game, the intentional-miss box unchecked, the window disabled, the
  // panel's backdrop, the busy pointer and the cleared panel when `plan.ClearPanel`. Also called for a play that is only recorded
  // outside instant play, with `plan.Shown` false.
  virtual void BeginPlayDisplay(const Session&, const PresentationPlan&) {}
  // The last row of the panel that fits (13 when none does).
  virtual int VisibleNarrationRows() const { return 13; }

  // ---- each line ----
  virtual void StartFightSong(const std::string& path, int seconds) {}
  virtual bool FightSongPlaying() const { return false; }
  virtual bool CrowdSoundPlaying() const { return false; }
  // Scrolls when asked, writes the row with its colours, tooltip and icon, adds it to the
  // replay list and places the animation captions beside it.
  virtual void ShowNarrationLine(const Session&, const PresentedLine&) {}
  virtual void PlayActionSound(Session&, int line) {}
  virtual void PlayCrowdSound(Session&, int line) {}
  // The screen's display stream, from which the crowd's reactions are drawn while a play is
  // recorded; none without a screen (then no reaction is queued).
  virtual RandomSource* SoundRandom() { return nullptr; }
  enum class Animation { HalfCourtPlay, FastBreakTransition, PlayersToSet, Steal, Shot };
  virtual void Animate(Session&, Animation, int line) {}
  // The click to shoot that a shot line's animation calls for, waited for before the line is
  // written (the line may already tell the shot's result).
  virtual void AwaitShotClick(Session&, int line) {}

  // ---- after the lines ----
  virtual void SetClockText(std::string_view) {}
  virtual void ShowResultPopup(const ResultPopup&) {}
  virtual void HideResultPopup() {}
  virtual bool ResultPopupVisible() const { return false; }
  virtual void SetBallRed() {}
  // The play picture shown again, the normal pointer, a rule in the replay list.
  virtual void EndLines(const Session&) {}
  // Ends the display whatever happened: the outages back, the window enabled again (unless
  // `keepDisabled`, an internet client waiting for the host) and the normal pointer.
  virtual void EndPlayDisplay(const Session&, bool keepDisabled) {}
  // The star-play pop-up (game/StarPlayPopup.h), shown after the play's lines; the display
  // goes on once it has closed. True when it was shown (and has closed).
  virtual bool ShowStarPlayPopup(Session&) { return false; }
  // The ball's normal colours after a play.
  virtual void ResetBall() {}
  // Brings the game screen to the front (after the narrator speaks).
  virtual void RaiseGameScreen() {}
};

// The screen-less presenter.
PlayPresenter& NullPlayPresenter();
// The session's view's presenter, or the screen-less one.
PlayPresenter& PresenterOf(Session& s);
// What only the screen needs is drawn from its display stream, so that a watched game draws
// from the game's stream what the instant game of its seed draws; the game's stream when the
// screen has none.
RandomSource& DisplayRandomOf(Session& s);

PresentationRoutines DefaultPresentationRoutines();

// The presentation of the current play (the play runner's ShowPlayByPlay calls it): the
// preparation, the film frame, and for a play watched on the game screen the play history,
// the plan and its playing. Safe with no lines. Calls the view's ShowPlayByPlay once the
// lines are ready (game.Presentation.Shown tells whether they are shown).
void PresentPlayByPlay(Session& s);

// Whether the full court's defenders close in on the ball handler before line `line`: a foul,
// steal or turnover line next (one chance in two) or after it (one in three); an "OB" result
// mostly clears it. Three draws at most, from the screen's display stream.
bool DefendersCloseInDue(const Game& g, int line, RandomSource& displayRandom);

// The ball at the basket (position 6) on a line is thrown from where the line before had it:
// each such line's previous entry takes `thrower`.
void MarkThrowsAtTheBasket(PlayByPlayBuffer& lines, int thrower);

// The steps of PresentPlayByPlay, for tests and the screen's redisplay:
// the preparation of every call; false when nothing more is to be done (a resumed game's
// first call, a play only recorded).
bool PreparePlayDisplay(Session& s);
// Works out `game.Presentation` for the play (draws the steal-animation and narrator draws).
void BuildPresentationPlan(Session& s);
// Plays `game.Presentation`: rows, sounds, animation, waits, speech, pop-up, announcer.
void PlayPresentation(Session& s);
// The court flags the next state is laid out by.
void SetCourtFlagsAfterPlay(Session& s);
// The end of a shown play in an internet game: the host waits for its client's "viewed"
// answer (bounded, see below); the client sends it, once per play.
void FinishPlayWithPeer(Session& s);

// The longest an internet host waits for its client's answer to a shown play. The client's coach
// may have a shot to click before the play ends there, so it is long; the wait ends sooner when
// the session ends or the host's screen goes.
inline constexpr int kClientAnswerWaitMs = 10 * 60 * 1000;

}  // namespace zo
