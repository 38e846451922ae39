#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/WebPages.h"
#include "data/DataFolders.h"
#include "data/NumText.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/TestLeague.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/teams/CellEditGrid.h"
#include "ui/teams/ChangeOriginalTeamDialog.h"
#include "ui/teams/EditInjuryStatusDialog.h"
#include "ui/teams/PlayerCardWindow.h"
#include "ui/teams/PlayerPhotoAssignment.h"
#include "ui/teams/PlayerPhotosWindow.h"
#include "ui/teams/RatingsGridWindow.h"
#include "ui/teams/RosterWindow.h"

using namespace zo;
using zo::test::ScriptedDesktop;

using zo::test::WhenShown;

namespace {

namespace fs = std::filesystem;

// Counts the modal windows of type W that open within `act` and closes them.
template <class W>
int OpenedBy(const std::function<void()>& act) {
  int opened = 0;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
      ++opened;
      w->reject();
    }
  });
  watch.start();
  act();
  QApplication::processEvents();
  return opened;
}

void Click(QWidget* target) {
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

void Type(ui::CellEditGrid* grid, const QString& text) {
  grid->Editor()->setText(text);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(grid->Editor(), &press);
}

void WritePicture(const fs::path& file, int width = 12) {
  QImage image(width, width * 3 / 2, QImage::Format_RGB32);
  image.fill(QColor(200, 40, 40));
  ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "JPG"));
}

void MaybeShoot(QWidget& w, const char* variable) {
  if (const char* shot = std::getenv(variable)) w.grab().save(QString::fromLocal8Bit(shot));
}

struct Fixture {
  // The photo folder lives in the data root: each test's pictures in a root of its own, so the
  // lists it reads hold only what it wrote.
  test::ScopedDataRoot root{"h-photo-windows"};
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 3});
  ScriptedDesktop desktop;
  int team = league.teams[0];
  fs::path photos;

  Fixture() {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    s->settings.SettingsRecord.PositionTipMarker = 99;
    s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
    SetPlayerPhotoFolder(s->settings, s->league);
    photos = fs::path(s->settings.PhotoFolder);
    fs::create_directories(photos);
  }
  // The team as its files hold it now.
  std::unique_ptr<Session> Saved() const {
    auto fresh = std::make_unique<Session>();
    test::OpenTestLeague(*fresh, league);
    LoadTeams(fresh->league);
    LoadTeam(*fresh, 1, team);
    return fresh;
  }
  // Opens the roster window on the team and runs `drive` in it; the roster's OK saves.
  void InRoster(const std::function<void(ui::RosterWindow&)>& drive) {
    WhenShown<ui::RosterWindow>([&](ui::RosterWindow& w) {
      drive(w);
      w.OkButton()->click();
    });
    ui::ShowRosterWindow(nullptr, *s, desktop, {1, team, false});
  }
};

QAction* Entry(QWidget& w, const char* name) {
  auto* a = w.findChild<QAction*>(name);
  if (a == nullptr) ADD_FAILURE() << "no entry " << name;
  return a;
}

QString Text(QWidget* parent, const char* name) {
  if (auto* b = parent->findChild<QAbstractButton*>(name)) return b->text();
  if (auto* l = parent->findChild<QLabel*>(name)) return l->text();
  ADD_FAILURE() << "no control " << name;
  return {};
}

TEST(PhotoAndRatingsWindows, CaptionsOfEveryWindow) {
  Fixture f;
  LoadTeam(*f.s, 1, f.team);
  PlayerRecord& p = f.s->Rosters[1][1];
  p.FirstName = FixedText("John", 15);
  p.LastName = FixedText("Smith", 20);
  ui::RatingsGridWindow ratings(*f.s, 1, {1, 2});
  ui::PlayerPhotosWindow photos(*f.s, f.desktop, 1, f.team);
  ui::PlayerPhotoAssignment assign(*f.s, f.desktop, p, QPixmap());
  ui::EditInjuryStatusDialog injury(p);
  ui::ChangeOriginalTeamDialog original(p);
  struct Case {
    QWidget* window;
    const char* name;
    const char* title;
    std::vector<std::pair<const char*, const char*>> controls;
  } cases[] = {
      {&ratings, "ZOEDITRATINGS", "Edit Ratings", {{"SAVECHANGES", "&Save Changes"}, {"Command1", "&Cancel"}}},
      {&photos,
       "ZOPHOTOS",
       "Player Photos",
       {{"USECommand", "Use Photo"},
        {"AssignAllCommand", "Assign Photo To All Players"},
        {"DELETECOMMAND", "Delete This Photo Assignment"},
        {"DELETEALLCommand", "Delete All Assignments For This Team"},
        {"DefaultPhotoCommand", "Default Photo Names"},
        {"Command1", "&Ok"},
        {"FirstLastCheck", "Default Photo Names - First_Last"},
        {"LastFirstCheck", "Default Photo Names - Last_First"},
        {"ComaFirstLastCheck", "Default Photo Names - First,Last"},
        {"ComaLastFirstCheck", "Default Photo Names - Last,First"},
        {"PlayerYearPrefixCheck", "Player Year Prefix (Year-Name)"},
        {"PlayerYearSuffixCheck", "Player Year Suffix (Name-Year)"},
        {"Label1", "No Photo Available"},
        {"Label3", "All Available Photos:"},
        {"Label4", "Suggested  Photos:"},
        {"PleaseWaitLabel", "Loading Player Photos.."},
        {"FileNameLabel", "File Name: "}}},
      {&assign,
       "ZoPlayerPhotoAssignment",
       "Assign Photo For John Smith",
       {{"AssignCommand", "Assign Above Photo To John Smith"},
        {"DeleteCommand", "Delete Current Photo For John Smith"},
        {"InternetCommand", "Find John Smith Photos Online"},
        {"ExitCommand", "Exit"},
        {"Label1", "Current Photo"}}},
      {&injury,
       "ZoEditInjuryStatus",
       "Edit Injury Status For John Smith",
       {{"Command1", "Ok"}, {"Label1", "Current Suspension"}, {"Label2", "Select injury return date and click OK."}}},
      {&original,
       "ZoChangeOriginalTeamForm",
       "Change Original Team For John Smith",
       {{"SaveCommand", "Save"}, {"CancelCommand", "Cancel"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.window->objectName(), c.name);
    EXPECT_EQ(c.window->windowTitle(), c.title);
    for (const auto& [name, caption] : c.controls) EXPECT_EQ(Text(c.window, name), caption) << c.name << " " << name;
  }
  QStringList titles;
  for (int col = 0; col < ratings.Grid()->columnCount(); ++col) titles << ratings.Grid()->horizontalHeaderItem(col)->text();
  EXPECT_EQ(titles, (QStringList{"Offense", "Pass", "O-In", "O-Out", "O-Drive", "O-Three", "O-Fast", "Dunk", "Real In",
                                 "D-Man", "D-In", "D-Force", "Sports", "Durab", "OffReb", "DefReb", "Clutch"}));
  EXPECT_EQ(ratings.Grid()->verticalHeaderItem(0)->text().toStdString(), f.s->Rosters[1][1].ShortName);
  EXPECT_EQ(photos.PhotoTypeList()->currentText(), "jpg");
  EXPECT_EQ(photos.PhotoTypeList()->count(), 2);
  EXPECT_EQ(injury.ReturnMonthList()->itemText(0), "No Injury");
  EXPECT_EQ(injury.ReturnMonthList()->itemText(1), "September");
  EXPECT_EQ(injury.ReturnDayList()->itemText(31), "31");
  EXPECT_EQ(injury.SuspensionText()->maxLength(), 2);
  EXPECT_EQ(original.Text()->maxLength(), 3);
}

// "Player Ratings" opens the grid on the roster's rows; Enter walks the cells; the roster's OK
// writes the saved ratings to the league's files.
TEST(PhotoAndRatingsWindows, TheRatingsGridFromTheRosterIsSavedWithTheTeam) {
  Fixture f;
  std::vector<int> rows;
  int first = 0, last = 0;
  f.InRoster([&](ui::RosterWindow& w) {
    const RosterView& view = w.roster().view();
    rows.assign(view.RosterRowSlots.begin(), view.RosterRowSlots.begin() + view.RosterRowCount);
    first = rows.front();
    last = rows.back();
    f.s->Rosters[1][first].PassingRating = 18;
    f.s->Rosters[1][last].OffenseRating = 45;
    // Cancel stores nothing.
    WhenShown<ui::RatingsGridWindow>([&](ui::RatingsGridWindow& d) {
      d.Grid()->EditCell(0, 0);
      Type(d.Grid(), "20");
      d.findChild<QPushButton*>("Command1")->click();
    });
    Entry(w, "PLAYERRATINGSMENU")->trigger();
    EXPECT_NE(f.s->Rosters[1][first].OffenseRating, 200);
    WhenShown<ui::RatingsGridWindow>([&](ui::RatingsGridWindow& d) {
      ui::CellEditGrid* g = d.Grid();
      ASSERT_EQ(g->rowCount(), static_cast<int>(rows.size()));
      EXPECT_EQ(g->verticalHeaderItem(0)->text().toStdString(), f.s->Rosters[1][first].ShortName);
      EXPECT_EQ(g->item(static_cast<int>(rows.size()) - 1, 0)->text(), "4");
      EXPECT_EQ(g->item(0, 1)->text(), "18");
      g->EditCell(0, 0);
      Type(g, "4.5");
      EXPECT_EQ(g->currentColumn(), 1);
      Type(g, "12abc");
      EXPECT_EQ(g->item(0, 1)->text(), "12abc");
      g->EditCell(0, 16);
      Type(g, "-2");
      EXPECT_EQ(g->currentRow(), 1);  // wrapped to the next row's first column
      EXPECT_EQ(g->currentColumn(), 0);
      g->EditCell(g->rowCount() - 1, 16);
      Type(g, "");
      EXPECT_EQ(g->currentRow(), g->rowCount() - 1);  // the last row stays
      EXPECT_EQ(g->currentColumn(), 0);
      MaybeShoot(d, "ZO_RATINGS_SHOT");
      d.findChild<QPushButton*>("SAVECHANGES")->click();
      EXPECT_FALSE(d.isVisible());
    });
    const std::uint8_t clutchBefore = f.s->Rosters[1][first].ClutchRating;
    Entry(w, "PLAYERRATINGSMENU")->trigger();
    EXPECT_EQ(f.s->Rosters[1][first].ClutchRating, clutchBefore);  // "-2" changed nothing
  });
  auto saved = f.Saved();
  const PlayerRecord& a = saved->Rosters[1][first];
  const PlayerRecord& z = saved->Rosters[1][last];
  EXPECT_EQ(a.OffenseRating, 45);
  EXPECT_EQ(a.PassingRating, 12);
  EXPECT_EQ(z.OffenseRating, 40);  // saved as shown
  EXPECT_EQ(z.ClutchRating, 0);    // emptied
}

// "Player Photos": the folder's photos in three columns, a player's suggestions, Use Photo,
// the nickname and uniform boxes, and the roster's OK writing them.
TEST(PhotoAndRatingsWindows, ThePhotosWindowFromTheRosterIsSavedWithTheTeam) {
  Fixture f;
  LoadTeam(*f.s, 1, f.team);
  int slot = 0;
  std::string photo;
  f.InRoster([&](ui::RosterWindow& w) {
    slot = w.roster().view().RosterRowSlots[0];
    const PlayerRecord& p = f.s->Rosters[1][slot];
    // Not his stored name (the team load gives him "First_Last.jpg"): a suggestion to pick.
    photo = Trim(p.FirstName) + "_" + Trim(p.LastName) + "_2.jpg";
    WritePicture(f.photos / photo);
    WritePicture(f.photos / "aaa.jpg");
    WritePicture(f.photos / "zzz.jpg");
    WhenShown<ui::PlayerPhotosWindow>([&](ui::PlayerPhotosWindow& d) {
      for (int c = 1; c <= 3; ++c) EXPECT_EQ(d.PhotoColumnModel(c)->rowCount(), 1) << c;
      EXPECT_EQ(d.PhotoColumnModel(1)->stringList(), QStringList{"aaa.jpg"});
      EXPECT_FALSE(d.Button("USECommand")->isVisible());
      EXPECT_FALSE(d.Button("AssignAllCommand")->isEnabled());
      int row = -1;
      for (int r = 0; r < d.PlayerList()->count(); ++r)
        if (d.model().players()[static_cast<std::size_t>(r)].slot == slot) row = r;
      ASSERT_GE(row, 0);
      d.PlayerList()->setCurrentRow(row);
      emit d.PlayerList()->itemClicked(d.PlayerList()->item(row));
      EXPECT_TRUE(d.Button("USECommand")->isVisible());
      EXPECT_EQ(d.Button("USECommand")->text().toStdString(), "Use Photo For " + Trim(p.FirstName) + " " + Trim(p.LastName));
      ASSERT_GE(d.SuggestedList()->count(), 1);
      EXPECT_EQ(d.SuggestedList()->item(0)->text().toStdString(), photo);
      d.UsePhoto();
      ASSERT_EQ(f.desktop.told.size(), 1u);
      EXPECT_EQ(f.desktop.told.back(), "No Photo Selected!");
      emit d.SuggestedList()->itemClicked(d.SuggestedList()->item(0));
      EXPECT_TRUE(d.Button("AssignAllCommand")->isEnabled());
      EXPECT_FALSE(d.findChild<QLabel*>("AVAILImage")->pixmap().isNull());
      d.Button("USECommand")->click();
      EXPECT_TRUE(d.findChild<QLabel*>("LOGOImage")->isVisible());
      d.NicknameText()->setText("Magic");
      d.UniformText()->setText("123");
      // Delete All answered No changes nothing.
      f.desktop.Answer(false);
      d.Button("DELETEALLCommand")->click();
      EXPECT_EQ(f.desktop.asked.back(), "Delete Photo Assignments For All Players?");
      MaybeShoot(d, "ZO_PHOTOS_SHOT");
      d.Button("Command1")->click();
    });
    Entry(w, "PLAYERPHOTOSMENU")->trigger();
  });
  auto saved = f.Saved();
  const PlayerRecord& p = saved->Rosters[1][slot];
  EXPECT_EQ(Trim(p.PhotoFile), photo);
  EXPECT_EQ(Trim(p.Nickname), "'Magic'");
  EXPECT_EQ(Trim(p.Uniform), "12");
}

// The preview takes the league's photo shape, and the photo chosen at one opening is still the
// chosen one at the next, so "Use Photo" needs no new choice.
TEST(PhotoAndRatingsWindows, ThePhotosWindowKeepsItsShapeAndItsChoiceOverAReopen) {
  Fixture f;
  LoadTeam(*f.s, 1, f.team);
  f.s->league.PhotoAspectRatio = 2.0;
  int slot = 0;
  // The photo folder is the data root's, which the other tests list too.
  struct Removed {
    fs::path file;
    ~Removed() { fs::remove(file); }
  } kept{f.photos / "kept.jpg"};
  f.InRoster([&](ui::RosterWindow& w) {
    slot = w.roster().view().RosterRowSlots[0];
    WritePicture(kept.file);
    WhenShown<ui::PlayerPhotosWindow>([&](ui::PlayerPhotosWindow& d) {
      auto* preview = d.findChild<QLabel*>("AVAILImage");
      EXPECT_EQ(preview->width(), preview->height() / 2);
      for (int c = 1; c <= 3; ++c)
        if (const auto row = d.PhotoColumnModel(c)->stringList().indexOf("kept.jpg"); row >= 0) d.ClickPhoto(c, row);
      EXPECT_EQ(d.Chosen(), "kept.jpg");
      d.Button("Command1")->click();
    });
    Entry(w, "PLAYERPHOTOSMENU")->trigger();
    WhenShown<ui::PlayerPhotosWindow>([&](ui::PlayerPhotosWindow& d) {
      EXPECT_EQ(d.Chosen(), "kept.jpg");
      EXPECT_FALSE(d.findChild<QLabel*>("AVAILImage")->pixmap().isNull());
      EXPECT_FALSE(d.Button("AssignAllCommand")->isEnabled());
      int row = -1;
      for (int r = 0; r < d.PlayerList()->count(); ++r)
        if (d.model().players()[static_cast<std::size_t>(r)].slot == slot) row = r;
      ASSERT_GE(row, 0);
      d.PlayerList()->setCurrentRow(row);
      emit d.PlayerList()->itemClicked(d.PlayerList()->item(row));
      d.UsePhoto();
      EXPECT_TRUE(f.desktop.told.empty()) << f.desktop.told.front().toStdString();
      d.Button("Command1")->click();
    });
    Entry(w, "PLAYERPHOTOSMENU")->trigger();
  });
  EXPECT_EQ(Trim(f.Saved()->Rosters[1][slot].PhotoFile), "kept.jpg");
}

// The card's labels and picture open their windows for its player; the roster's OK writes
// what they changed.
TEST(PhotoAndRatingsWindows, TheCardsDialogsFromTheRosterAreSavedWithTheTeam) {
  Fixture f;
  WritePicture(f.photos / "new.jpg", 40);
  int slot = 0;
  bool pictureShown = false;
  f.InRoster([&](ui::RosterWindow& w) {
    slot = w.roster().view().RosterRowSlots[0];
    PlayerRecord& p = f.s->Rosters[1][slot];
    p.SuspensionGames = 3;
    p.InjuryType = 2;
    p.InjuryReturnMonth = 5;
    p.InjuryReturnDay = 10;
    WhenShown<ui::PlayerCardWindow>([&](ui::PlayerCardWindow& card) {
      WhenShown<ui::EditInjuryStatusDialog>([&](ui::EditInjuryStatusDialog& d) {
        EXPECT_EQ(d.SuspensionText()->text(), "3");
        EXPECT_EQ(d.ReturnMonthList()->currentIndex(), 5);
        EXPECT_EQ(d.ReturnDayList()->currentIndex(), 10);
        d.SuspensionText()->setText("-2");
        d.ReturnMonthList()->setCurrentIndex(6);
        d.ReturnDayList()->setCurrentIndex(31);
        MaybeShoot(d, "ZO_INJURY_SHOT");
        d.findChild<QPushButton*>("Command1")->click();
      });
      Click(card.Label("InjuryLabel"));
      EXPECT_EQ(p.InjuryReturnDay, 29);
      WhenShown<ui::ChangeOriginalTeamDialog>([&](ui::ChangeOriginalTeamDialog& d) {
        d.Text()->setText("AB");
        d.findChild<QPushButton*>("SaveCommand")->click();
      });
      Click(card.Label("OriginalTeamLabel"));
      WhenShown<ui::PlayerPhotoAssignment>([&](ui::PlayerPhotoAssignment& d) {
        d.Button("AssignCommand")->click();
        ASSERT_FALSE(f.desktop.told.empty());
        EXPECT_EQ(f.desktop.told.back(), "Can't assign a blank image!");
        const auto found = d.FileList()->findItems("new.jpg", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        emit d.FileList()->itemClicked(found.front());
        EXPECT_FALSE(d.TempImage()->pixmap().isNull());
        MaybeShoot(d, "ZO_ASSIGN_SHOT");
        d.Button("AssignCommand")->click();
        EXPECT_FALSE(d.isVisible());
      });
      Click(card.Label("PlayerImage"));
      // The card shows the new (red) photo, not the stand-in it showed before.
      const QImage shown = card.Label("PlayerImage")->pixmap().toImage();
      const QColor middle = shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
      pictureShown = card.Label("PlayerImage")->isVisible() && middle.red() > 150 && middle.green() < 100;
      // During a game session the injury label opens nothing.
      f.s->game.GameSessionOpen = true;
      EXPECT_EQ(OpenedBy<ui::EditInjuryStatusDialog>([&] { Click(card.Label("InjuryLabel")); }), 0);
      f.s->game.GameSessionOpen = false;
      card.OkButton()->click();
    });
    ui::OpenPlayerCard(&w, *f.s, f.desktop, 1, slot, w.roster().view());
  });
  EXPECT_TRUE(pictureShown);
  auto saved = f.Saved();
  const PlayerRecord& p = saved->Rosters[1][slot];
  EXPECT_EQ(p.SuspensionGames, 3);
  EXPECT_EQ(p.InjuryReturnMonth, 6);
  EXPECT_EQ(p.InjuryReturnDay, 29);
  EXPECT_EQ(p.InjuryType, 2);
  EXPECT_EQ(p.OriginalTeam, "AB ");
  EXPECT_EQ(Trim(p.PhotoFile), "new.jpg");
}

TEST(PhotoAndRatingsWindows, ThePictureOpensNothingWithoutTheRoster) {
  Fixture f;
  LoadTeam(*f.s, 1, f.team);
  WhenShown<ui::PlayerCardWindow>([&](ui::PlayerCardWindow& card) {
    EXPECT_EQ(OpenedBy<ui::PlayerPhotoAssignment>([&] { Click(card.Label("PlayerImage")); }), 0);
    card.OkButton()->click();
  });
  ui::OpenPlayerCard(nullptr, *f.s, f.desktop, 1, 1);
}

TEST(PhotoAndRatingsWindows, TheWebSearchGoesThroughTheDesktopEncoded) {
  Fixture f;
  LoadTeam(*f.s, 1, f.team);
  PlayerRecord& p = f.s->Rosters[1][1];
  p.FirstName = FixedText("John", 15);
  p.LastName = FixedText("Smith", 20);
  const auto pages = [](const char* host) {
    std::ofstream(WebPagesPath()) << "PhotoSearchHost=" << host << "\n";
  };
  pages("https://search.example");
  {
    ui::PlayerPhotoAssignment d(*f.s, f.desktop, p, QPixmap());
    ASSERT_TRUE(d.Button("InternetCommand")->isEnabled());
    d.Button("InternetCommand")->click();
    ASSERT_FALSE(f.desktop.opened.empty());
    EXPECT_EQ(f.desktop.opened.back(), "https://search.example/search?q=John%20Smith%20Basketball%20Images");
    EXPECT_TRUE(f.desktop.told.empty());
    f.desktop.browserStarts = false;
    d.Button("InternetCommand")->click();
    ASSERT_FALSE(f.desktop.told.empty());
    EXPECT_EQ(f.desktop.told.back(), "Unable To Find Page!");
  }
  for (const char* host : {"", "not a host"}) {
    pages(host);
    ui::PlayerPhotoAssignment d(*f.s, f.desktop, p, QPixmap());
    EXPECT_FALSE(d.Button("InternetCommand")->isEnabled()) << host;
  }
}

}  // namespace
