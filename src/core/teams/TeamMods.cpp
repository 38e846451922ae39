#include "teams/TeamMods.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "data/GamePlanRecord.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"

namespace zo {

namespace {

std::string Fixed(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, std::min(text.size(), width)));
  out.resize(width, ' ');
  return out;
}

std::string Cut(std::string_view text, std::size_t width) { return std::string(text.substr(0, std::min(text.size(), width))); }

std::string Digits(int year) { return std::to_string(std::clamp(year, 0, 9999)); }

}  // namespace

std::string ModFileName(const TeamRecord& team, int firstYear, int lastYear, std::string_view description) {
  const std::string first = "0000" + Digits(firstYear);
  const std::string last = Digits(lastYear) + "9999";
  const std::string raw = Fixed(team.City, 20) + " " + Fixed(team.Abbreviation, 3) + " " +
                          first.substr(first.size() - 4) + "-" + last.substr(0, 4) + " " + Trim(description) +
                          std::string(kModExtension);
  std::string name;
  for (char c : raw) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 32 || u == 127) continue;
    name += c;
  }
  return Trim(name);
}

ModRecord ModFromTeam(const TeamRecord& team, const GamePlanRecord& plan, const ModYears& years) {
  ModRecord m;
  m.City = Cut(team.City, 15);
  m.Nickname = Cut(team.Nickname, 15);
  m.Abbreviation = Cut(team.Abbreviation, 3);
  m.FirstYear = static_cast<std::int16_t>(std::clamp(years.first, 0, 9999));
  m.LastYear = static_cast<std::int16_t>(std::clamp(years.last, 0, 9999));
  for (std::size_t k = 0; k < 3; ++k) m.AlternateAbbreviations[k] = Cut(plan.AlternateAbbreviations[k], 3);
  m.Colors = {team.BackColor, team.ForeColor, team.AwayBackColor, team.AwayForeColor, team.AccentColor};
  m.FontName = Cut(plan.FontName, 30);
  m.LogoFile = Cut(team.LogoFile, 40);
  for (std::size_t k = 0; k < 2; ++k) m.UniformFiles[k] = Cut(plan.UniformFiles[k], 30);
  m.CoachPhotoFile = Cut(plan.CoachPhotoFile, 30);
  m.FightSongFile = Cut(plan.FightSongFile, 40);
  m.HalfCourtFile = Cut(team.HalfCourtFile, 40);
  m.FullCourtFile = Cut(team.FullCourtFile, 40);
  return m;
}

void WriteModFile(const fs::path& path, const ModRecord& mod) {
  const std::vector<std::uint8_t> bytes = EncodeRecord(mod);
  SaveWholeFile(path, bytes);
}

ModFileRead ReadModFile(const fs::path& path) {
  ModFileRead out;
  const std::string name = path.filename().string();
  std::string bytes;
  try {
    bytes = ReadWholeFile(path, kModRecordBytes);
  } catch (const std::exception& e) {
    out.problem = e.what();
    return out;
  }
  if (bytes.size() < kModRecordBytes) {
    out.problem = name + " is not a ZOM MOD file!";
    return out;
  }
  ModRecord m;
  DecodeRecord(m, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  out.mod = std::move(m);
  return out;
}

}  // namespace zo
