// Every page of the graphic box score opened on a game played by the engine: once the game is
// finished (its box record, text and film as the post-game update leaves them) and while it is
// being played; the film page narrowed by typing into its search box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "engine/GameClock.h"
#include "narration/FilmFrames.h"
#include "game/films/BoxScoreFilm.h"
#include "reports/boxscore/BoxScorePages.h"
#include "season/BoxScore.h"
#include "season/BoxViewReport.h"
#include "season/GameBox.h"
#include "season/GameFilm.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "ui/reports/GraphicBoxScoreView.h"

using namespace zo;

namespace {

bool Has(const BoxScorePage& page, std::string_view text) {
  for (const BoxCell& c : page.Cells)
    if (c.Text == text) return true;
  return false;
}

int FilmLines(const BoxScorePage& page) {
  int n = 0;
  for (const BoxCell& c : page.Cells)
    if (!c.ToolTip.empty()) ++n;
  return n;
}

void Screenshot(QWidget& w, const std::string& name) {
  if (const char* dir = std::getenv("ZO_SCREENSHOT_DIR")) w.grab().save(QString(dir) + "/" + QString::fromStdString(name) + ".png");
}

// Opens every page of `view` in turn and checks what each one shows; `finished` tells the
// stored box from the game in progress.
void CheckEveryPage(ui::GraphicBoxScoreView& view, const std::string& shots, bool finished) {
  const char* captions[10] = {"", "Complete", "Player Statistics", "", "", "Scoring", "By Period",
                              "Playing Time", "Analysis", "Game Film"};
  double normalFont = 0;
  for (int k : {1, 3, 4, 5, 6, 7, 8, 9, 2}) {
    view.ChoosePage(k);
    SCOPED_TRACE(k);
    const BoxScorePage& page = view.Page();
    if (captions[k][0] != '\0') {
      EXPECT_EQ(page.Caption, captions[k]);
    }
    EXPECT_FALSE(page.Cells.empty());
    EXPECT_EQ(view.SearchFrame()->isVisible(), k == 9);
    switch (k) {
      case 1:
        EXPECT_TRUE(Has(page, " Shooting"));
        EXPECT_TRUE(Has(page, "Per"));  // the scoring log closes the complete box
        break;
      case 5:
        EXPECT_TRUE(Has(page, "Per"));
        EXPECT_GT(page.Cells.size(), 60u);
        break;
      case 6:
        EXPECT_TRUE(Has(page, "Scoring By Period"));
        EXPECT_GT(page.Cells.size(), 10u);
        break;
      case 7:
        EXPECT_TRUE(Has(page, "Playing Time - Points"));
        EXPECT_GT(page.Cells.size(), 60u);
        break;
      case 8:
        EXPECT_TRUE(Has(page, "Average Player Analysis"));
        EXPECT_EQ(page.Cells.size(), 61u);
        normalFont = page.FontPoints;
        break;
      case 9:
        EXPECT_FALSE(Has(page, kBoxFilmMissing));
        EXPECT_GT(FilmLines(page), 50);
        EXPECT_NEAR(page.FontPoints, 0.7 * normalFont, 1e-9);
        break;
      default: break;
    }
    Screenshot(view, shots + "-" + std::to_string(k));
    if (k == 1) {
      // Down to the team figures, the notes and the scoring log.
      for (const BoxCell& c : page.Cells)
        if (c.Text == " Shooting") view.ScrollBar()->setValue(static_cast<int>(c.Top / kBoxScrollStep) - 1);
      Screenshot(view, shots + "-1-figures");
    }
  }
  (void)finished;
}

// Types into the film page's search box, a key at a time: each keystroke redraws the page and
// the box keeps the focus.
void SearchTheFilm(ui::GraphicBoxScoreView& view, const std::string& word, const std::string& shots) {
  view.ChoosePage(9);
  QLineEdit* search = view.SearchText();
  ASSERT_TRUE(search && search->isVisible());
  const int all = FilmLines(view.Page());
  view.Button(1)->setFocus();
  int redrawn = 0;
  for (const char key : word) {
    const std::size_t before = view.Page().Cells.size();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
    QApplication::sendEvent(search, &press);
    // Every keystroke redraws the page and leaves the focus in the box.
    EXPECT_EQ(view.window()->focusWidget(), search);
    if (view.Page().Cells.size() != before) ++redrawn;
  }
  EXPECT_EQ(search->text().toStdString(), word);
  EXPECT_GE(redrawn, 1);
  const BoxScorePage& page = view.Page();
  const int narrowed = FilmLines(page);
  EXPECT_GT(narrowed, 0);
  EXPECT_LT(narrowed, all);
  // Every block shown has a line with the text, in any case.
  bool allMatch = true;
  int blocks = 0;
  for (std::size_t k = 0; k < page.Cells.size(); ++k) {
    if (page.Cells[k].BackColor != 0 || page.Cells[k].ToolTip.size() > 0 || page.Cells[k].Width > page.SurfaceWidth * 0.06) continue;
    ++blocks;
    bool match = false;
    for (std::size_t j = k + 2; j < page.Cells.size() && !page.Cells[j].ToolTip.empty(); ++j)
      if (UCase(page.Cells[j].ToolTip).find(UCase(word)) != std::string::npos) match = true;
    allMatch = allMatch && match;
  }
  EXPECT_GT(blocks, 0);
  EXPECT_TRUE(allMatch);
  Screenshot(view, shots + "-search");
  search->clear();
  EXPECT_EQ(FilmLines(view.Page()), all);
}

}  // namespace

TEST(GraphicBoxScorePages, EachPageOfAFinishedGame) {
  test::HeadlessGames games(test::TestLeagueOptions{});
  const test::HeadlessGameResult result = games.Play(7);
  ASSERT_TRUE(result.notPlayed.empty());
  Session& s = games.session();
  s.settings.SettingsRecord.BoxScoringPlays = 1;
  s.league.RulesRecord.FilmComputerGames = 1;
  // As the post-game update leaves it: the text box score, the box record, the dated film.
  const std::vector<std::string> text = BoxScoreLines(s, "12-29-2026");
  std::vector<std::string> notes;
  FillGameBox(s, s.box.GameBox, ReportFileBytes(text), BoxSaveStamp{"12-29-2026", "test"}, notes);
  const std::string filmName = GameFilmFileName(s);
  std::ofstream(std::filesystem::path(s.league.LeagueFolder) / filmName, std::ios::binary) << FilmFileBytes(s.game);
  s.game.GameSessionOpen = false;
  s.game.GameOver = true;
  LoadPlayerDatabase(s.league);  // as an open league holds it

  ui::GraphicBoxScoreView view(s, nullptr);
  view.resize(1500, 950);
  view.show();
  view.activateWindow();
  view.ShowBox(BoxViewLines(s.box.GameBox, true, false));
  ASSERT_EQ(view.Frame().Buttons[3].Caption, Trim(s.league.TeamTable[static_cast<std::size_t>(s.SideTeams[1])].City));
  CheckEveryPage(view, "h-boxpages-finished", true);
  view.ChoosePage(1);
  EXPECT_EQ(view.Page().Cells.front().Text, Trim(text[0]));
  view.ChoosePage(9);
  EXPECT_EQ(LoadBoxScoreFilm(s).FilmFileName, filmName);
  EXPECT_EQ(LoadBoxScoreFilm(s).FilmPlayCount, s.game.FilmPlayCount);
  SearchTheFilm(view, "dunk", "h-boxpages-finished");
}

TEST(GraphicBoxScorePages, EachPageDuringAGame) {
  test::HeadlessGames games(test::TestLeagueOptions{});
  bool opened = false;
  test::HeadlessGameOptions options;
  options.eachPlay = [&](Session& s) {
    if (opened || s.game.Period < 3) return;
    opened = true;
    ASSERT_TRUE(s.game.GameSessionOpen);
    LoadPlayerDatabase(s.league);
    std::vector<std::string> lines = BoxScoreLines(s, "12-29-2026");
    for (const std::string& l : ScoringSummaryLines(s)) lines.push_back(l);
    ui::GraphicBoxScoreView view(s, nullptr);
    view.resize(1500, 950);
    view.show();
    view.activateWindow();
    view.ShowBox(lines);
    CheckEveryPage(view, "h-boxpages-live", false);
    // The film so far: no later period than the one being played.
    view.ChoosePage(9);
    EXPECT_EQ(LoadBoxScoreFilm(s).FilmPlayCount, s.game.FilmPlayCount);
    EXPECT_FALSE(Has(view.Page(), "4  12:00"));
    view.ChoosePage(6);
    for (const BoxCell& c : view.Page().Cells) EXPECT_FALSE(c.Text.starts_with("4th:"));
    // A word of a play of the film so far, typed in lower case.
    const BoxScoreFilm film = LoadBoxScoreFilm(s);
    ASSERT_GT(film.FilmPlayCount, 40);
    std::string word;
    for (int i = 30; i < film.FilmPlayCount && word.empty(); ++i) {
      std::istringstream in(Trim(film.FilmFrames[static_cast<std::size_t>(i)].Lines[0]));
      for (std::string w; in >> w && word.empty();)
        if (w.size() >= 6 && std::all_of(w.begin(), w.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
          word = LCase(w);
    }
    ASSERT_FALSE(word.empty());
    SearchTheFilm(view, word, "h-boxpages-live");
  };
  const test::HeadlessGameResult result = games.Play(7, options);
  EXPECT_TRUE(opened);
}
