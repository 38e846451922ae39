#include "season/SavedGame.h"

#include <algorithm>
#include <array>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "session/Session.h"
#include "data/Cp1252.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "engine/PlayRunner.h"

namespace zo {

namespace {

constexpr const char* kEventEnding = ".Ha2";
constexpr const char* kTallyEnding = ".Ha3";
constexpr const char* kBoxEnding = ".HAL";
constexpr const char* kPreviousPlayLabel = " Previous Play";
constexpr std::size_t kTallyFileMinimum = 500;  // a shorter tally file is not read
constexpr std::size_t kEventValues = 8;  // values on one event line
constexpr int kTallySlots = GameBoxRecord::kSlots;
constexpr int kTallyPeriods = GameBoxRecord::kTallyPeriods;
// What is staged beside a file until the whole save is written.
constexpr const char* kStagedEnding = ".new~";

std::size_t At(int index) { return static_cast<std::size_t>(index); }

const std::array<const char*, 13> kMonthNames = {"",         "September", "October", "November", "December",
                                                 "January",  "February",  "March",   "April",    "May",
                                                 "June",     "July",      "August"};

// A city or a label as a piece of a file name: no separators, no control characters.
std::string NamePiece(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 32 || u == 127) continue;
    out.push_back(c);
  }
  return out;
}

std::string City(const Session& s, int side) { return NamePiece(Trim(SideTeam(s, side).City)); }

// A text value of a line file, in quotes; a quote inside is doubled.
void AppendQuoted(std::string& out, std::string_view utf8) {
  out += '"';
  for (char c : Utf8ToCp1252(utf8)) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// The values of a line file in order: quoted ones keep their inner text (a doubled quote is
// one quote), bare ones end at a comma or a line end and are trimmed.
std::vector<std::string> ReadValues(std::string_view text) {
  std::vector<std::string> values;
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto atLineEnd = [&] { return text[i] == '\r' || text[i] == '\n'; };
  while (i < n) {
    while (i < n && (text[i] == ' ' || text[i] == '\t' || atLineEnd())) ++i;
    if (i >= n) break;
    std::string value;
    if (text[i] == '"') {
      ++i;
      while (i < n) {
        if (text[i] == '"') {
          if (i + 1 < n && text[i + 1] == '"') {
            value += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        if (atLineEnd()) break;
        value += text[i++];
      }
      while (i < n && text[i] != ',' && !atLineEnd()) ++i;
    } else {
      while (i < n && text[i] != ',' && !atLineEnd()) value += text[i++];
      value = Trim(value);
    }
    if (i < n && text[i] == ',') ++i;
    values.push_back(Cp1252ToUtf8(value));
  }
  return values;
}

// A text of the event log as the game keeps it: cut to its field, no blanks after it.
std::string EventText(std::string_view value, std::size_t width) { return RTrim(Left(value, static_cast<long long>(width))); }

std::string LeagueFolder(const Session& s) { return s.league.LeagueFolder; }

// Writes every file beside its old version, then gives each its name; nothing is renamed
// unless every file was written.
// Writes a staged file under its own name. It is a scratch file that only the renames below
// make a save, so it needs no temporary name of its own: the game saves twice a play, and each
// rename over an old file costs the disk far more than the write.
void WriteStagedFile(const std::filesystem::path& stage, std::string_view bytes) {
  if (IsReadOnlyFile(stage)) throw FileError(stage.string() + " is read-only, so it was not replaced.");
  const int fd = ::open(stage.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError("Cannot write " + stage.string() + ": " + std::strerror(errno));
  std::size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (error == 0 && SyncToDisk() && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    std::error_code ignored;
    std::filesystem::remove(stage, ignored);
    throw FileError("Cannot write " + stage.string() + ": " + std::strerror(error));
  }
}

std::string WriteTogether(const std::vector<std::pair<std::filesystem::path, std::string>>& files) {
  std::vector<std::filesystem::path> staged;
  std::error_code ec;
  try {
    for (const auto& [path, bytes] : files) {
      std::filesystem::path stage = path;
      stage += kStagedEnding;
      WriteStagedFile(stage, bytes);
      staged.push_back(stage);
    }
  } catch (const FileError& e) {
    for (const auto& stage : staged) std::filesystem::remove(stage, ec);
    return std::string(e.what()) + "; the last save of this game stays as it was.";
  }
  for (std::size_t k = 0; k < files.size(); ++k) {
    std::filesystem::rename(staged[k], files[k].first, ec);
    if (ec) {
      for (std::size_t j = k; j < staged.size(); ++j) std::filesystem::remove(staged[j], ec);
      return "Cannot replace " + files[k].first.string();
    }
  }
  // The new names reach the disk together (the files' bytes were flushed before the renames).
  if (SyncToDisk() && !files.empty()) {
    try {
      SyncFolder(files.front().first.parent_path());
    } catch (const FileError&) {
      // The save stands for the running program; only a power cut could lose it.
    }
  }
  return {};
}

}  // namespace

std::string PeriodSaveLabel(int gameClock, int period, int periodsPerGame, bool displayTenths) {
  const int minutes = gameClock / 600;
  int seconds = (gameClock - 600 * minutes) / 10;
  const int tenths = gameClock - 600 * minutes - 10 * seconds;
  if (tenths > 0 && seconds == 0 && !displayTenths) seconds = 1;
  const std::string minutesText = minutes >= 1 ? CStr(minutes) : "";
  const std::string secondsText = seconds == 0 ? "00" : seconds <= 9 ? "0" + CStr(seconds) : CStr(seconds);
  const char* letter = periodsPerGame == 2 ? "H" : "Q";
  return std::string(" ") + letter + CStr(period) + " " + minutesText + secondsText;
}

SavedGameName SavedGameBaseName(const Session& s, std::string_view label, std::string_view computerDate) {
  const Game& g = s.game;
  SavedGameName name;
  std::string datePart;
  if (g.GameMode == "E") {
    datePart = "Ex ";
  } else {
    if (g.SeasonMonth < 1 || g.SeasonMonth > 12) {
      name.Problem = "The game's month (" + CStr(g.SeasonMonth) + ") is not a month of the season.";
      return name;
    }
    const std::string& tableName = s.league.Phrases.MonthNames[At(g.SeasonMonth)];
    const std::string month = Trim(tableName).empty() ? kMonthNames[At(g.SeasonMonth)] : Trim(tableName);
    datePart = std::string(computerDate) + " " + NamePiece(Left(month, 3)) + "-" + CStr(g.GameDay);
  }
  const bool periodLabel = !label.empty() && label != kPreviousPlayLabel;
  std::string teamsPart;
  if (periodLabel)
    teamsPart = City(s, 1) + " " + CStr(g.Side(1).GameScores) + " " + City(s, 2) + " " + CStr(g.Side(2).GameScores);
  else
    teamsPart = City(s, 1) + " at " + City(s, 2);
  name.BaseName = datePart + " " + teamsPart + NamePiece(label);
  const std::string boxName = name.BaseName + kBoxEnding;
  if (PlainFileName(boxName) != boxName) {
    name.Problem = "\"" + name.BaseName + "\" is not a file name the saved game can use.";
    name.BaseName.clear();
  }
  return name;
}

std::string SavedGameEventText(const Game& g, const std::vector<std::string>& replayLines) {
  std::string out;
  const int count = std::clamp<int>(g.GameEventCount, 0, static_cast<int>(g.GameEventLog.size()) - 1);
  out += std::to_string(count) + "\r\n";
  for (int e = 1; e <= count; ++e) {
    const GameEventRecord& row = g.GameEventLog[At(e)];
    out += std::to_string(row.Period);
    const std::pair<const std::string*, std::size_t> texts[] = {
        {&row.ClockText, kEventClockTextWidth}, {&row.ScoreText, kEventScoreTextWidth},
        {&row.TeamAbbreviation, kEventTeamWidth}, {&row.PlayerName, kEventPlayerNameWidth},
        {&row.PlayKind, kEventPlayKindWidth},  {&row.EventCode, kEventCodeWidth},
        {&row.Detail, kEventDetailWidth}};
    for (const auto& [text, width] : texts) {
      out += ',';
      AppendQuoted(out, FixedText(*text, width));
    }
    out += "\r\n";
  }
  for (const std::string& line : replayLines) {
    AppendQuoted(out, line);
    out += "\r\n";
  }
  return out;
}

std::string SavedGameTallyText(const Game& g) {
  std::string out;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= kTallySlots; ++slot)
      for (int p = 1; p <= kTallyPeriods; ++p) {
        const GamePlayer& gp = g.Player(side, slot);
        // The file's values are 16-bit: a longer time at one position is written as 32767.
        out += std::to_string(Saturate<std::int16_t>(gp.PeriodPlayingTimes[At(p)])) + "," +
               std::to_string(gp.PeriodPoints[At(p)]) + "\r\n";
      }
  return out;
}

std::string SavedGameCompanionName(std::string_view boxFileName, std::string_view ending) {
  const std::size_t keep = boxFileName.size() >= 4 ? boxFileName.size() - 4 : 0;
  return std::string(boxFileName.substr(0, keep)) + std::string(ending);
}

SavedGameSaveResult SaveGameInProgress(Session& s) {
  std::vector<std::string> replayLines;
  if (const auto* list = dynamic_cast<const ReplayListSource*>(s.view)) replayLines = list->ReplayListLines();
  return SaveGameInProgress(s, replayLines, CurrentBoxSaveStamp(s));
}

SavedGameSaveResult SaveGameInProgress(Session& s, const std::vector<std::string>& replayLines, const BoxSaveStamp& stamp) {
  PreparedGameSave save = PrepareGameInProgressSave(s, replayLines, stamp);
  SavedGameSaveResult& result = save.Result;
  if (result.status != SavedGameSaveResult::Status::Saved) return result;
  result.Message = WriteGameInProgressSave(save.Files);
  if (!result.Message.empty()) {
    result.status = SavedGameSaveResult::Status::Failed;
    s.box.Note(result.Message);
  }
  return result;
}

PreparedGameSave PrepareGameInProgressSave(Session& s) {
  std::vector<std::string> replayLines;
  if (const auto* list = dynamic_cast<const ReplayListSource*>(s.view)) replayLines = list->ReplayListLines();
  return PrepareGameInProgressSave(s, replayLines, CurrentBoxSaveStamp(s));
}

PreparedGameSave PrepareGameInProgressSave(Session& s, const std::vector<std::string>& replayLines,
                                           const BoxSaveStamp& stamp) {
  Game& g = s.game;
  PreparedGameSave save;
  SavedGameSaveResult& result = save.Result;
  if (!s.gameView().GameScreenVisible() || g.SimulateToTarget != "NONE" || g.QuickPlayMode == 1) return save;

  if (g.GameClock < 0) g.GameClock = 0;
  // A save at a period's start keeps its own name: the period and the clock.
  std::string label = g.SaveGameTag;
  if (label == "TIME") label = PeriodSaveLabel(g.GameClock, g.Period, Rules(s).PeriodsPerGame, Rules(s).DisplayTenths != 0);
  g.SaveGameTag.clear();

  result.status = SavedGameSaveResult::Status::Failed;
  const std::string folder = LeagueFolder(s);
  const SavedGameName name = SavedGameBaseName(s, label, stamp.Date);
  if (folder.empty()) result.Message = "No league is open, so the game was not saved.";
  else if (!name.Problem.empty()) result.Message = name.Problem + " The game was not saved.";
  if (!result.Message.empty()) {
    s.box.Note(result.Message);
    return save;
  }
  result.BaseName = name.BaseName;

  FileSet& files = save.Files;
  if (g.QuickPlayMode == 0) {
    // The box goes first: it lowers period playing times past the record's limit, and the
    // tally file then carries the same values.
    const std::string boxName = name.BaseName + kBoxEnding;
    g.BoxFileName = boxName;
    BoxFileWrite box = BuildGameBoxFile(s, boxName, stamp);
    if (!box.Problem.empty()) {
      result.Message = box.Problem;
      s.box.Note(result.Message);
      files.clear();
      return save;
    }
    files.emplace_back(box.Path, std::string(box.Bytes.begin(), box.Bytes.end()));
  }
  files.emplace(files.begin(), ResolveInFolder(folder, name.BaseName + kTallyEnding), SavedGameTallyText(g));
  files.emplace(files.begin(), ResolveInFolder(folder, name.BaseName + kEventEnding), SavedGameEventText(g, replayLines));
  result.status = SavedGameSaveResult::Status::Saved;
  return save;
}

std::string WriteGameInProgressSave(const FileSet& files) { return WriteTogether(files); }

std::vector<std::string> ListSavedGames(const std::filesystem::path& leagueFolder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(leagueFolder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path().filename().string());
  return SavedGamesAmong(files);
}

namespace {
// UCase(name) holds ".HAL": the letters are plain ASCII, so no upper-cased copy of each of a
// season folder's thousands of names is needed to find them.
bool NamesSavedGame(std::string_view name) {
  constexpr std::string_view ending = kBoxEnding;
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  for (std::size_t i = 0; i + ending.size() <= name.size(); ++i) {
    std::size_t k = 0;
    while (k < ending.size() && upper(name[i + k]) == ending[k]) ++k;
    if (k == ending.size()) return true;
  }
  return false;
}
}  // namespace

std::vector<std::string> SavedGamesAmong(const std::vector<std::string>& files) {
  std::vector<std::string> names;
  for (const std::string& name : files)
    if (!name.ends_with('~') && NamesSavedGame(name)) names.push_back(name);
  // The chooser's order: by name without regard to letter case (equal names by their bytes).
  const auto upper = [](const std::string& n) {
    std::string u(n);
    for (char& c : u)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
  };
  std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    const std::string ua = upper(a), ub = upper(b);
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

SavedGameReadResult ReadSavedGame(Session& s, std::string_view boxFileName) {
  SavedGameReadResult result;
  const BoxLoadResult box = LoadGameBox(s, boxFileName, BoxLoadMode::Resume);
  if (!box.Loaded) {
    result.Message = box.Message;
    return result;
  }
  Game& g = s.game;
  g.BoxFileName = std::string(boxFileName);
  const std::string folder = LeagueFolder(s);
  std::string events, tallies;
  try {
    events = ReadWholeFile(SafePathInFolder(folder, SavedGameCompanionName(boxFileName, kEventEnding)));
    tallies = ReadWholeFile(SafePathInFolder(folder, SavedGameCompanionName(boxFileName, kTallyEnding)));
  } catch (const FileError& e) {
    // The box is back; what cannot be read of the rest stays as the game was prepared.
    result.Message = e.what();
  }

  const std::vector<std::string> values = ReadValues(events);
  std::size_t next = 0;
  if (!values.empty()) {
    // A damaged or cut file's count claims no more rows than the file holds values for (a row
    // cut short counts; its missing values stay as the game was prepared).
    const long long rowsHeld = static_cast<long long>((values.size() - 1 + kEventValues - 1) / kEventValues);
    const long long count = std::clamp<long long>(static_cast<long long>(Val(values[next++])), 0, rowsHeld);
    g.GameEventCount = static_cast<std::int16_t>(count);
    if (g.GameEventLog.size() <= At(static_cast<int>(count))) g.GameEventLog.resize(At(static_cast<int>(count)) + 1);
    for (int e = 1; e <= count; ++e) {
      GameEventRecord& row = g.GameEventLog[At(e)];
      const std::pair<std::string*, std::size_t> texts[] = {
          {&row.ClockText, kEventClockTextWidth}, {&row.ScoreText, kEventScoreTextWidth},
          {&row.TeamAbbreviation, kEventTeamWidth}, {&row.PlayerName, kEventPlayerNameWidth},
          {&row.PlayKind, kEventPlayKindWidth},  {&row.EventCode, kEventCodeWidth},
          {&row.Detail, kEventDetailWidth}};
      if (next < values.size()) row.Period = Saturate<std::uint8_t>(static_cast<long long>(Val(values[next++])));
      for (const auto& [text, width] : texts)
        if (next < values.size()) *text = EventText(values[next++], width);
    }
  }
  result.ReplayLines.assign(values.begin() + static_cast<std::ptrdiff_t>(next), values.end());

  if (tallies.size() >= kTallyFileMinimum) {
    const std::vector<std::string> numbers = ReadValues(tallies);
    std::size_t at = 0;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= kTallySlots; ++slot)
        for (int p = 1; p <= kTallyPeriods && at + 1 < numbers.size(); ++p) {
          GamePlayer& gp = g.Player(side, slot);
          gp.PeriodPlayingTimes[At(p)] = Saturate<std::int16_t>(static_cast<long long>(Val(numbers[at++])));
          gp.PeriodPoints[At(p)] = Saturate<std::int16_t>(static_cast<long long>(Val(numbers[at++])));
        }
    result.TalliesRead = true;
  }
  result.Read = true;
  return result;
}

}  // namespace zo
