/*
 * Builds two fixed arrays of category names, long and short, both indexed by category number, and
 * hands out references into them. The constructor of Tables writes them block by block, TheTables
 * creates the single instance on first use, and the four public functions read from it. Numbers
 * that no block writes keep the empty strings they were constructed with, which is how gaps
 * between blocks are told from real categories. The arrays are not changed after construction, so
 * returned references stay valid until the program's static objects are destroyed.
 */
#include "data/StatCategories.h"

#include <initializer_list>

namespace zo {

namespace {

struct Tables {
  std::array<std::string, kStatCategoryCount> names;
  std::array<std::string, kStatCategoryCount> abbreviations;

  // One block of consecutive numbers: the n-th long and short name belong to first + n.
  void Block(int first, std::initializer_list<const char*> longNames, std::initializer_list<const char*> shortNames) {
    // Both lists are numbered from first, so they must have the same length and order: a missing
    // short name would shift the ones after it onto the wrong categories. Neither the lengths nor
    // the upper bound kStatCategoryCount is checked here.
    int k = first;
    for (const char* n : longNames) names[static_cast<std::size_t>(k++)] = n;
    k = first;
    for (const char* n : shortNames) abbreviations[static_cast<std::size_t>(k++)] = n;
  }

  Tables() {
    // Takes numbers 1 to 22; 0 stays empty. Since settings store these numbers, a new category
    // belongs in a gap or after a block, not inside one, where it would renumber those behind it.
    Block(1,
          {"Games Played", "Games Started", "Minutes", "Field Goals Made", "Field Goal Attempts", "Field Goal%",
           "Three Pointers Made", "Three Point Attempts", "Three Point%", "Free Throws Made", "Free Throw Attempts",
           "Free Throw%", "Total Rebounds", "Off Rebounds", "Def Rebounds", "Assists", "Turnovers", "Steals",
           "Blocked Shots", "Personal Fouls", "Disqualified", "Points"},
          {"G", "GS", "Min", "FGM", "FGA", "FG%", "F3M", "F3A", "3P%", "FTM", "FTA", "FT%", "Reb", "Off", "Def",
           "Ast", "TO", "ST", "BK", "PF", "DQ", "Pts"});
    Block(30,
          {"Minutes/Game", "Field Goals Made/Game", "Field Goal Attempts/Game", "Three Pointers Made/Game",
           "Three Point Attempts/Game", "Free Throws Made/Game", "Free Throw Attempts/Game", "Total Rebounds/Game",
           "Off Rebounds/Game", "Def Rebounds/Game", "Assists/Game", "Turnovers/Game", "Steals/Game",
           "Blocked Shots/Game", "Personal Fouls/Game", "Points/Game"},
          {"Min", "FGM", "FGA", "F3M", "F3A", "FTM", "FTA", "Reb", "Off", "Def", "Ast", "TO", "St", "Bk", "Pf",
           "Avg"});
    // Same order as the per-game block, 20 higher: assists are 40 per game and 60 per 48 minutes.
    Block(50,
          {"Minutes/48", "Field Goals Made/48", "Field Goal Attempts/48", "Three Pointers Made/48",
           "Three Point Attempts/48", "Free Throws Made/48", "Free Throw Attempts/48", "Total Rebounds/48",
           "Off Rebounds/48", "Def Rebounds/48", "Assists/48", "Turnovers/48", "Steals/48", "Blocked Shots/48",
           "Personal Fouls/48", "Points/48"},
          {"Min", "FGM", "FGA", "F3M", "F3A", "FTM", "FTA", "Reb", "Off", "Def", "Ast", "To", "St", "Bk", "Pf",
           "Avg"});
    // Has no defensive rebounds and no personal fouls, so a fixed offset from the per-game block
    // does not hold: assists are 79 here, not 80.
    Block(70,
          {"Minutes/High", "Field Goals Made/High", "Field Goal Attempts/High", "Three Pointers Made/High",
           "Three Point Attempts/High", "Free Throws Made/High", "Free Throw Attempts/High", "Total Rebounds/High",
           "Off Rebounds/High", "Assists/High", "Turnovers/High", "Steals/High", "Blocked Shots/High",
           "Points/High"},
          {"Min", "FGM", "FGA", "F3M", "F3A", "FTM", "FTA", "Reb", "Off", "Ast", "To", "St", "Bk", "Pts"});
    Block(90,
          {"Minutes/Home", "Field Goals Made/Home", "Field Goal Attempts/Home", "Field Goal%/Home",
           "Three Pointers Made/Home", "Three Point Attempts/Home", "Three Point%/Home", "Free Throws Made/Home",
           "Free Throw Attempts/Home", "Free Throw%/Home", "Total Rebounds/Home", "Off Rebounds/Home",
           "Def Rebounds/Home", "Assists/Home", "Turnovers/Home", "Steals/Home", "Blocked Shots/Home",
           "Personal Fouls/Home", "Points/Home", "Avg/Home"},
          {"Min", "FGM", "FGA", "FG%", "F3M", "F3A", "F3%", "FTM", "FTA", "FT%", "Reb", "Off", "Def", "Ast", "To",
           "St", "Bk", "Pf", "Pts", "Avg"});
    // Runs parallel to the home block, 20 higher: points are 108 at home and 128 on the road.
    Block(110,
          {"Minutes/Road", "Field Goals Made/Road", "Field Goal Attempts/Road", "Field Goal%/Road",
           "Three Pointers Made/Road", "Three Point Attempts/Road", "Three Point%/Road", "Free Throws Made/Road",
           "Free Throw Attempts/Road", "Free Throw%/Road", "Total Rebounds/Road", "Off Rebounds/Road",
           "Def Rebounds/Road", "Assists/Road", "Turnovers/Road", "Steals/Road", "Blocked Shots/Road",
           "Personal Fouls/Road", "Points/Road", "Avg/Road"},
          {"Min", "FGM", "FGA", "FG%", "F3M", "F3A", "F3%", "FTM", "FTA", "FT%", "Reb", "Off", "Def", "Ast", "To",
           "St", "Bk", "Pf", "Pts", "Avg"});
    // Five kinds of shot with four numbers each, so inside starts at 140, outside at 144 and
    // fastbreak at 148. Attempts come before made shots here, the reverse of the blocks above.
    Block(140,
          {"Inside Attempts", "Inside Made", "Inside Percentage", "Inside Pts/Game", "Outside Attempts",
           "Outside Made", "Outside Percentage", "Outside Pts/Game", "Fastbreak Attempts", "Fastbreak Made",
           "Fastbreak Percentage", "Fastbreak Pts/Game", "Drive Attempts", "Drive Made", "Drive Percentage",
           "Drive Pts/Game", "Off-Reb Attempts", "Off-Reb Made", "Off-Reb Percentage", "Off-Reb Pts/Game"},
          {"FGAi", "FGMi", "FG%i", "AVEi", "FGAo", "FGMo", "FG%o", "AVEo", "FGAf", "FGMf", "FG%f", "AVEf", "FGAd",
           "FGMd", "FG%d", "AVEd", "FGAr", "FGMr", "FG%r", "AVEr"});
    Block(200,
          {"Offense", "Offense-Inside", "Offense-Outside", "Three", "Drive", "Fastbreak", "Passing",
           "Rebounding-Def", "Rebounding-Off"},
          {"Off", "In", "Out", "3", "Drv", "FB", "Pass", "RebD", "RebO"});
    Block(210, {"Defense-Outside", "Defense-Inside", "Defense-Force To", "Overall"}, {"D-Out", "D-In", "D-To", "Rate"});
    Block(250, {"Double-Double", "Triple-Double", "Quad-Double", "Free Throw Streak"}, {"2x2", "3x2", "4x2", "FTs"});
    Block(265, {"Salary"}, {"Salary"});
    Block(280, {"Tendex", "Player Efficiency Rating"}, {"TND", "PER"});
    Block(300, {"Hidden Salary"}, {"Hidden Salary"});
    // Pairs of real and replay values: games are 301 and 302, minutes 303 and 304. The replay
    // columns share the short name "Rep", so a short name alone does not identify a category.
    Block(301,
          {"G-Real", "G-Replay", "Min-Real", "Min-Replay", "FG%-Real", "FG%-Replay", "3P%-Real", "3P%-Replay",
           "FT%-Real", "FT%-Replay", "Reb-Real", "Reb-Replay", "Ast-Real", "Ast-Replay", "Avg-Real", "Avg-Replay"},
          {"G(Real)", "Rep", "Min(Real)", "Rep", "FG%(Real)", "Rep", "3P%(Real)", "Rep", "FT%(Real)", "Rep",
           "Reb(Real)", "Rep", "Ast(Real)", "Rep", "Avg(Real)", "Rep"});
  }
};

// A function-local static is built once, on the first call, even when several threads call at the
// same time.
const Tables& TheTables() {
  static const Tables tables;
  return tables;
}

// A named object because the look-ups return a reference; a temporary string would be gone before
// the caller read it.
const std::string kNone;

}  // namespace

const std::array<std::string, kStatCategoryCount>& StatCategoryNames() { return TheTables().names; }
const std::array<std::string, kStatCategoryCount>& StatCategoryAbbreviations() { return TheTables().abbreviations; }

const std::string& StatCategoryName(int number) {
  // The range test comes before the cast, which would turn -1 into a huge index. Both -1 and 401
  // give kNone, while a gap such as 25 passes the test and yields the empty entry of the table.
  return number < 0 || number >= kStatCategoryCount ? kNone : TheTables().names[static_cast<std::size_t>(number)];
}

const std::string& StatCategoryAbbreviation(int number) {
  return number < 0 || number >= kStatCategoryCount ? kNone
                                                    : TheTables().abbreviations[static_cast<std::size_t>(number)];
}

}  // namespace zo
