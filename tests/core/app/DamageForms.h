#pragma once
// The damage a league file takes (emptied, cut at a record's end, cut part-way, bytes put in, a
// whole record put in, swollen to gigabytes as a sparse file) and the files a season reads and
// writes, each with what the check makes of each form: the damage table's cases, shared by the
// table and the tests that damage files in other ways.
#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "data/DailyRecord.h"
#include "data/GameBoxRecord.h"
#include "data/GamePlanRecord.h"
#include "data/PlayerRecord.h"
#include "data/RecordsBook.h"
#include "data/RulesRecord.h"
#include "data/Schedule.h"
#include "data/Scores.h"
#include "data/TeamRecord.h"

namespace zo::damage_forms {

// A swollen file's length: its tail a hole, so no disk is used.
inline constexpr std::uint64_t kSwollen = 2ull << 30;

// The damage done to a file's bytes, of records `length` long (the rules' and a box's records
// are theirs); a swollen file is made sparse in place.
enum class Form { Emptied, CutAtRecord, CutPartWay, BytesPutIn, RecordPutIn, Swollen };
inline constexpr Form kForms[] = {Form::Emptied,    Form::CutAtRecord, Form::CutPartWay,
                                  Form::BytesPutIn, Form::RecordPutIn, Form::Swollen};

inline const char* FormName(Form f) {
  switch (f) {
    case Form::Emptied: return "emptied";
    case Form::CutAtRecord: return "cut at a record's end";
    case Form::CutPartWay: return "cut part-way";
    case Form::BytesPutIn: return "700 bytes put in";
    case Form::RecordPutIn: return "a whole record put in";
    case Form::Swollen: return "swollen";
  }
  return "";
}

// `cutAt`: the record whose start the cuts and the record put in fall on, 0 for the middle one;
// `putInAt`: the byte the 700 bytes go in at, 0 for halfway to it. A swollen file's bytes are
// the whole ones (its length is set apart).
inline std::string Damaged(const std::string& whole, Form form, std::size_t length, std::size_t cutAt,
                           std::size_t putInAt) {
  const std::size_t records = (whole.size() + length - 1) / length;
  const std::size_t middle = (cutAt ? cutAt : std::max<std::size_t>(1, records / 2)) * length;  // a record's start
  switch (form) {
    case Form::Emptied: return {};
    case Form::CutAtRecord: return whole.substr(0, records > 1 ? middle : 0);
    case Form::CutPartWay: return whole.substr(0, (records > 1 ? middle : 0) + length / 3);
    case Form::BytesPutIn: {
      const std::size_t at = putInAt ? putInAt : middle / 2 + 7;
      return whole.substr(0, at) + std::string(700, 'x') + whole.substr(at);
    }
    case Form::RecordPutIn: {
      const std::size_t at = records > 1 ? middle : 0;
      return whole.substr(0, at) + whole.substr(at, length) + whole.substr(at);
    }
    case Form::Swollen: return whole;
  }
  return whole;
}

// What the check makes of a case.
enum class Outcome {
  Told,     // told, kept, no day played, nothing else written
  Mended,   // the schedule's backup holds it whole: told, kept, and the backup put in its place
  NoTrace,  // the file's length and the other files show nothing: a league of whole records
};

struct Kind {
  const char* file;
  const char* told;         // how its message begins
  std::size_t length;       // its records' slot
  std::size_t cutAt = 0;    // the record a cut falls on (0: the middle one)
  std::size_t putInAt = 0;  // the byte bytes are put in at (0: halfway to the cut)
  std::map<Form, Outcome> other = {};  // the forms whose outcome is not Told

  Outcome OutcomeOf(Form form) const {
    const auto it = other.find(form);
    return it == other.end() ? Outcome::Told : it->second;
  }
};

// The damage table's files, by the plain names of a six-team league played three days (teams on
// slots 1 to 3 and 13 to 15, one game a day from 1 November).
inline const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"ZOPLAYER", "player file", PlayerRecord::kFileLength},
      // A file cut at slot 10 has lost teams (one cut past the last team's slot loses nothing,
      // and is no damage). Bytes put into the second team's record before its roster make its
      // roster read as players no file has: the team file is told, and the player file is not
      // held against such a roster.
      {"ZOTEAMS", "team file", TeamRecord::kFileLength, 10, TeamRecord::kFileLength + 100},
      {"ZOgameplan", "game plan file", GamePlanRecord::kFileLength, 10},
      // A daily records file shorter than the rosters is one whose players have not had their
      // team's game saved yet (a draft's, a signing's), and its records carry no player's number:
      // a cut at a record's end leaves no trace (a load reads a missing record as no inactive
      // dates). One longer than the player file is what a new league made over a larger one
      // keeps, so a whole record put in leaves no trace either.
      {"ZoDaily",
       "daily records file",
       DailyRecord::kFileLength,
       0,
       0,
       {{Form::CutAtRecord, Outcome::NoTrace}, {Form::RecordPutIn, Outcome::NoTrace}}},
      {"ZORULES", "rules file", kRulesRecordLength},
      {"SCORES", "results file", kScoresRecordLength},
      // One record: its cut at a record's end is its emptying.
      {"BOX1.BOX", "box file", GameBoxRecord::kFileLength},
      {"ZORECORDS", "records book file", kRecordsBookRecordLength},
      // The schedule's backup SKED holds every game: an emptied or cut schedule is put back from
      // it. A game put in whole reads as one more game to play.
      {"Sked.skd",
       "schedule file",
       kScheduleRecordLength,
       0,
       0,
       {{Form::Emptied, Outcome::Mended},
        {Form::CutAtRecord, Outcome::Mended},
        {Form::CutPartWay, Outcome::Mended},
        {Form::RecordPutIn, Outcome::NoTrace}}},
  };
  return kinds;
}

inline const Kind& KindOf(const std::string& file) {
  for (const Kind& k : Kinds())
    if (file == k.file) return k;
  throw std::logic_error("no damage table entry for " + file);
}

}  // namespace zo::damage_forms
