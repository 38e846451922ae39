/*
 * Runs the settings step, then the era step, which takes EditionYear from the session; a FileError
 * in either becomes one entry in the shared problem list.
 */
#include "app/Startup.h"

#include "data/EraTable.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "session/SessionSetup.h"

namespace zo {

std::vector<std::string> InitializeDataAndSettings(Session& session) {
  std::vector<std::string> problems;
  try {
    // The assignment replaces the whole list, so it has to come before any push_back.
    problems = LoadSetup(session);
  } catch (const FileError& e) {
    problems.push_back(std::string("The settings could not be loaded: ") + e.what());
  }
  try {
    std::string problem =
        LoadEraData(session.league.ProEraTable, session.league.CollegeEraTable, session.settings.EditionYear);
    if (!problem.empty()) problems.push_back(problem);
  } catch (const FileError& e) {
    problems.push_back(std::string("The era table could not be loaded: ") + e.what());
  }
  return problems;
}

}  // namespace zo
