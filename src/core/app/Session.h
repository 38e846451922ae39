#pragma once
// One running program's state: the settings, the active league, the game in progress and
// the random stream. Passed by reference; two sessions can live in one process.
#include <memory>

#include "app/AppState.h"
#include "data/League.h"
#include "data/Random.h"
#include "data/Settings.h"

namespace zo {

struct Session {
  Settings settings;
  League league;
  // The main window's run-time flags.
  AppState app;
  // The one random stream; tests replace it with a scripted source.
  std::unique_ptr<RandomSource> random = std::make_unique<SeededRandom>(1);

  RandomSource& rng() { return *random; }
};

}  // namespace zo
