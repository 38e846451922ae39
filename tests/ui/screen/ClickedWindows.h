#pragma once
// The dialogs other windows open on a click, each built as its opener builds it: a roster's
// edit dialogs and trades, the schedule's game editors, the encyclopedia's editors, the team
// tools' dialogs; and those the game screen opens over a game under way. With the windows of
// tests/ui/app/EveryWindow.h and the main window's, every window of the program.
#include <QPixmap>
#include <vector>

#include "../app/EveryWindow.h"
#include "data/LongLastName.h"
#include "data/Schedule.h"
#include "season/ScheduleWindowModel.h"
#include "teams/GamePlanModel.h"
#include "ui/game/EditGameStatsDialog.h"
#include "ui/game/ManualEntryResetDialog.h"
#include "ui/reports/EncyclopediaEditors.h"
#include "ui/reports/ReportLayoutWindow.h"
#include "ui/season/ChangeGameTypeDialog.h"
#include "ui/season/EditGameDialog.h"
#include "ui/season/NewScheduleDialog.h"
#include "ui/teams/ChangeOriginalTeamDialog.h"
#include "ui/teams/EditInjuryStatusDialog.h"
#include "ui/teams/GamePlanTeamChooser.h"
#include "ui/teams/MovePlayersDialog.h"
#include "ui/teams/PlayerPhotoAssignment.h"
#include "ui/teams/TradeDialog.h"

namespace zo::test {

// Not opened here: the head-to-head chat (ZoInternetChat) talks to the other coach's copy, which
// a window of one program has none of; tests/ui/net/ChatWindowTest.cpp lays it out between two.
inline const std::vector<WindowFactory>& ClickedWindows() {
  static const std::vector<WindowFactory> table = {
      {"ZOEDITROSTER",
       [](Windows& w) -> QWidget* { return new ui::PlayerBiographyDialog(w.s, w.desktop, 1, w.Listed()); }},
      {"ZOEDITSTATS", [](Windows& w) -> QWidget* { return new ui::PlayerStatsDialog(w.s, w.desktop, 1, w.Listed()); }},
      {"ZOTRADEPLAYER", [](Windows& w) -> QWidget* { return new ui::TradeDialog(w.s, w.desktop, {1, w.Team(1), 1}); }},
      {"ZoMoveMultiplePlayers",
       [](Windows& w) -> QWidget* { return new ui::MovePlayersDialog(w.s, w.desktop, 1, w.Team(1), {1, 2}, nullptr); }},
      {"ZoPlayerPhotoAssignment",
       [](Windows& w) -> QWidget* { return new ui::PlayerPhotoAssignment(w.s, w.desktop, w.s.Rosters[1][1], QPixmap()); }},
      {"ZoChangeOriginalTeamForm", [](Windows& w) -> QWidget* { return new ui::ChangeOriginalTeamDialog(w.s.Rosters[1][1]); }},
      {"ZoEditInjuryStatus", [](Windows& w) -> QWidget* { return new ui::EditInjuryStatusDialog(w.s.Rosters[1][1]); }},
      {"ZoGamePlanTeamChoose",
       [](Windows& w) -> QWidget* {
         static std::unique_ptr<GamePlanModel> model;
         model = std::make_unique<GamePlanModel>(w.s);
         return new ui::GamePlanTeamChooser(*model, w.desktop);
       }},
      // The schedule window's, over the schedule it has loaded.
      {"ZoScheduleEditGame",
       [](Windows& w) -> QWidget* {
         LoadSchedule(w.s.league, w.s.rng());
         return new ui::EditGameDialog(w.s, w.desktop, 1);
       }},
      {"ZoScheduleEditGameType",
       [](Windows& w) -> QWidget* {
         LoadSchedule(w.s.league, w.s.rng());
         return new ui::ChangeGameTypeDialog(w.s.league, w.desktop, ScheduleDay{11, 1});
       }},
      {"ZONEWSCHEDULE", [](Windows& w) -> QWidget* { return new ui::NewScheduleDialog(w.s, w.desktop, ScheduleNameMode::New); }},
      {"ZoImportTeams2021", [](Windows& w) -> QWidget* { return new ui::ImportTeamsDialog(w.s, w.desktop, 0); }},
      {"ZoMoveTeams2021", [](Windows& w) -> QWidget* { return new ui::MoveTeamsDialog(w.s, w.desktop, 0); }},
      {"ZOVIEWDATAPREFERENCES", MakeWindow<ui::ReportLayoutWindow>()},
      {"ZoEncEditNames", MakeWindow<ui::EncyclopediaNamesEditor>()},
      {"ZoEditEncyclopediaTeamAbbreviations", MakeWindow<ui::EncyclopediaAbbreviationEditor>()},
      {"ZOEditEncyclopediaPlayerNames",
       [](Windows& w) -> QWidget* {
         static const NameCompletionTable none;
         return new ui::EncyclopediaPlayerNamesEditor(w.s, w.desktop, none);
       }},
  };
  return table;
}

// The dialogs the game screen opens over a game under way, `screen` their parent.
inline std::vector<WindowFactory> GameScreenDialogs(QWidget* screen) {
  return {
      {"ZOQUICKSUB", [screen](Windows& w) -> QWidget* { return new ui::QuickSubDialog(w.s, w.desktop, screen); }},
      {"ZOManualEntryEditGameStats",
       [screen](Windows& w) -> QWidget* { return new ui::EditGameStatsDialog(w.s, w.desktop, 1, screen); }},
      {"ZoManualEntryResetForm", [screen](Windows& w) -> QWidget* { return new ui::ManualEntryResetDialog(w.s, screen); }},
  };
}

}  // namespace zo::test
