// The game screen's answers to the court animation and the result caption.
#include <algorithm>

#include "data/NumText.h"
#include "game/animation/FullCourtLine.h"
#include "game/court/FullCourtFormations.h"
#include "game/GameDisplay.h"
#include "narration/Presentation.h"
#include "session/GameAccess.h"
#include "session/PresentationPlan.h"
#include "session/Session.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/GameScreen.h"
#include "ui/game/GameSoundPlayers.h"

namespace zo::ui {

void GameScreen::ConnectCourtAnimation() {
  CourtWidget::AnimationHooks hooks;
  hooks.pacer = &pacer_;
  hooks.stillOpen = [this] { return !closed_ && !pacer_.Cancelled(); };
  hooks.playSound = [this](int code) {
    if (sounds_ != nullptr) sounds_->Core().PlayActionSoundCode(s_, code);
  };
  hooks.crowdVolume = [this] { return sounds_ != nullptr ? sounds_->Channel(SoundChannelId::StadiumCrowd).Volume() : 0; };
  hooks.setCrowdVolume = [this](int volume) {
    if (sounds_ != nullptr) sounds_->Channel(SoundChannelId::StadiumCrowd).SetVolume(std::clamp(volume, 0, 100));
  };
  hooks.whistleSounded = [this] { return sounds_ != nullptr && sounds_->Core().LineSounds().WhistleSounded; };
  hooks.playWhistle = [this](const std::string& path, int volume) {
    if (sounds_ != nullptr) sounds_->Core().PlayWhistle(path, volume);
  };
  hooks.waitForShotClick = [this](int position, int side) { return WaitForShotClick(position, side); };
  Court()->SetAnimationHooks(std::move(hooks));
}

void GameScreen::Animate(Session&, Animation a, int line) {
  if (Court() == nullptr || closed_) return;
  const auto probe = pacer_.Probe("animation");
  if (a == Animation::HalfCourtPlay) {
    Court()->AnimateHalfCourtPlay(s_, line);
    return;
  }
  if (!Court()->FullCourtShown()) {
    // The closing-in decision's draws are made whatever the court shows.
    if (a == Animation::Steal) DefendersCloseInDue(s_.game, line, *Court()->DisplayState().random);
    return;
  }
  Court()->AnimateFullCourt(s_, [&](AnimationWork& w) {
    w.ShownLineIndex = line;
    switch (a) {
      case Animation::FastBreakTransition: AnimateFastBreakTransition(w); break;
      case Animation::PlayersToSet: AnimateJumpBallTip(w); break;
      case Animation::Steal:
        if (DefendersCloseInDue(s_.game, line, w.random)) AnimateDefendersCloseIn(w);
        break;
      case Animation::Shot: AnimateShot(w, line); break;
      case Animation::HalfCourtPlay: break;
    }
  });
}

void GameScreen::AwaitShotClick(Session&, int line) {
  if (Court() == nullptr || closed_ || !Court()->FullCourtShown()) return;
  Court()->AnimateFullCourt(s_, [line](AnimationWork& w) { zo::AwaitShotClick(w, line); });
}

// The full court as a play starts: the name labels and (unless they are the markers) the
// photos hidden.
void GameScreen::HideCourtDetails(const Session&) {
  if (Court() == nullptr || closed_ || !Court()->FullCourtShown()) return;
  Court()->AnimateFullCourt(s_, [](AnimationWork& w) {
    for (int k = 1; k <= 5; ++k) {
      const auto i = static_cast<std::size_t>(k);
      w.scene.OStatLabel[i].Visible = w.scene.DStatLabel[i].Visible = false;
    }
    if (w.values.CourtIconStyle < 4)
      for (int k = 1; k <= 10; ++k) w.scene.PlayerImage[static_cast<std::size_t>(k)].Visible = false;
    w.canvas.ShowFrame(w.scene);
  });
}

// The court redrawn for the play's first state in the chalkboard's icons has laid out the
// formation of that state; it is shown at once, with the players in their drawing order.
void GameScreen::PlaceFormation(const Session&, Formation) {
  if (Court() == nullptr || closed_ || !Court()->FullCourtShown()) return;
  Court()->AnimateFullCourt(s_, [](AnimationWork& w) {
    CourtWork cw(w.session, w.sizes, w.display, FullCourtServices());
    BringPlayersToFront(cw);
    w.canvas.ShowFrame(w.scene);
  });
}

void GameScreen::PlaceBallWithHandler(const Session&) {
  if (Court() == nullptr || closed_ || !Court()->FullCourtShown()) return;
  const auto probe = pacer_.Probe("ball to handler");
  Court()->PlaceBallWithHandler(s_);
}

// Centred on the court, in the fixed colours or in those of a side's score label.
void GameScreen::ShowResultPopup(const ResultPopup& popup) {
  if (Court() == nullptr) return;
  std::int32_t fore = popup.Text, back = popup.Back;
  if (popup.ColorSide == 1 || popup.ColorSide == 2) {
    const ScoreboardModel board = BuildScoreboard(s_);
    const ScoreboardSide& side = board.sides[static_cast<std::size_t>(popup.ColorSide)];
    fore = side.fore;
    back = side.back;
  }
  Court()->ShowResultCaption(popup.Caption, fore, back);
}

void GameScreen::HideResultPopup() {
  if (Court() != nullptr) Court()->HideResultCaption();
}

bool GameScreen::ResultPopupVisible() const { return Court() != nullptr && Court()->ResultCaptionVisible(); }

void GameScreen::ClearPlayResultPopup() {
  if (Court() != nullptr) Court()->ClearResultCaption();
}

// An offensive foul: red with a white border until the ball is reset.
void GameScreen::SetBallRed() {
  if (Court() != nullptr) Court()->SetBallColors(kBallRed, kBallWhite, 2);
}

// Red for a team of type "A", else the ball's own colour.
void GameScreen::ResetBall() {
  if (Court() == nullptr) return;
  const bool red = Trim(SideTeam(s_, s_.game.OffenseSide).TeamType) == "A";
  Court()->SetBallColors(red ? kBallRed : kBallShapeColor, kBallBorderColor, 1);
}

}  // namespace zo::ui
