// Every window the main window opens, searched for menu items and buttons that nothing enables.
// Each window is opened on a league with played games, and driven through the states a user
// reaches without starting a game: every tab shown, the first row of every list selected, the
// second entry of every drop-down chosen. An entry that stays disabled through all of them must
// be named below with the state or the missing feature that keeps it off; one that is named but
// was enabled has to leave the table.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/MainCommands.h"
#include "data/RecentLeagues.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "teams/RosterOpeners.h"
#include "support/TestGames.h"
#include "support/TestLeague.h"
#include "ui/app/Desktop.h"
#include "ui/app/MainWindow.h"

using namespace zo;

namespace {

// Entries that stay disabled through every state the test reaches, each with its reason. An
// entry ending in '*' stands for a numbered family ("GameCommand*": GameCommand1, 2, ...).
struct KeptOff {
  const char* window;  // the window's object name
  const char* entry;   // the entry's object name, else its caption without '&'
  const char* reason;
};

const KeptOff kKeptOff[] = {
    {"ZOMAINMENU", "Command1", "developer tools: only with ZO_DEVELOPER=1"},
    {"ZOMAINMENU", "TibosToolsCommand", "developer tools: only with ZO_DEVELOPER=1"},
    {"ZOMAINMENU", "CheckForGameUpdates", "no web address for it in the program's pages"},
    {"ZOMAINMENU", "ServiceUpdates", "no web address for it in the program's pages"},
    {"ZOMAINMENU", "ShopForBasketballSeasons", "no web address for it in the program's pages"},
    {"ZOMAINMENU", "VisitTZSPORTS", "no web address for it in the program's pages"},
    {"ZOMAINMENU", "FreeNewsLetterMenu", "no web address for it in the program's pages"},
    {"ZOMAINMENU", "ScheduledPlayoffGamesMenu", "no playoffs under way"},
    {"ZOMAINMENU", "UnscheduledPlayoffGamesMenu", "no playoffs under way"},
    {"ZOMAINMENU", "TOURNAMENTGAMEMENU", "no playoffs under way"},
    {"ZOAUTOPLAY", "BoxCommand", "no season run under way"},
    {"ZOAUTOPLAY", "ContinueCommand", "no season run under way"},
    {"ZOAUTOPLAY", "ExitCommand", "no season run under way"},
    {"ZOAUTOPLAY", "FinishGameCommand", "no season run under way"},
    {"ZOAUTOPLAY", "JoinGameCommand", "no season run under way"},
    {"ZOAUTOPLAY", "NextPlayCommand", "no season run under way"},
    {"ZOAUTOPLAY", "PauseCommand", "no season run under way"},
    {"ZoPlayoffs2011", "AutoPlayCommand*", "no playoff series"},
    {"ZoPlayoffs2011", "BoxCommand*", "no playoff series"},
    {"ZoPlayoffs2011", "GameCommand*", "no playoff series"},
    {"ZOLEAGUETOOLS", "DeletePlayoffFolderCommand", "no playoff folder"},
    {"ZODRAFTFORM", "ContinueCommand", "no draft under way"},
    {"ZOGAMEsetup", "HumanOption(1)", "no game being set up"},
    {"ZOGAMEsetup", "HumanOption(2)", "no game being set up"},
    {"ZOGAMEsetup", "ComputerOption(1)", "no game being set up"},
    {"ZOGAMEsetup", "ComputerOption(2)", "no game being set up"},
    {"ZOGAMEsetup", "ZoomOption(1)", "no game being set up"},
    {"ZOGAMEsetup", "ZoomOption(2)", "no game being set up"},
    {"ZOINTERNEThost", "ACCEPTCommand", "no call waiting"},
    {"ZOINTERNEThost", "DECLINECommand", "no call waiting"},
    {"ZOCREATEWEBSITE", "StandingsCheck", "the standings page is always built"},
    {"ZOMODIFYTEAM", "TestCurrentFightSoundCommand", "the team has no fight song"},
    {"ZOPHOTOS", "AssignAllCommand", "no photo in the photo folder to choose"},
    {"ZOPLAYERCARD", "ActiveCheck", "the league keeps no transaction dates"},
    {"ZOPLAYERCARD", "InjuryExemptCheck", "the league keeps no transaction dates"},
    {"ZOPLAYERCARD", "Command2", "the league keeps no transaction dates"},
    {"ZOROSTER", "Computer Game Coach", "the entry has no command of its own"},
    {"ZORULESFORM", "AlternateRealityCheck", "a game of the season is decided"},
    {"ZORULESFORM", "OneShotOnOffensiveFoulBeforePenalty", "offensive fouls are no team fouls"},
    {"ZORULESFORM", "OnePlusOneAfterPenaltyONOffensiveFouls", "offensive fouls are no team fouls"},
    {"ZOSCHEDULE", "InSeasonTournamentCommand", "the league is too small for the tournament"},
    {"ZOSCHEDULE", "InSeasonTournamentCommandMenu", "the league is too small for the tournament"},
    {"ZOSCHEDULE", "ShuffleCurrentScheduleMENU", "a game of the schedule is played"},
    {"ZOSTATREPORT", "Box Font Size", "no graphic box score shown"},
    {"ZOSTATREPORT", "LargeFontMenu", "no graphic box score shown"},
    {"ZOSTATREPORT", "MediumFontMen", "no graphic box score shown"},
    {"ZOSTATREPORT", "SmallFontMenu", "no graphic box score shown"},
    {"ZOSTATREPORT", "BoxInfoMenu", "no box score with its game information shown"},
    {"ZoGeneralManagerDashboard", "ReduceRostersToFULLimitCheck", "the league sets no roster maximum"},
    {"ZoModTools", "AssignToTeamCommand", "no pack and team chosen"},
    {"ZoModifyPlayer", "ClearStatsCommand", "the player's statistics may not be edited"},
    {"ZoTranslationEditor", "NameSpeechCommand", "no name chosen"},
    {"ZoTranslationEditor", "SaveTranslationCommand", "no name chosen"},
    {"ZoTranslationEditor", "TestTranslationCommand", "no name chosen"},
};


// Says No to every question, cancels every file and printer choice and opens nothing, so any
// window can open without a script and without leaving the test.
class DecliningDesktop : public ui::Desktop {
 public:
  void Tell(QWidget*, const QString&, const QString&, Icon) override {}
  bool Ask(QWidget*, const QString&, const QString&, Icon) override { return false; }
  bool AskDefaultNo(QWidget*, const QString&, const QString&, Icon) override { return false; }
  int Choose(QWidget*, const QString&, const QString&, const QStringList&, Icon) override { return -1; }
  QString ChooseSaveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString ChooseOpenFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  bool ChoosePrinter(QWidget*, QPrinter&) override { return false; }
  bool OpenWebPage(const QString&) override { return false; }
  bool OpenLocalFile(const QString&) override { return false; }
  bool ComposeMail(const MailMessage&) override { return false; }
  void EndProgram() override {}
  void Beep() override {}
  void ListSpeechVoices(QObject*, std::function<void(std::vector<std::string>)> done) override { done({}); }
};

std::string Caption(QString text) { return text.remove('&').trimmed().toStdString(); }

// What is known of one entry of an open window.
struct Seen {
  std::string window;
  std::string entry;
  QPointer<QObject> object;
  bool everEnabled = false;
};

class Survey {
 public:
  // Notes the state of every entry of `window` now.
  void Look(QWidget* window) {
    const std::string name = WindowName(window);
    auto note = [&](QObject* o, const std::string& entry, bool enabled) {
      if (entry.empty()) return;
      auto [it, added] = byObject_.try_emplace(o, seen_.size());
      // A deleted entry's address may be taken by a new one.
      if (!added && !seen_[it->second].object) {
        it->second = seen_.size();
        added = true;
      }
      if (added) seen_.push_back({name, entry, o, false});
      if (enabled) seen_[it->second].everEnabled = true;
    };
    for (QAction* a : window->findChildren<QAction*>()) {
      if (a->isSeparator()) continue;
      note(a, a->objectName().isEmpty() ? Caption(a->text()) : a->objectName().toStdString(), a->isEnabled());
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
      // The parts of other controls (a tab bar's scroll arrows, a spin box's steps) are no
      // entries of the window.
      if (b->objectName().startsWith(QLatin1String("qt_")) || b->parent()->inherits("QTabBar")) continue;
      note(b, b->objectName().isEmpty() ? Caption(b->text()) : b->objectName().toStdString(), b->isEnabled());
    }
  }

  // Shows every tab, selects the first row of every list and the second entry of every
  // drop-down, looking at the window after each.
  void Drive(QWidget* window) {
    QPointer<QWidget> w = window;
    Look(window);
    for (QPointer<QTabWidget> tabs : Pointers<QTabWidget>(window))
      for (int i = 0; tabs && i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        if (!w) return;
        Look(w);
      }
    for (QPointer<QAbstractItemView> view : Pointers<QAbstractItemView>(window)) {
      if (!view || !view->model() || view->model()->rowCount() == 0) continue;
      view->setCurrentIndex(view->model()->index(0, 0));
      if (!w) return;
      Look(w);
    }
    for (QPointer<QComboBox> box : Pointers<QComboBox>(window)) {
      if (!box || box->count() < 2) continue;
      box->setCurrentIndex(1);
      if (!w) return;
      Look(w);
    }
  }

  // Every entry that was never enabled, as "window: entry".
  std::set<std::string> NeverEnabled() const {
    std::set<std::string> out;
    for (const Seen& s : seen_)
      if (!s.everEnabled) out.insert(s.window + ": " + s.entry);
    return out;
  }

  static std::string WindowName(QWidget* window) {
    return window->objectName().isEmpty() ? window->metaObject()->className() : window->objectName().toStdString();
  }

 private:
  template <class W>
  static std::vector<QPointer<W>> Pointers(QWidget* window) {
    std::vector<QPointer<W>> out;
    for (W* w : window->findChildren<W*>()) out.emplace_back(w);
    return out;
  }

  std::vector<Seen> seen_;
  std::map<QObject*, std::size_t> byObject_;
};

// Closes a window the survey is done with. A dialog ends without its own Cancel, which may ask
// (and be told No) first.
void CloseWindow(QWidget* w) {
  if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Rejected);
  else w->close();
}

// Runs `open` (an entry's trigger or a button's click) and surveys the modal window it opens,
// closing it from inside its own event loop. The poll is a timer of its own: the one that found
// `owner` is still in its handler.
void SurveyOpenedBy(Survey& survey, QWidget* owner, const std::function<void()>& open) {
  QTimer catcher;
  catcher.setInterval(5);
  QObject::connect(&catcher, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == owner) return;
    catcher.stop();
    QPointer<QWidget> w = modal;
    survey.Drive(modal);
    if (w && w->isVisible()) CloseWindow(w);
  });
  catcher.start();
  open();
}

// The roster's editors are windows of their own (the game plan, the photos, the cards, ...),
// opened only from the roster: each menu entry or button of its openers' table that is enabled
// is followed.
void SurveyRosterEditors(Survey& survey, QWidget* roster) {
  for (const RosterOpener& o : kRosterOpeners) {
    if (!o.built) continue;
    const QString control = QString::fromLatin1(o.control);
    if (QPointer<QAction> entry = roster->findChild<QAction*>(control); entry && entry->isEnabled())
      SurveyOpenedBy(survey, roster, [entry] { entry->trigger(); });
    else if (QPointer<QAbstractButton> button = roster->findChild<QAbstractButton*>(control);
             button && button->isEnabled())
      SurveyOpenedBy(survey, roster, [button] { button->click(); });
  }
}

// Opens every window registered with the main window, each modal one surveyed and closed from
// inside its own event loop, each other one once its opener has returned.
std::set<std::string> SurveyEveryWindow() {
  // The windows save settings and write league files as they are driven: into a root of
  // this test's own, which the other tests never read.
  test::ScopedDataRoot root("window-entries");
  // Windows other tests of the program left open are none of these.
  std::vector<QPointer<QWidget>> others;
  for (QWidget* w : QApplication::topLevelWidgets()) others.emplace_back(w);
  const auto leftByOthers = [&others](QWidget* w) { return std::find(others.begin(), others.end(), w) != others.end(); };
  auto league = test::BuildTestLeague({.teams = 4, .seasonYear = 2021});
  auto session = std::make_unique<Session>();
  test::OpenTestLeague(*session, league);
  session->settings.RecentLeagues[1] = league.leagueFolder;
  SaveRecentLeagues(session->settings, session->league);
  test::PlayTestGames(*session, league, 4);
  DecliningDesktop desktop;
  ui::MainWindow main(*session, desktop);
  main.show();
  main.Activate();

  Survey survey;
  survey.Drive(&main);

  std::set<QWidget*> surveyed{&main};
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || surveyed.count(modal)) return;
    surveyed.insert(modal);
    QPointer<QWidget> w = modal;
    survey.Drive(modal);
    if (w && w->objectName() == "ZOROSTER") SurveyRosterEditors(survey, w);
    if (w && w->isVisible()) CloseWindow(w);
  });
  poll.start();

  std::set<std::string> windows;
  for (const MainCommandRow& row : MainCommandRows())
    if (*row.control) windows.insert(row.window);
  // Opened only by name from other windows.
  for (const char* byName : {"ZOROSTER", "ZOPLAYERCARD", "ZoModifyPlayer"}) windows.insert(byName);
  // Ending the program is no window.
  windows.erase("ExitRoutine");

  for (const std::string& id : windows) {
    if (!main.Commands().Registered(id)) continue;
    main.Commands().OpenWindow(id);
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || surveyed.count(w) || leftByOthers(w) || qobject_cast<QMenu*>(w)) continue;
      QPointer<QWidget> p = w;
      survey.Drive(w);
      if (p) p->hide();
    }
    // Windows are built once and kept: the next opening is surveyed again.
    surveyed = {&main};
  }
  poll.stop();
  return survey.NeverEnabled();
}

// Whether a table line names this entry ("window: entry").
bool Names(const KeptOff& k, const std::string& found) {
  const std::string line = std::string(k.window) + ": " + k.entry;
  if (line.back() != '*') return found == line;
  const std::string prefix = line.substr(0, line.size() - 1);
  return found.size() > prefix.size() && found.compare(0, prefix.size(), prefix) == 0 &&
         std::all_of(found.begin() + static_cast<std::ptrdiff_t>(prefix.size()), found.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

TEST(WindowEntries, EveryEntryThatStaysDisabledIsNamedWithItsReason) {
  const std::set<std::string> found = SurveyEveryWindow();
  std::vector<const KeptOff*> lines;
  for (const KeptOff& k : kKeptOff) lines.push_back(&k);
  for (const std::string& e : found)
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const KeptOff* k) { return Names(*k, e); }))
        << "stays disabled in every state, yet is not named with its reason: " << e;
  for (const KeptOff* k : lines)
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const std::string& e) { return Names(*k, e); }))
        << "is enabled now (or gone): delete its line: " << k->window << ": " << k->entry;
}
