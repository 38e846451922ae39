#pragma once
// The user's preferences and the installation-wide values that go with them
// (the settings record, the edition, the data drive and folders, the recent leagues).
#include <string>

namespace zo {

struct Settings {
  // The program's edition year; it names the settings file.
  int EditionYear = 2025;

  // --- settings record ---

  // --- data folders and recent leagues ---
};

}  // namespace zo
