#pragma once
// The user's preferences and the installation-wide values that go with them
// (the settings record, the edition, the data drive and folders, the recent leagues).
#include <array>
#include <string>

#include "data/SettingsRecord.h"

namespace zo {

struct Settings {
  // The program's edition year; it names the settings file.
  int EditionYear = 2025;

  // --- settings record ---
  zo::SettingsRecord SettingsRecord;
  // Width in pixels of the primary screen. The window layer sets it before the settings are
  // loaded, since a few display defaults depend on it; headless runs use a common width.
  int ScreenWidth = 1920;
  // Filled at every settings load, not stored: words for rating values 1..10 (index 0 unused),
  // conference strength by season year 0..2050, crowd ambience sound names 0..13.
  std::array<std::string, 11> RatingWords;
  std::array<double, 2051> ConferenceStrengths{};
  std::array<std::string, 14> CrowdAmbienceSounds;

  // --- data folders and recent leagues ---
  // The data drive as kept in the data-drive file. Paths never use it: the data tree is the
  // data root on this platform, which has no drive letters ("" or a letter and a colon).
  std::string DataDrive;
  // Media folders of the data tree, each ending in '/'. `PhotoFolder` may name a league's
  // own sub-folder of the player photos.
  std::string PhotoFolder;
  std::string TeamLogosFolder;
  std::string ArenasFolder;
  std::string CourtsFolder;
  std::string SoundsFolder;
  std::string UniformsFolder;
  // League folders used most recently, entries 1..30 (index 0 unused); entry 1 is the active one.
  std::array<std::string, 31> RecentLeagues;
};

}  // namespace zo
