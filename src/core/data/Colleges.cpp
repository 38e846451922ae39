#include "data/Colleges.h"

#include <array>

#include "data/Cp1252.h"
#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"

namespace zo {

namespace {

// A table of text pairs, two fields a row; a last, odd field is dropped.
std::vector<std::pair<std::string, std::string>> Pairs(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> out;
  const std::vector<std::string> v = ParseLineValues(text);
  for (std::size_t i = 0; i + 1 < v.size(); i += 2) out.emplace_back(v[i], v[i + 1]);
  return out;
}

// The list holds at most 32,767 colleges of four short values; the other tables are smaller.
constexpr std::uint64_t kCollegeFileMaxBytes = 8u << 20;

std::string ReadProgramFile(const char* name) {
  try {
    return ReadWholeFile(ResolveInFolder(ProgramFolder(), name), kCollegeFileMaxBytes);
  } catch (const FileError&) {
    return {};
  }
}

// The whole number at the start of a year text; text that is not a number gives 0.
int YearOf(std::string_view text) {
  const double v = Val(Left(text, 4));
  if (!(v > -100000 && v < 100000)) return 0;
  return static_cast<int>(CInt(v));
}

}  // namespace

void ParseCollegeList(CollegeList& list, std::string_view listText, std::string_view codeText,
                      std::string_view aliasText) {
  list.Entries.clear();
  list.CollegeCount = 0;
  const std::vector<std::string> fields = ParseLineValues(listText);
  for (std::size_t i = 0; i < fields.size() && list.CollegeCount < kMaxCollegeEntries; i += 4) {
    CollegeEntry e;
    e.Key = fields[i];
    if (i + 1 < fields.size()) e.DebutYear = fields[i + 1];
    if (i + 2 < fields.size()) e.AbaDebutYear = fields[i + 2];
    if (i + 3 < fields.size()) e.Code = fields[i + 3];
    list.Entries.push_back(std::move(e));
    ++list.CollegeCount;
  }
  list.CollegeCodeTable = Pairs(codeText);
  list.NameAliases = Pairs(aliasText);
  list.Loaded = true;
}

void LoadCollegeList(CollegeList& list) {
  std::string listText;
  try {
    const fs::path path = ResolveInFolder(ProgramFolder(), kCollegeListFile);
    TouchFile(path);
    listText = ReadWholeFile(path, kCollegeFileMaxBytes);
  } catch (const FileError&) {
    listText.clear();
  }
  ParseCollegeList(list, listText, ReadProgramFile(kCollegeCodeFile), ReadProgramFile(kNameAliasFile));
}

void EnsureCollegeList(CollegeList& list) {
  if (!list.Loaded) LoadCollegeList(list);
}

std::string NormalizePlayerBio(const CollegeList& list, PlayerRecord& player) {
  const std::string name = UCase(Trim(player.FirstName) + " " + Trim(player.LastName));
  std::string lookup = name;
  for (const auto& [rosterName, listName] : list.NameAliases)
    if (name == rosterName) {
      lookup = listName;
      break;
    }

  std::string college;
  int year = 0;
  const bool aba = Trim(player.PlayerType) == "A";
  for (int i = 0; i < list.CollegeCount && i < static_cast<int>(list.Entries.size()); ++i) {
    const CollegeEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (UCase(e.Key) != lookup) continue;
    year = YearOf(aba ? e.AbaDebutYear : e.DebutYear);
    // Several players share a name: the first whose debut fits his season and age is his.
    if (year >= 1940 && year <= player.SeasonYear && year <= 2100 && year - 16 + player.Age >= player.SeasonYear) {
      college = e.Code;
      player.DebutYear = static_cast<std::int16_t>(year);
      break;
    }
  }
  if (college == "NULL") college.clear();
  if (!college.empty())
    for (const auto& [code, collegeName] : list.CollegeCodeTable)
      if (code == college) {
        college = collegeName;
        break;
      }
  // A young player the list does not know is taken to be in his first season.
  if (year == 0 && player.SeasonYear > 1940 && player.SeasonYear < 2050 && player.Age > 16 && player.Age < 25)
    player.DebutYear = player.SeasonYear;
  if (Len(Trim(college)) >= 3) player.School = FixedText(college, 25);
  return college;
}

UnaccentedName RemoveAccents(std::string_view accentedText) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kFold = {{
      {"á", "a"}, {"é", "e"}, {"ó", "o"}, {"ö", "o"}, {"š", "s"}, {"ú", "u"}, {"ü", "u"}, {"ý", "y"},
      {"Á", "A"}, {"É", "E"}, {"Ó", "O"}, {"Ö", "O"}, {"Š", "S"}, {"Ú", "U"}, {"Ý", "Y"},
  }};
  UnaccentedName out;
  out.UnaccentedText = std::string(accentedText);
  for (const auto& [from, to] : kFold) {
    std::string& s = out.UnaccentedText;
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
      s.replace(at, from.size(), to);
  }
  // The test looks at the name as given: each of its first four characters must be a blank,
  // an apostrophe, a period or a plain letter (one byte per character in Windows-1252).
  const std::string bytes = Utf8ToCp1252(accentedText);
  out.PlainLettersFlag = 1;
  for (std::size_t i = 0; i < 4; ++i) {
    if (i >= bytes.size()) {
      out.PlainLettersFlag = 0;
      break;
    }
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    const bool ok = c == ' ' || c == 39 || c == 46 || (c >= 65 && c <= 90) || (c >= 97 && c <= 122);
    if (!ok) out.PlainLettersFlag = 0;
  }
  return out;
}

}  // namespace zo
