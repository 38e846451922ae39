/*
 * Names the zipped season archives, decodes their team and player records in memory, and packs
 * records back into an archive with the same two entries. SeasonArchiveList builds the paths;
 * ReadSeasonArchive takes one path and returns either both record sets with ok set, or a problem
 * text and no records. RescaleOldRatings and FillPositionalDefense change one player record in
 * place and touch no file. WriteSeasonArchive expects team 1 at index 0, while the reader returns
 * it at index 1, so its vector cannot be passed on unshifted.
 */
#include "devtools/SeasonArchives.h"

#include <cmath>
#include <optional>

#include "data/RecordFile.h"
#include "data/ZipArchive.h"

namespace zo {

namespace fs = std::filesystem;

std::string SeasonArchive::Label() const { return "\\ZO" + std::to_string(season) + suffix; }

std::string SeasonArchiveName(int season, const std::string& suffix) {
  return "ZO" + std::to_string(season) + suffix + ".zip";
}

std::vector<SeasonArchive> SeasonArchiveList(const fs::path& folder, int lastSeason) {
  std::vector<SeasonArchive> out;
  for (int season = kFirstArchiveSeason; season <= lastSeason; ++season) {
    SeasonArchive a;
    a.season = season;
    a.suffix = season == kShortSeasonYear ? "-82-Games" : "";
    a.path = folder / SeasonArchiveName(season, a.suffix);
    out.push_back(a);
    // The same object is changed and pushed again, so the second archive keeps the season number:
    // 1970 gives ZO1970.zip, then ZO1970A.zip.
    if (season >= kSecondArchiveFirst && season <= kSecondArchiveLast) {
      a.second = true;
      a.suffix = "A";
      a.path = folder / SeasonArchiveName(season, a.suffix);
      out.push_back(a);
    }
  }
  return out;
}

namespace {

template <class R>
std::vector<R> Decode(const std::string& bytes, std::size_t count, std::size_t length) {
  std::vector<R> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = i * length;
    // A record only partly covered by the bytes decodes from what is left; one wholly past the end
    // gets length 0, as happens when the team file holds fewer than 720 records.
    const std::size_t avail = at < bytes.size() ? std::min(length, bytes.size() - at) : 0;
    DecodeRecord(out[i], reinterpret_cast<const std::uint8_t*>(bytes.data()) + at, avail);
  }
  return out;
}

}  // namespace

SeasonFiles ReadSeasonArchive(const fs::path& path) {
  SeasonFiles f;
  const std::string name = path.filename().string();
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    f.problem = name + " is missing: the season is passed over.";
    return f;
  }
  ZipReader zip(path);
  if (!zip.IsOpen()) {
    f.problem = name + " cannot be read (" + zip.Error() + "): the season is passed over.";
    return f;
  }
  std::optional<std::string> players, teams;
  std::string why;
  if (const ZipReader::Entry* e = zip.Find("ZOPLAYER")) players = zip.Read(*e, &why);
  if (const ZipReader::Entry* e = zip.Find("ZOTEAMS")) teams = zip.Read(*e, &why);
  if (!players || !teams) {
    f.problem = name + " holds no readable " + (players ? "ZOTEAMS" : "ZOPLAYER") +
                (why.empty() ? "" : " (" + why + ")") + ": the season is passed over.";
    return f;
  }
  // With 1500-byte records, 3200 bytes give 2.13 + 0.9, so 3 records, the last from 200 bytes;
  // 3100 bytes give 2.97, so 2, and the trailing 100 bytes are ignored.
  const std::size_t count =
      static_cast<std::size_t>(std::floor(static_cast<double>(players->size()) / PlayerRecord::kFileLength + 0.9));
  f.players = Decode<PlayerRecord>(*players, count, PlayerRecord::kFileLength);
  std::vector<TeamRecord> t = Decode<TeamRecord>(*teams, kArchiveTeams, TeamRecord::kFileLength);
  f.teams.resize(kArchiveTeams + 1);
  for (int i = 0; i < kArchiveTeams; ++i) f.teams[static_cast<std::size_t>(i + 1)] = t[static_cast<std::size_t>(i)];
  f.ok = true;
  return f;
}

bool RescaleOldRatings(PlayerRecord& p) {
  if (p.InsideRating <= 25 && p.OutsideRating <= 25 && p.DefensiveReboundRating <= 25) return false;
  // The sum is made in int, so a byte near 255 does not wrap before the division: 74 gives 79 / 10
  // = 7, and 75 gives 8.
  for (std::uint8_t* r : {&p.DefensiveReboundRating, &p.OffensiveReboundRating, &p.DefenseOutsideRating,
                          &p.DefenseInsideRating, &p.ForceTurnoverRating, &p.InsideRating, &p.OutsideRating,
                          &p.DriveRating, &p.FastbreakRating, &p.PassingRating, &p.ThreeRating})
    *r = static_cast<std::uint8_t>((*r + 5) / 10);
  return true;
}

void FillPositionalDefense(PlayerRecord& p) {
  const bool bothZero = p.DefenseOutsideRating == 0 && p.DefenseInsideRating == 0;
  const bool baseSet = p.OutsideDefenseBase != 0 || p.InsideDefenseBase != 0;
  // Without the finished marker the bases replace even nonzero ratings; with it, only a pair of
  // zeros is refilled.
  if ((bothZero && baseSet) || p.DefenseRatingsMarker != PlayerRecord::kDefenseRatingsDone) {
    p.DefenseOutsideRating = p.OutsideDefenseBase;
    p.DefenseInsideRating = p.InsideDefenseBase;
  }
}

void WriteSeasonArchive(const fs::path& path, const std::vector<TeamRecord>& teams,
                        const std::vector<PlayerRecord>& players) {
  const std::vector<std::uint8_t> t = EncodeRecords(teams, TeamRecord::kFileLength);
  const std::vector<std::uint8_t> p = EncodeRecords(players, PlayerRecord::kFileLength);
  ZipWriter zip(path);
  zip.AddBytes("ZOTEAMS", std::string_view(reinterpret_cast<const char*>(t.data()), t.size()));
  zip.AddBytes("ZOPLAYER", std::string_view(reinterpret_cast<const char*>(p.data()), p.size()));
  zip.Write();
}

}  // namespace zo
