/*
 * Checks the small player cards in both modes: the cards of a team's roster rows, opened from the
 * roster window, and the cards of the ten players on court. The first test registers a callback
 * for each window before the step that shows it, copies what the cards show into locals, closes
 * the windows and compares afterwards with the session. The second drives a card window directly,
 * with its tip and its card opener replaced by recorders.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/TestGame.h"
#include "support/TestLeague.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/game/CourtWidget.h"
#include "ui/teams/CompactCardsWindow.h"
#include "ui/teams/RosterWindow.h"

using namespace zo;
using zo::test::ScriptedDesktop;

using zo::test::WhenShown;

namespace {

QPushButton* ButtonOf(QWidget& w, const char* name) { return w.findChild<QPushButton*>(name); }

void Shot(QWidget& w, const char* suffix) {
  // Saves only when the variable is set. Its value is the start of the path: out/cards gives
  // out/cards-team.png.
  if (const char* shot = std::getenv("ZO_CARDS_SHOT")) w.grab().save(QString(shot) + suffix);
}

TEST(CompactCardsWindow, TheRosterCardsShowItsRowsAndANameOpensTheFullCard) {
  auto s = std::make_unique<Session>();
  const test::TestLeague league = test::BuildTestLeague({.teams = 4, .seasonYear = 2021});
  test::OpenTestLeague(*s, league);
  ScriptedDesktop desktop;
  // 99 marks the tip as already shown; the second test expects the window to write that value
  // itself.
  s->settings.SettingsRecord.PlayerCardTipMarker = 99;
  std::vector<int> rows;
  QStringList names, shownCaptions;
  std::vector<bool> shown;
  std::vector<QImage> pictures;
  std::pair<int, int> opened{0, 0};
  WhenShown<ui::RosterWindow>([&](ui::RosterWindow& roster) {
    const RosterView& view = roster.roster().view();
    // At most ten slots are copied, one for each card; a shorter roster view gives a shorter list.
    rows.assign(view.RosterRowSlots.begin(), view.RosterRowSlots.begin() + std::min(view.RosterRowCount, 10));
    WhenShown<ui::CompactCardsWindow>([&](ui::CompactCardsWindow& w) {
      EXPECT_EQ(w.objectName(), "ZoPlayerCardsALL");
      EXPECT_EQ(w.mode(), CardsMode::Team);
      for (int k = 0; k < 10; ++k) {
        shown.push_back(w.Card(k)->isVisible());
        names << w.NameLabel(k)->text();
        const auto* picture = w.findChild<QLabel*>(QStringLiteral("CardImage%1").arg(k));
        // A missing or hidden picture becomes an empty image, which keeps the list in step with
        // the card numbers.
        pictures.push_back(picture != nullptr && picture->isVisibleTo(&w) ? picture->pixmap().toImage() : QImage());
      }
      // A hidden button adds an empty string, so one comparison covers both visibility and
      // caption.
      for (const char* b : {"TeamCommand1", "TeamCommand2", "CourtCommand", "CloseCommand"})
        shownCaptions << (ButtonOf(w, b)->isVisible() ? ButtonOf(w, b)->text() : QString());
      Shot(w, "-team.png");
      w.SetCardOpener([&](int side, int slot) { opened = {side, slot}; });
      w.ClickName(2);
      ButtonOf(w, "CloseCommand")->click();
      EXPECT_FALSE(w.isVisible());
    });
    ButtonOf(roster, "CardCommand")->click();
  });
  ui::ShowRosterWindow(nullptr, *s, desktop, {1, 1, false});
  // rows[2] is read at the end, for the name clicked on the third card.
  ASSERT_GE(rows.size(), 3u);
  ASSERT_EQ(names.size(), 10);
  const char* positions[] = {"PG", "SG", "SF", "PF", "C"};
  for (int k = 0; k < 10; ++k) {
    const bool hasRow = k < static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(k)] > 0;
    EXPECT_EQ(shown[static_cast<std::size_t>(k)], hasRow) << k;
    if (!hasRow) continue;
    const PlayerRecord& p = s->Rosters[1][rows[static_cast<std::size_t>(k)]];
    EXPECT_TRUE(names[k].contains(QString::fromStdString(Trim(p.LastName)))) << names[k].toStdString();
    if (k < 5) { EXPECT_TRUE(names[k].startsWith(positions[k])) << names[k].toStdString(); }
    // The league's players have no photos: each card shows the stock picture of his position.
    if (p.PrimaryPosition >= 1 && p.PrimaryPosition <= 5) {
      const QImage& picture = pictures[static_cast<std::size_t>(k)];
      // The expected picture takes the same way through a pixmap into the card's pixel format;
      // otherwise a difference of format alone could fail the comparison.
      EXPECT_EQ(picture, QPixmap::fromImage(ui::StockPositionPicture(p.PrimaryPosition)).toImage().convertToFormat(picture.format()))
          << k;
    }
  }
  EXPECT_EQ(shownCaptions, QStringList({"", "", "", "Close"}));
  EXPECT_EQ(opened, std::make_pair(1, rows[2]));
}

TEST(CompactCardsWindow, CourtCardsInAGameAndTheTipOnce) {
  auto s = test::MakeTestGame();
  s->game.GameSessionOpen = true;
  s->league.TeamTable[1].City = "Visitor City";
  s->league.TeamTable[2].City = "Home Town ";
  int tips = 0;
  ScriptedDesktop desktop;
  ui::CompactCardsWindow w(*s, desktop);
  w.SetTipShower([&] { ++tips; });
  std::pair<int, int> opened{0, 0};
  w.SetCardOpener([&](int side, int slot) { opened = {side, slot}; });
  w.Activate(CardsMode::Court, 1, nullptr);
  w.show();
  EXPECT_EQ(tips, 1);
  EXPECT_EQ(s->settings.SettingsRecord.PlayerCardTipMarker, 99);
  for (int k = 0; k < 10; ++k) {
    // Cards 0 to 4 are side 1 and 5 to 9 side 2, at positions 1 to 5: card 7 is side 2, position 7
    // % 5 + 1 = 3.
    const int side = k < 5 ? 1 : 2;
    const PlayerRecord& p = s->Rosters[static_cast<std::size_t>(side)][OnCourt(*s, side, k % 5 + 1)];
    EXPECT_TRUE(w.NameLabel(k)->text().contains(QString::fromStdString(Trim(p.LastName)))) << k;
  }
  EXPECT_EQ(ButtonOf(w, "TeamCommand1")->text(), "Visitor City");
  EXPECT_EQ(ButtonOf(w, "TeamCommand2")->text(), "Home Town");
  EXPECT_TRUE(ButtonOf(w, "CourtCommand")->isVisible());
  Shot(w, "-court.png");

  // A name opens the player now at that court position.
  s->game.Side(2).OnCourtLineups[3] = 9;
  w.ClickName(7);
  EXPECT_EQ(opened, std::make_pair(2, 9));

  ButtonOf(w, "TeamCommand2")->click();
  EXPECT_EQ(w.mode(), CardsMode::Team);
  // Card 2 of the team view is the third position, so it carries the slot 9 put there above.
  EXPECT_EQ(w.CardSlot(2), 9);
  EXPECT_EQ(tips, 1) << "the tip shows once";

  // Before any line-up every court card is hidden.
  for (int side = 1; side <= 2; ++side) s->game.Side(side).OnCourtLineups = {};
  ButtonOf(w, "CourtCommand")->click();
  for (int k = 0; k < 10; ++k) EXPECT_FALSE(w.Card(k)->isVisible()) << k;
}

}  // namespace
