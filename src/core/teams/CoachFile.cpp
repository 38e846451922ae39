#include "teams/CoachFile.h"

#include <cstdio>

#include "data/AddressBook.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/RosterBlock.h"
#include "season/GameMail.h"

namespace zo {

namespace {

constexpr int kSlots = GamePlanRecord::kRosterSlots;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

bool IsFlag(int v) { return v == 0 || v == 1; }

// A free entry (0) or season month 1..12 with a day 1..31.
bool IsInactiveDate(int v) {
  if (v == 0) return true;
  const int month = v / 100, day = v % 100;
  return v > 0 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Copies one per-slot byte back when it passes `valid`.
template <class Valid>
void GiveBack(std::uint8_t from, std::uint8_t& to, Valid valid) {
  if (valid(from)) to = from;
}

}  // namespace

void BuildExportCoach(GamePlanRecord& plan, const RosterBlock& block, int team) {
  plan.ExportTeamNumber = static_cast<std::int16_t>(team);
  for (auto& depth : plan.DepthChartSlots) depth.fill(0);
  for (auto& position : plan.RotationSlots)
    for (auto& minute : position) minute.fill(0);
  for (int s = 1; s <= kSlots; ++s) {
    const PlayerRecord& p = block[s];
    if (p.TeamNumber != team) continue;
    const std::size_t i = At(s - 1);
    const auto slot = static_cast<std::uint8_t>(s);
    for (int k = 0; k < 5; ++k) plan.ExportPlayablePositions[At(k)][i] = p.PlayablePositions[At(k)];
    plan.ExportOnlyPlayInBlowouts[i] = p.OnlyPlayInBlowouts;
    plan.ExportDontPlayInBlowouts[i] = p.DontPlayInBlowouts;
    plan.ExportPreferredMinutes[i] = p.PreferredMinutes;
    plan.ExportDontPlayInBlowoutsCopy[i] = p.DontPlayInBlowouts;
    plan.ExportDontPlayAtCrunchTime[i] = p.DontPlayAtCrunchTime;
    plan.ExportDontPlayWhenTired[i] = p.DontPlayWhenTired;
    for (int k = 0; k < 5; ++k) plan.ExportOffensePreferences[At(k)][i] = p.OffensePreferences[At(k)];
    for (int k = 0; k < 10; ++k) plan.ExportSpecialLineups[At(k)][i] = p.SpecialLineups[At(k)];
    for (int q = 1; q <= 5; ++q)
      for (int g = 1; g <= 20; ++g) {
        const int pos = p.RotationGrid[At(g - 1)][At(q - 1)];
        if (pos >= 1 && pos <= 5) plan.RotationSlots[At(pos - 1)][At(g - 1)][At(q - 1)] = slot;
      }
    for (int pos = 1; pos <= 5; ++pos) {
      const int d = p.DepthChart[At(pos - 1)];
      if (d >= 1 && d <= 6) plan.DepthChartSlots[At(d - 1)][At(pos - 1)] = slot;
    }
  }
  for (int s = 1; s <= kSlots; ++s) {
    plan.ExportInactiveStatus[At(s - 1)] = block[s].InactiveStatus;
    for (int j = 0; j < 100; ++j) plan.DailyInactiveDates[At(j)][At(s - 1)] = block.DailyRecords[At(s)].InactiveDates[At(j)];
  }
}

void ApplyImportedCoach(const GamePlanRecord& plan, RosterBlock& block, int team) {
  const auto ours = [&](int s) { return s >= 1 && s <= kSlots && block[s].TeamNumber == team; };
  // The rotation plan and the depth chart come whole from the file: the team's own are cleared
  // first, so that a player the file does not place is not left where he was.
  for (int s = 1; s <= kSlots; ++s) {
    if (!ours(s)) continue;
    for (auto& minute : block[s].RotationGrid) minute.fill(0);
    block[s].DepthChart.fill(0);
  }
  for (int pos = 1; pos <= 5; ++pos)
    for (int g = 1; g <= 20; ++g)
      for (int q = 1; q <= 5; ++q) {
        const int s = plan.RotationSlots[At(pos - 1)][At(g - 1)][At(q - 1)];
        if (ours(s)) block[s].RotationGrid[At(g - 1)][At(q - 1)] = static_cast<std::uint8_t>(pos);
      }
  for (int d = 1; d <= 6; ++d)
    for (int pos = 1; pos <= 5; ++pos) {
      const int s = plan.DepthChartSlots[At(d - 1)][At(pos - 1)];
      if (ours(s)) block[s].DepthChart[At(pos - 1)] = static_cast<std::uint8_t>(d);
    }
  const auto flag = [](int v) { return IsFlag(v); };
  for (int s = 1; s <= kSlots; ++s) {
    if (!ours(s)) continue;
    PlayerRecord& p = block[s];
    const std::size_t i = At(s - 1);
    for (int k = 0; k < 5; ++k) GiveBack(plan.ExportPlayablePositions[At(k)][i], p.PlayablePositions[At(k)], flag);
    GiveBack(plan.ExportOnlyPlayInBlowouts[i], p.OnlyPlayInBlowouts, flag);
    // The flag is stored twice; the second block is given back last and wins.
    GiveBack(plan.ExportDontPlayInBlowouts[i], p.DontPlayInBlowouts, flag);
    GiveBack(plan.ExportDontPlayInBlowoutsCopy[i], p.DontPlayInBlowouts, flag);
    GiveBack(plan.ExportPreferredMinutes[i], p.PreferredMinutes, [](int v) { return v <= 99; });
    GiveBack(plan.ExportDontPlayAtCrunchTime[i], p.DontPlayAtCrunchTime, flag);
    GiveBack(plan.ExportDontPlayWhenTired[i], p.DontPlayWhenTired, flag);
    for (int k = 0; k < 5; ++k)
      GiveBack(plan.ExportOffensePreferences[At(k)][i], p.OffensePreferences[At(k)], [](int v) { return v <= 4; });
    for (int k = 0; k < 10; ++k)
      GiveBack(plan.ExportSpecialLineups[At(k)][i], p.SpecialLineups[At(k)], [](int v) { return v <= 5; });
    GiveBack(plan.ExportInactiveStatus[i], p.InactiveStatus, [](int v) { return v == 0 || v == 99; });
    for (int j = 0; j < 100; ++j) {
      const int date = plan.DailyInactiveDates[At(j)][i];
      if (IsInactiveDate(date)) block.DailyRecords[At(s)].InactiveDates[At(j)] = static_cast<std::int16_t>(date);
    }
  }
}

std::string CoachFileName(std::string_view leagueFolderName, std::string_view city, const CoachFileDate& date) {
  char day[16];
  std::snprintf(day, sizeof day, "%02d-%02d-%04d", date.month, date.day, date.year);
  const std::string raw = std::string(leagueFolderName) + " " + UCase(RTrim(city)) + " Coach " + day;
  // Both names are the user's to edit: keep only what a plain file name may hold.
  std::string name;
  for (char c : raw) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 32 || u == 127) continue;
    name += c;
  }
  for (std::size_t at = name.find(".."); at != std::string::npos; at = name.find("..")) name.erase(at, 2);
  name = Trim(name);
  return name + std::string(kCoachFileExtension);
}

void WriteCoachFile(const fs::path& path, const GamePlanRecord& plan) {
  SaveRecords(path, GamePlanRecord::kFileLength, std::vector<GamePlanRecord>{plan});
}

bool ReadCoachFile(const fs::path& path, GamePlanRecord& plan) {
  const std::string bytes = ReadWholeFile(path, GamePlanRecord::kFileLength + 1);
  if (bytes.size() != GamePlanRecord::kFileLength && bytes.size() != kCoachRecordBytes) return false;
  GamePlanRecord read;
  DecodeRecord(read, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  plan = std::move(read);
  return true;
}

std::vector<std::string> CoachMailRecipients(const AddressBookRecord& book) {
  std::vector<std::string> out;
  for (int k = 1; k <= 50; ++k) {
    if (book.InUse[At(k)] != 1) continue;
    if (Len(Trim(book.Names[At(k)])) <= 2) continue;
    const std::string email = Trim(book.Emails[At(k)]);
    if (Len(email) <= 6) continue;
    out.push_back(email);
  }
  return out;
}

MailMessage CoachMail(std::string_view city, const fs::path& coachFile, const std::vector<std::string>& recipients) {
  MailMessage m;
  m.Subject = Trim(city) + " Coach + Game Plan";
  m.Body = "The coach file " + coachFile.filename().string() + " is attached.";
  m.Recipients = recipients;
  m.Attachment = coachFile.string();
  return m;
}

}  // namespace zo
