// The films list of the league folder and the film viewer: what they list and show, stepping
// with the buttons and the scroll bar, a film that cannot be read, and the game-finished
// window's Film button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <QImage>
#include <QPalette>
#include <functional>

#include "session/Session.h"
#include "data/FilmRecord.h"
#include "data/LegacyFilmRecord.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "session/GameAccess.h"
#include "season/GameFilm.h"
#include "support/HeadlessGame.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/game/GameFilmsWindows.h"
#include "ui/season/CountingPresenter.h"
#include "ui/season/GameDoneDialog.h"

namespace zo::test {
namespace {

namespace fs = std::filesystem;
using ui::FilmViewerDialog;
using ui::GameFilmsListDialog;

FilmRecord Frame(int n) {
  FilmRecord r;
  r.TeamNames = {"Avalon", "Brookfield"};
  r.Period = static_cast<std::uint8_t>(1 + n / 40);
  r.GameClock = static_cast<std::int16_t>(n == 5 ? 50 : 7195 - n * 50);
  r.Scores = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n + 2)};
  r.LineCount = 3;
  r.Lines[0] = "Jones brings the ball up the court.";
  r.Lines[1] = "Frame " + std::to_string(n) + ": Smith shoots from 18 feet...";
  r.Lines[2] = "It's good!";
  r.SidesMark = FilmRecord::kSidesMark;
  r.FormatMark = FilmRecord::kCurrentFormat;
  return r;
}

// A current film of `count` frames, every one in its 2000-byte slot.
std::string FilmFile(int count) {
  std::string bytes;
  for (int n = 1; n <= count; ++n) {
    const std::vector<std::uint8_t> one = EncodeRecord(Frame(n));
    bytes.append(one.begin(), one.end());
    bytes.resize(static_cast<std::size_t>(n) * FilmRecord::kFileLength, '\0');
  }
  return bytes;
}

LoadedFilm Film(int count) {
  LoadedFilm film;
  film.FilmFormat = FilmRecord::kCurrentFormat;
  for (int n = 1; n <= count; ++n) film.FilmFrames.push_back(Frame(n));
  film.FilmPlayCount = count;
  return film;
}

QPushButton* Button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }

// Runs `look` once the modal window it waits for is up, then closes that window.
void WhenShown(QDialog& window, std::function<void()> look, bool& looked) {
  QTimer::singleShot(0, &window, [&window, look = std::move(look), &looked] {
    looked = window.isVisible();
    if (looked) look();
    window.reject();
  });
}

void SaveShot(QWidget& w, const char* name) {
  if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty())
    w.grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name));
}

TEST(FilmViewerDialog, ShowsAFrameAndStepsByTheButtonsAndTheScrollBar) {
  const LoadedFilm film = Film(120);
  FilmViewerDialog viewer;
  viewer.Activate(film);
  viewer.show();
  QApplication::processEvents();
  EXPECT_EQ(viewer.PlayLabel()->text(), " 1 of  120");
  EXPECT_EQ(viewer.HScroll()->value(), 1);
  EXPECT_EQ(viewer.HScroll()->maximum(), 120);
  EXPECT_EQ(viewer.TeamLabel(2)->text().trimmed(), "Brookfield");
  EXPECT_EQ(viewer.TeamScore(2)->text(), "3");
  EXPECT_EQ(viewer.ClockLabel()->text(), " 11:54");
  const QStringList lines = viewer.FilmText()->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[5].trimmed(), "Frame 1: Smith shoots from 18 feet...");
  EXPECT_TRUE(lines[5].startsWith("  Frame 1"));
  EXPECT_TRUE(viewer.FilmText()->font().fixedPitch() || QFontInfo(viewer.FilmText()->font()).fixedPitch());

  // Previous on frame 1: the bar goes to 0 and frame 1 stays; again, nothing.
  Button(viewer, "PreviousPlayCommand")->click();
  EXPECT_EQ(viewer.HScroll()->value(), 0);
  EXPECT_EQ(viewer.PlayLabel()->text(), " 1 of  120");
  Button(viewer, "PreviousPlayCommand")->click();
  EXPECT_EQ(viewer.HScroll()->value(), 0);

  // The user's own move of the bar.
  viewer.HScroll()->setValue(5);
  EXPECT_EQ(viewer.PlayLabel()->text(), " 5 of  120");
  EXPECT_EQ(viewer.ClockLabel()->text(), " 0:05");
  EXPECT_EQ(viewer.TeamScore(1)->text(), "5");
  EXPECT_TRUE(viewer.FilmText()->toPlainText().contains("Frame 5:"));
  SaveShot(viewer, "filmviewer.png");

  Button(viewer, "NextPlayCommand")->click();
  EXPECT_EQ(viewer.HScroll()->value(), 6);
  EXPECT_EQ(viewer.PlayLabel()->text(), " 6 of  120");
  Button(viewer, "LastPlayCommand")->click();
  EXPECT_EQ(viewer.HScroll()->value(), 120);
  EXPECT_EQ(viewer.QuarterLabel()->text(), "4");
  Button(viewer, "NextPlayCommand")->click();
  EXPECT_EQ(viewer.PlayLabel()->text(), " 120 of  120");
  Button(viewer, "FirstPlayCommand")->click();
  EXPECT_EQ(viewer.PlayLabel()->text(), " 1 of  120");

  // A shorter film shown next starts at its frame 1 with its own maximum.
  Button(viewer, "LastPlayCommand")->click();
  const LoadedFilm shorter = Film(3);
  viewer.Activate(shorter);
  EXPECT_EQ(viewer.HScroll()->maximum(), 3);
  EXPECT_EQ(viewer.HScroll()->value(), 1);
  EXPECT_EQ(viewer.PlayLabel()->text(), " 1 of  3");
  Button(viewer, "Command1")->click();
  EXPECT_FALSE(viewer.isVisible());
}

struct FilmsLeague {
  HeadlessGames games{{.teams = 2}, 0, 1};
  Session& s = games.session();
  fs::path folder = games.league().folder;
  ScriptedDesktop desktop;
};

TEST(GameFilmsListDialog, ListsTheLeaguesFilmsInAnyCaseAndOpensOneInTheViewer) {
  FilmsLeague f;
  SaveWholeFile(f.folder / "Brookfield @ Avalon.flm", FilmFile(3));
  SaveWholeFile(f.folder / "OLD GAME.FLM", std::string(2959, '\0'));
  SaveWholeFile(f.folder / "notes.txt", std::string("not a film"));
  fs::create_directory(f.folder / "folder.flm");
  GameFilmsListDialog list(f.s, f.desktop);
  list.show();
  QApplication::processEvents();
  EXPECT_EQ(list.FolderLabel()->text(), "Games in " + QString::fromStdString(f.s.league.LeagueFolder));
  QStringList shown;
  for (int i = 0; i < list.FileList()->count(); ++i) shown << list.FileList()->item(i)->text();
  EXPECT_EQ(shown, QStringList({"Brookfield @ Avalon.flm", "OLD GAME.FLM"}));
  SaveShot(list, "filmslist.png");

  bool looked = false;
  WhenShown(
      list.Viewer(),
      [&] {
        EXPECT_EQ(list.Viewer().PlayLabel()->text(), " 1 of  3");
        EXPECT_EQ(list.Viewer().TeamLabel(1)->text().trimmed(), "Avalon");
      },
      looked);
  QListWidgetItem* first = list.FileList()->item(0);
  emit list.FileList()->itemDoubleClicked(first);
  EXPECT_TRUE(looked);
  EXPECT_EQ(list.Film().FilmFormat, 2017);

  // An older film of zeros: three frames of nothing.
  looked = false;
  WhenShown(list.Viewer(), [&] { EXPECT_EQ(list.Viewer().PlayLabel()->text(), " 1 of  3"); }, looked);
  list.OpenFilm("OLD GAME.FLM");
  EXPECT_TRUE(looked);
  EXPECT_EQ(list.Film().LegacyFilmFrames.size(), 3u);

  // A film gone since the list was read is told, and nothing is shown.
  fs::remove(f.folder / "Brookfield @ Avalon.flm");
  looked = false;
  WhenShown(list.Viewer(), [] {}, looked);
  list.OpenFilm("Brookfield @ Avalon.flm");
  EXPECT_FALSE(looked);
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0], "The film \"Brookfield @ Avalon.flm\" is not in the league folder any more.");
  EXPECT_EQ(f.desktop.titles[0], f.desktop.told[0]);
  QApplication::processEvents();  // the timer left over from the film not shown
}

TEST(GameDoneDialog, FilmShowsTheFinishedGamesFilmOnceItHoldsAFrame) {
  FilmsLeague f;
  f.games.Play(3);
  f.s.game.GameMode = "L";
  f.s.game.GameOver = true;
  CountingPresenter reports;
  ui::GameDoneDialog done(f.s, f.desktop, &reports);
  const fs::path film = f.folder / GameFilmFileName(f.s);
  SaveWholeFile(film, FilmFile(1).substr(0, 1000));
  done.show();
  QApplication::processEvents();
  QPushButton* button = Button(done, "GameFilmCommand");
  EXPECT_FALSE(button->isEnabled());
  SaveWholeFile(film, FilmFile(4));
  done.Activate();
  ASSERT_TRUE(button->isEnabled());
  auto* viewer = done.findChild<FilmViewerDialog*>();
  EXPECT_EQ(viewer, nullptr);  // made when first asked for
  bool looked = false;
  QTimer::singleShot(0, &done, [&] {
    auto* shown = done.findChild<FilmViewerDialog*>();
    looked = shown && shown->isVisible();
    if (!looked) return;
    EXPECT_EQ(shown->PlayLabel()->text(), " 1 of  4");
    EXPECT_TRUE(shown->FilmText()->toPlainText().contains("Frame 1:"));
    shown->reject();
  });
  button->click();
  EXPECT_TRUE(looked);
  EXPECT_TRUE(f.desktop.told.empty());
  done.hide();
}

}  // namespace
}  // namespace zo::test

namespace zo::test {
namespace {

// The program folder's texture goes behind the film windows only when it is a picture that reads;
// a missing or damaged one leaves them plain.
TEST(WindowTexture, SetOnlyFromAReadablePictureBehindTheFilmWindows) {
  const std::filesystem::path texture = ProgramFolder() / "BasketballTexture.jpg";
  std::filesystem::create_directories(ProgramFolder());
  std::filesystem::remove(texture);
  {
    zo::ui::FilmViewerDialog plain;
    EXPECT_FALSE(plain.autoFillBackground()) << "no picture, no texture";
  }
  {
    std::ofstream(texture, std::ios::binary) << "not a picture";
    zo::ui::FilmViewerDialog damaged;
    EXPECT_FALSE(damaged.autoFillBackground()) << "an unreadable picture leaves the window plain";
  }
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(QColor(200, 120, 40));
  ASSERT_TRUE(picture.save(QString::fromStdString(texture.string()), "JPG"));
  zo::ui::FilmViewerDialog textured;
  EXPECT_TRUE(textured.autoFillBackground());
  const QBrush brush = textured.palette().brush(QPalette::Window);
  EXPECT_FALSE(brush.texture().isNull());
  EXPECT_EQ(brush.texture().width(), 8);
  std::filesystem::remove(texture);
}

}  // namespace
}  // namespace zo::test
