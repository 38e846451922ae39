// The program folder's background texture behind every window that takes it: a user who puts
// "BasketballTexture.jpg" beside the program sees it in all of them. Each window is built with a
// texture of a colour no window otherwise shows, and its picture must show that colour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "app/GameLaunch.h"
#include "data/Paths.h"
#include "reports/DatabaseSelection.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/TestLeague.h"
#include "teams/TeamEditor.h"
#include "ui/app/AboutBox.h"
#include "ui/app/ResumeChoicesWindow.h"
#include "ui/app/UpcomingGamePreview.h"
#include "ui/game/CoachingDialogs.h"
#include "ui/game/GameFilmsWindows.h"
#include "ui/game/GamePreferencesDialog.h"
#include "ui/game/GameScreen.h"
#include "ui/game/GameTeamsWindow.h"
#include "ui/game/PlayAnalysisWindow.h"
#include "ui/game/ScreenPlay.h"
#include "ui/game/TeamStrategyWindow.h"
#include "ui/league/AddressBookWindow.h"
#include "ui/league/DashboardWindow.h"
#include "ui/league/DraftOrderWindow.h"
#include "ui/league/DraftWindow.h"
#include "ui/league/GeneralManagersWindow.h"
#include "ui/league/ImportTeamIdentityWindow.h"
#include "ui/league/LeagueFolderWindows.h"
#include "ui/league/LeagueToolsWindow.h"
#include "ui/league/LegacyRollWindow.h"
#include "ui/league/ModelLeagueDialog.h"
#include "ui/league/RulesWindow.h"
#include "ui/league/SeasonInstallWindow.h"
#include "ui/narration/PhraseEditorWindow.h"
#include "ui/net/ChooseTeamDialog.h"
#include "ui/reports/CustomLeaderBoardsWindow.h"
#include "ui/reports/DatabaseWindow.h"
#include "ui/reports/EncyclopediaAddWindow.h"
#include "ui/reports/EncyclopediaWindow.h"
#include "ui/reports/LeagueReportsWindow.h"
#include "ui/reports/PlayerGameLogsWindow.h"
#include "ui/reports/PlayerSearchWindow.h"
#include "ui/reports/TeamGameLogsWindow.h"
#include "ui/reports/TeamReportsWindow.h"
#include "ui/reports/WebSiteWindow.h"
#include "ui/season/ComputerScheduleDialog.h"
#include "ui/season/ExportGamesWindow.h"
#include "ui/season/GameDoneDialog.h"
#include "ui/season/ImportGamesWindow.h"
#include "ui/season/PlayoffWindow.h"
#include "ui/season/ScheduleWindow.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "ui/teams/DailyLineupsWindow.h"
#include "ui/teams/GamePlanWindow.h"
#include "ui/teams/ImportPlayerDialog.h"
#include "ui/teams/PlayerCardWindow.h"
#include "ui/teams/PlayerEditorWindow.h"
#include "ui/teams/PlayerPhotosWindow.h"
#include "ui/teams/RosterEditDialogs.h"
#include "ui/teams/RosterWindow.h"
#include "ui/teams/TeamEditorWindow.h"
#include "ui/teams/UsageWindow.h"

namespace zo::test {
namespace {

const QColor kTexture(23, 187, 171);

// A desktop that answers every question No and records nothing: windows that ask as they open
// open all the same.
class QuietDesktop : public ScriptedDesktop {
 public:
  bool Ask(QWidget* parent, const QString& text, const QString& title, Icon icon) override {
    return !answers.empty() && ScriptedDesktop::Ask(parent, text, title, icon);
  }
};

class NoReports : public ReportPresenter {
 public:
  void ShowReportWindow() override {}
  void OpenDocument(const std::string&) override {}
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
};

// A league with both sides of a game loaded, and what the windows are built with.
struct Windows {
  HeadlessGames games{TestLeagueOptions{}};
  Session& s = games.session();
  QuietDesktop desktop;
  NoReports reports;
  DatabaseListState list;
  int Team(int side) const { return s.SideTeams[static_cast<std::size_t>(side)]; }
  std::vector<int> Listed() const {
    std::vector<int> listed;
    for (int slot = 1; slot <= 12; ++slot) listed.push_back(slot);
    return listed;
  }
};

using Build = std::function<QWidget*(Windows&)>;

struct Textured {
  const char* window;  // the window's object name
  Build build;
  // The part that carries the texture when it is not the whole window.
  const char* surface = nullptr;
};

template <class W, class... Args>
Build Make(Args... args) {
  return [=](Windows& w) -> QWidget* { return new W(w.s, w.desktop, args...); };
}

const std::vector<Textured>& TexturedWindows() {
  static const std::vector<Textured> table = {
      {"ZoUpcomingGamePreview", [](Windows&) -> QWidget* { return new ui::UpcomingGamePreview(GamePreview{}); }},
      {"ZOquickOnePlayerSub", Make<ui::OnePlayerSubDialog>()},
      {"ZOQUICKSTRATEGY", [](Windows& w) -> QWidget* { return new ui::QuickStrategyDialog(w.s); }},
      {"ZOGAMERATINGS", [](Windows& w) -> QWidget* { return new ui::TeamRatingsWindow(w.s); }},
      {"ZOGAMEDONE", [](Windows& w) -> QWidget* { return new ui::GameDoneDialog(w.s, w.desktop, &w.reports); }},
      {"ZOSCHEDULE", [](Windows& w) -> QWidget* { return new ui::ScheduleWindow(w.s, w.desktop, w.reports); }},
      {"ZOCOMPUTERSCHEDULE", Make<ui::ComputerScheduleDialog>()},
      {"ZOAUTOPLAY", [](Windows& w) -> QWidget* { return new ui::ScheduledGamesWindow(w.s, w.desktop, &w.reports); }},
      {"ZOROSTER", [](Windows& w) -> QWidget* { return new ui::RosterWindow(w.s, w.desktop, {1, w.Team(1), false}); }},
      {"ZOPOSITIONS", [](Windows& w) -> QWidget* { return new ui::PositionsDialog(w.s, w.desktop, 1, w.Listed()); }},
      {"ZOPLAYERCARD", Make<ui::PlayerCardWindow>()},
      {"ZORULESFORM", Make<ui::RulesWindow>()},
      {"ZOMODEL", Make<ui::ModelLeagueDialog>()},
      {"ZOAVAIL",
       [](Windows& w) -> QWidget* { return new ui::UsageWindow(w.s, w.desktop, 1, w.Team(1), w.Listed(), 1); }},
      {"ZoDailyLineups", [](Windows& w) -> QWidget* { return new ui::DailyLineupsWindow(w.s, w.desktop, 1, w.Team(1)); }},
      {"ZoImportPlayer", [](Windows& w) -> QWidget* { return new ui::ImportPlayerDialog(w.s, w.desktop, 1, w.Team(1)); }},
      {"ZOMODIFYTEAM",
       [](Windows& w) -> QWidget* { return new ui::TeamEditorWindow(w.s, w.desktop, TeamEditScope::Team, w.Team(1), 1); }},
      {"ZOGAMEPLAN", Make<ui::GamePlanWindow>()},
      {"ZOPHOTOS", [](Windows& w) -> QWidget* { return new ui::PlayerPhotosWindow(w.s, w.desktop, 1, w.Team(1)); }},
      {"ZoGameTeams2008", Make<ui::GameTeamsWindow>()},
      {"ZOGAMEsetup", Make<ui::GamePreferencesDialog>()},
      {"ZoPlayoffs2011", [](Windows& w) -> QWidget* { return new ui::PlayoffWindow(w.s, w.desktop, w.reports); }},
      {"ZOLEAGUEREPORTS", [](Windows& w) -> QWidget* { return new ui::LeagueReportsWindow(w.s, w.desktop, {}); }},
      {"ZOTEAMREPORTS", [](Windows& w) -> QWidget* { return new ui::TeamReportsWindow(w.s, w.desktop, {}); }},
      {"ZOPLAYERGAMELOGS",
       [](Windows& w) -> QWidget* { return new ui::PlayerGameLogsWindow(w.s, w.desktop, w.reports); }},
      {"ZoTeamGameLogs", [](Windows& w) -> QWidget* { return new ui::TeamGameLogsWindow(w.s, w.desktop, w.reports); }},
      {"ZOVIEWDATAPLAYER",
       [](Windows& w) -> QWidget* { return new ui::DatabaseWindow(w.s, w.desktop, w.list, ui::DatabaseWindowHooks{}); }},
      {"ZODRAFTFORM", Make<ui::DraftWindow>()},
      {"ZODRAFTORDER", Make<ui::DraftOrderWindow>()},
      {"ZODRAFTGENERALMANAGERS", Make<ui::GeneralManagersWindow>()},
      {"ZOLEAGUETOOLS", Make<ui::LeagueToolsWindow>()},
      {"ZoLegacyLeague", Make<ui::LegacyRollWindow>()},
      {"ZoGeneralManagerDashboard",
       [](Windows& w) -> QWidget* { return new ui::DashboardWindow(w.s, w.desktop, ui::DashboardHooks{}); }},
      {"ZOEXPORTGAMES", Make<ui::ExportGamesWindow>()},
      {"ZOIMPORTGAMES", Make<ui::ImportGamesWindow>()},
      {"ZOINSTALLFORM", Make<ui::SeasonInstallWindow>()},
      {"ZORESUMECHOICES",
       [](Windows& w) -> QWidget* { return new ui::ResumeChoicesWindow(w.s.league.LeagueFolder, w.desktop); }},
      {"ZOCOPYDATABASE", Make<ui::CopyDatabaseWindow>()},
      {"ZOADDRESSBOOK", Make<ui::AddressBookWindow>()},
      {"ZoImportTeamColorsNicknamesLogos", Make<ui::ImportTeamIdentityWindow>()},
      {"ZOCREATEWEBSITE", Make<ui::WebSiteWindow>()},
      {"ZoAbout", [](Windows&) -> QWidget* { return new ui::AboutBox(2024, QString()); }},
      {"ZOINTCHOOSETEAM", [](Windows& w) -> QWidget* { return new ui::ChooseTeamDialog(w.s); }},
      {"ZoModifyPlayer", Make<ui::PlayerEditorWindow>()},
      {"ZODEFENSE", Make<ui::TeamStrategyWindow>()},
      {"ZoPlayAnalysis", [](Windows& w) -> QWidget* { return new ui::PlayAnalysisWindow(w.s); }},
      {"ZOFILM", [](Windows&) -> QWidget* { return new ui::FilmViewerDialog; }},
      {"ZOGameFilmsList", Make<ui::GameFilmsListDialog>()},
      {"ZODESCRIPS", Make<ui::PhraseEditorWindow>()},
      {"DEVUDUVAZUVADU", Make<ui::EncyclopediaWindow>()},
      {"ZOENCADD",
       [](Windows& w) -> QWidget* {
         static const EncyclopediaMarks none;
         ui::EncyclopediaAddHooks hooks;
         hooks.rebuildSeasons = [] () -> const EncyclopediaMarks& { return none; };
         hooks.marks = [] () -> const EncyclopediaMarks& { return none; };
         return new ui::EncyclopediaAddWindow(w.s, w.desktop, hooks);
       }},
      {"ZOLEADERBOARD",
       [](Windows& w) -> QWidget* {
         return new ui::CustomLeaderBoardsWindow(w.s, w.desktop, BoardPlayers(w.s.league.PlayerDatabase));
       }},
      {"ZOPLAYERSEARCH", [](Windows& w) -> QWidget* { return new ui::PlayerSearchWindow(w.s, w.desktop, {}); }},
      // Last: it starts a game in the session.
      {"ZoGameScreen",
       [](Windows& w) -> QWidget* {
         Session& s = w.games.Prepare(3, "H", "H");
         QuietGameSettings(s.settings.SettingsRecord);
         ui::GameScreen* screen = ui::GameScreen::Open(s, w.desktop);
         EXPECT_TRUE(WaitUntilReady(*screen));
         screen->pacer().SetTimeScale(0);
         return screen;
       },
       "PlayByPlayPanel"},
  };
  return table;
}

void WriteTexture() {
  std::filesystem::create_directories(ProgramFolder());
  QImage picture(32, 32, QImage::Format_RGB32);
  picture.fill(kTexture);
  ASSERT_TRUE(picture.save(QString::fromStdString((ProgramFolder() / "BasketballTexture.jpg").string()), "JPG"));
}

// The pixels of `w` as shown that are of the texture's colour.
int TexturePixels(QWidget* w) {
  const QImage shown = w->grab().toImage();
  int n = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      if (std::abs(c.red() - kTexture.red()) + std::abs(c.green() - kTexture.green()) +
              std::abs(c.blue() - kTexture.blue()) <
          24)
        ++n;
    }
  return n;
}

TEST(WindowTexture, EveryWindowThatTakesTheProgramFoldersTextureShowsIt) {
  WriteTexture();
  Windows w;
  for (const Textured& t : TexturedWindows()) {
    SCOPED_TRACE(t.window);
    QPointer<QWidget> window = t.build(w);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->objectName().toStdString(), t.window);
    window->show();
    QApplication::processEvents();
    QWidget* surface = t.surface ? window->findChild<QWidget*>(QString::fromLatin1(t.surface)) : window.data();
    ASSERT_NE(surface, nullptr);
    EXPECT_GT(TexturePixels(surface), 100) << "the texture is not behind " << t.window;
    if (window) {
      w.desktop.Answer(true);
      window->close();
      delete window;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace zo::test
