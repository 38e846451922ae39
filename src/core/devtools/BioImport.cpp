/*
 * Lists the roster text files of a league folder and copies the bios of one file onto the players
 * it names. An import splits the text into rows of a fixed number of fields, edits the player
 * records it has read into memory, and writes them back in one commit only after the last row has
 * passed its checks. A return before that commit drops every edit made so far, including those of
 * earlier rows.
 */
#include "devtools/BioImport.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/FieldStream.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "devtools/ImportLeague.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

// An unreadable folder gives an empty list, as the error code ends the loop instead of throwing.
// The match may be anywhere in the name, so "bos.txt.bak" is listed too.
std::vector<std::string> BioTextFiles(const fs::path& leagueFolder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(leagueFolder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    if (UCase(name).find(".TXT") != std::string::npos) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// Refuses an empty cell, "-5" and "210 lb" alike, which is why the weight check further down tests
// only an upper bound.
bool WholeNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

ImportOutcome ImportPlayerBios(Session& s, const std::string& fileName, BioFormat format, CommitOptions options) {
  const bool pro = format == BioFormat::Pro;
  const int columns = pro ? 9 : 10;
  const fs::path folder(s.league.LeagueFolder);
  const fs::path file = SafePathInFolder(folder, fileName);
  if (file.empty()) return {false, "The file name is not a plain file name."};
  const FieldFile read = ReadFieldFile(file);
  if (!read.ok) return {false, read.message};
  FieldStream in(read.text);
  // The header is skipped by counting fields, so it must hold exactly `columns` of them or the
  // cells of every row after it are shifted.
  for (int i = 0; i < columns; ++i) {
    if (in.AtEnd()) return {false, "The file holds fewer fields than its header line: nothing was imported."};
    in.Next();
  }
  std::vector<std::vector<std::string>> rows;
  while (!in.AtEnd()) {
    // A last row that breaks off early keeps empty cells at its end, so the fixed indexes below
    // stay in range.
    std::vector<std::string> row(static_cast<std::size_t>(columns));
    for (auto& cell : row)
      if (!in.AtEnd()) cell = in.Next().text;
    rows.push_back(std::move(row));
  }

  LeagueFiles l = ReadLeague(s);
  int matches = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto& row = rows[r];
    const std::string& name = pro ? row[1] : row[0];
    auto bad = [&](const std::string& why) {
      return ImportOutcome{false, "Row " + std::to_string(r + 1) + " (" + name + "): " + why + " Nothing was imported."};
    };
    for (std::size_t k = 1; k < l.players.size(); ++k) {
      PlayerRecord& p = l.players[k];
      // An empty name cell matches nobody, since the joined name holds at least the space. The
      // search goes on after a match: two players of one name count twice, and under PRO both take
      // the row.
      if (Trim(p.FirstName) + " " + Trim(p.LastName) != name) continue;
      ++matches;
      if (!pro) continue;
      const std::string& height = row[3];
      const std::string& weight = row[4];
      if (!WholeNumber(weight)) return bad("the weight \"" + weight + "\" is not a whole number.");
      if (height.size() < 3) return bad("the height \"" + height + "\" is too short.");
      // "6-10" gives 6 feet from its first character and 10 inches from the third onward; the
      // character between is not looked at.
      const double feet = LeadingNumber(height.substr(0, 1));
      const double inches = LeadingNumber(height.substr(2));
      const double pounds = LeadingNumber(weight);
      if (inches < 0 || inches > 255) return bad("the height \"" + height + "\" is too large.");
      if (pounds > 32767) return bad("the weight \"" + weight + "\" is too large.");
      p.Uniform = FixedText(row[0], 2);
      static constexpr const char* kPositions[] = {"PG", "SG", "SF", "PF", "C"};
      for (int k2 = 0; k2 < 5; ++k2)
        if (row[2] == kPositions[k2]) p.PrimaryPosition = static_cast<std::uint8_t>(k2 + 1);
      p.HeightFeet = static_cast<std::uint8_t>(feet);
      p.HeightInches = static_cast<std::uint8_t>(inches);
      p.Weight = static_cast<std::int16_t>(pounds);
      p.DebutYear = p.SeasonYear;
      // "R" leaves the debut in the record's own season. Otherwise a 2014 record with "3" debuts
      // in 2011, worked out in a wide type so the range is checked before narrowing to 16 bits.
      if (row[7] != "R") {
        const long long debut = p.SeasonYear - static_cast<long long>(CInt(LeadingNumber(row[7])));
        if (debut < -32768 || debut > 32767) return bad("the experience \"" + row[7] + "\" is too large.");
        p.DebutYear = static_cast<std::int16_t>(debut);
      }
      p.School = FixedText(row[8], 25);
      p.CollegeMarker = kBioCheckDone;
    }
  }
  LeagueCommit commit(l.folder, WithCaches(options, s.league.Commits.get()));
  std::vector<PlayerRecord> records(l.players.begin() + 1, l.players.end());
  const std::vector<std::uint8_t> bytes = EncodeRecords(records, PlayerRecord::kFileLength);
  commit.ReplaceFile(kPlayerFile, std::string(bytes.begin(), bytes.end()));
  commit.Commit();
  LoadPlayerDatabase(s.league);
  return {true, "Done " + std::to_string(matches) + " Matches!"};
}

}  // namespace zo
