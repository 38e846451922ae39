#pragma once
// Team identities taken from another league: for every team of the active league whose name
// also stands in the other league's team file, the nickname, abbreviation, five colours and
// logo file name of the last namesake there.
#include <filesystem>
#include <string>

#include "data/LeagueCommit.h"

namespace zo {

struct Session;

struct IdentityImportResult {
  bool saved = false;
  int matched = 0;      // league teams that found a namesake
  std::string message;  // why nothing was saved; empty when saved
};

// "Import from <folder>", the question asked first.
std::string IdentityImportQuestion(const std::string& sourceFolder);

// Reads the source folder's ZOTEAMS (at most 720 records, into a table of its own), matches
// cities trimmed and with case, and saves every team of the active league (each loaded into
// roster block 1) in one league commit. A folder without a readable team file gives
// "No team file in <folder>!" and nothing is saved; a failed commit leaves every team as it was.
IdentityImportResult ImportTeamIdentity(Session& s, const std::filesystem::path& sourceFolder,
                                        const CommitOptions& options = {});

}  // namespace zo
