#pragma once
// One running program's state: the settings, the active league, the game in progress and
// the random stream. Passed by reference; two sessions can live in one process.
#include <array>
#include <memory>

#include "session/AppState.h"
#include "session/DevTools.h"
#include "data/Colleges.h"
#include "data/HistoricalTables.h"
#include "session/FrontPageState.h"
#include "session/RosterBlocks.h"
#include "data/League.h"
#include "data/Random.h"
#include "data/RosterBlock.h"
#include "data/Settings.h"
#include "session/EngineServices.h"
#include "session/Game.h"
#include "session/GameView.h"
#include "session/Speech.h"
#include "session/BoxFileState.h"
#include "data/FictionNames.h"

namespace zo {

class ReadOverlay;
struct LeaderBoardGrids;

struct Session {
  Settings settings;
  League league;
  // Word lists for generated people, read once early in start-up.
  FictionNameLists fictionNames;
  // The colleges list with its code table and name aliases (LoadCollegeList, at start-up),
  // and the historical player tables (read at the first team load that needs them).
  CollegeList colleges;
  HistoricalTables history;

  // Laid over what a team's load reads of the league files: during a season run, the writes of
  // the day's commit while it is still being made (null otherwise).
  std::shared_ptr<const ReadOverlay> readOverlay;

  // The four roster blocks and the league team loaded into each; blocks 1 and 2 are the
  // visitor and the home team of a game.
  RosterBlocks Rosters;
  std::array<int, 4> SideTeams{};
  // Per roster block: the record number of the player each slot was read with by the last
  // team load (0 for a slot it left empty). Saving the team writes such a player back only
  // while the team still owns his record.
  std::array<std::array<std::int16_t, RosterBlock::kSlots>, 4> LoadedPlayerRecords{};
  // Blocks 1 and 2 as the post-game update found them, put back when its commit fails. Kept
  // between games so each game copies into the strings of the game before rather than building
  // two blocks and freeing them; it holds nothing a later game reads (every update copies both
  // blocks in before its steps run, so there is nothing to go stale). Made by the first update.
  std::unique_ptr<std::array<RosterBlock, 2>> postGameRosters;

  // The main window's run-time flags.
  AppState app;
  // The developer tools' test panel and counts, kept for the run.
  DevToolsState devTools;
  // The front page's state, rebuilt by `SetNews` and read by the painter and other windows.
  FrontPageState frontPage;
  // The leader boards' figures, as last built (`LoadLeaderBoards`); current while
  // `app.LeaderBoardsLoaded` is 1.
  std::shared_ptr<const LeaderBoardGrids> leaderBoards;

  // The one random stream; tests replace it with a scripted source.
  std::unique_ptr<RandomSource> random = std::make_unique<SeededRandom>(1);

  RandomSource& rng() { return *random; }

  // The game being chosen or played (sides 1 and 2 play roster blocks 1 and 2).
  Game game;
  // The one box record in memory (never cleared) and what the box writers reported.
  BoxFileState box;
  // How the engine reaches the screen and waits: a game screen sets its own; without one the
  // session has the headless view and pacer (no screen work, no waits).
  GameView* view = nullptr;
  Pacer* pacer = nullptr;
  GameView& gameView() { return view ? *view : NullGameView::Instance(); }
  Pacer& gamePacer() { return pacer ? *pacer : NoWaitPacer::Instance(); }
  // ---- the narrator ----
  // The voice (non-owning; silent when none is set) and the pronunciation table it speaks by.
  SpeechEngine* speech = nullptr;
  SpeechEngine& narratorVoice() { return speech ? *speech : NullSpeechEngine::Instance(); }
  NarratorTranslationTable narratorTranslations;
  // Routines of later engine parts (empty until built; a call of an empty one is skipped).
  EngineServices services = DefaultEngineServices();
};

}  // namespace zo
