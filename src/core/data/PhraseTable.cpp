/*
 * Builds the narration's phrase and word tables in memory and keeps the phrase files on disk in
 * step with them. A load runs in a fixed order: word tables, built-in texts, the base file if it
 * is short, the narration file, repairs of old wording, month names. The later steps lean on the
 * earlier ones, since blank records and several repairs borrow the built-in text. Phrase and
 * variant numbers count from 1 throughout, and one formula turns the pair into a place in the
 * file, for loads and saves alike. Repairs change only the tables in memory; they reach the disk
 * when the phrases are next saved.
 */
#include "data/PhraseTable.h"

#include <string_view>
#include <system_error>

#include "data/League.h"
#include "data/NameTables.h"
#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Settings.h"

namespace zo {

namespace {

// A phrase's number is its place here plus one, and the number is what identifies it, so entries
// must not be reordered or merged even where texts repeat ("dunks it!" is both 27 and 48). The
// array size is fixed: an entry too few would leave a null pointer at the end, which the load
// would then assign to a string. Each text has to fit the 40 characters of a file record.
constexpr const char* kBuiltIn[kBuiltInPhraseCount] = {
    "passes to",  // 1
    "stolen by",  // 2
    "steals it",  // 3
    "blocked by",  // 4
    "blocks it!",  // 5
    "rebounded by",  // 6
    "with the rebound",  // 7
    "takes it away",  // 8
    "in the lane",  // 9
    "in the low post",  // 10
    "at the foul line",  // 11
    "top of the key",  // 12
    "on the baseline",  // 13
    "in the corner",  // 14
    "under the hoop",  // 15
    "foul line extended",  // 16
    "on the wing",  // 17
    "beyond the arc",  // 18
    "deep in the corner",  // 19
    "in the paint",  // 20
    "ball fakes and drives the lane",  // 21
    "with a mismatch against",  // 22
    "fantastic pass to",  // 23
    "dazzling pass by",  // 24
    "gets the assist",  // 25
    "assisted by",  // 26
    "dunks it!",  // 27
    "it bounces out of bounds",  // 28
    "high off the rim",  // 29
    "posting up against",  // 30
    "in trouble",  // 31
    "puts it back up",  // 32
    "there's a battle for the rebound",  // 33
    "with the ball",  // 34
    "drives to the basket",  // 35
    "passes inside to",  // 36
    "fires a three",  // 37
    "air ball",  // 38
    "shoots",  // 39
    "drives to the basket",  // 40
    "shoots the jump shot",  // 41
    "tips it in",  // 42
    "off the glass",  // 43
    "off the rim",  // 44
    "and in",  // 45
    "good",  // 46
    "lays it up",  // 47
    "dunks it!",  // 48
    "lays it up and in",  // 49
    "nothing but net",  // 50
    "and he's fouled by",  // 51
    "but he's fouled by",  // 52
    "it's a brick",  // 53
    "he's fouled out",  // 54
    "comes out with it",  // 55
    "loose ball",  // 56
    "takes it away",  // 57
    "will shoot two",  // 58
    "will shoot one",  // 59
    "will shoot three",  // 60
    "will shoot one and one",  // 61
    "will get three to make two",  // 62
    "no good",  // 63
    "and out",  // 64
    "missed it!",  // 65
    "in and out",  // 66
    "shoots a one hand runner",  // 67
    "fouled by",  // 68
    "shoots the 15 footer",  // 69
    "shoots the short jumper",  // 70
    "are fighting for the ball",  // 71
    "traveled",  // 72
    "threw it away",  // 73
    "open jump shot",  // 74
    "open three",  // 75
    "gets his own rebound",  // 76
    "guarded by",  // 77
    "loosely guarded by",  // 78
    "tightly guarded by",  // 79
    "double teamed",  // 80
    "on the break",  // 81
    "traveled",  // 82
    "threw it away",  // 83
    "shoots on the run",  // 84
    "there's a whistle",  // 85
    "is all over him",  // 86
    "got his own rebound",  // 87
    "strong move to the basket",  // 88
    "it's knocked out of bounds",  // 89
    "shot clock violation",  // 90
    "they won't get the shot off",  // 91
    "double dribbled",  // 92
    "lost it out of bounds",  // 93
    "controls the jump",  // 94
    "the referee tosses it up",  // 95
    "we're ready for action",  // 96
    "shot clock winding down",  // 97
    "Game Over",  // 98
    "Overtime!",  // 99
    "at the buzzer!",  // 100
    "that was a ticky-tack foul",  // 101
    "that's as good as a layup",  // 102
    "that's a double-double for",  // 103
    "that's a triple-double for",  // 104
    "he's hot!",  // 105
    "pump fakes",  // 106
    "came down on top of him",  // 107
    "reverse layup",  // 108
    "knocked it away",  // 109
    "out of bounds",  // 110
    "off the hands of",  // 111
    "can't come up with it",  // 112
    "steals it!",  // 113
    "goaltending!",  // 114
    "good!",  // 115
    "bad pass",  // 116
    "takes it away from",  // 117
    "cuts him off",  // 118
    "met by",  // 119
    "blows the layup!",  // 120
    "alley-ooped to",  // 121
    "tie game",  // 122
    "it's garbage time",  // 123
    "nervous time",  // 124
    "sends it back air mail!",  // 125
    "tough shot",  // 126
    "unbelievable!",  // 127
    "sets up the offense",  // 128
    "telegraphed that pass",  // 129
    "they're looking pretty sloppy out there",  // 130
    "in a halfcourt press",  // 131
    "in a halfcourt trap",  // 132
    "in a fullcourt press",  // 133
    "in a fullcourt trap",  // 134
    "reaching foul on",  // 135
    "with the short jump shot",  // 136
    "with the jump shot",  // 137
    "with the layup",  // 138
    "he'll go in uncontested!",  // 139
    "steps to the line",  // 140
    "shoots the free throw",  // 141
    "drives",  // 142
    "grabs him",  // 143
    "grabbed by",  // 144
    "at halfcourt",  // 145
    "throws it up from there",  // 146
    "didn't like that call",  // 147
    "easy rebound for",  // 148
    "looking to pass",  // 149
    "working for the last shot",  // 150
    "tough in the clutch",  // 151
    "with the offensive rebound",  // 152
    "elbows flying",  // 153
    "looking real tired",  // 154
    "that was an ugly looking shot",  // 155
    "around the rim",  // 156
    "off the glass and in",  // 157
    "called for the offensive foul",  // 158
    "offensive foul on",  // 159
    "nice assist by",  // 160
    "is setting up a play",  // 161
    "kicks it out to",  // 162
    "no call",  // 163
    "is knocked to the floor",  // 164
    "will take it all the way",  // 165
    "they're working the clock",  // 166
    "away from the ball",  // 167
    "pick and roll with",  // 168
    "there's a fight on the court!",  // 169
    "order is being restored",  // 170
    "we'll have some ejections",  // 171
    "is ejected",  // 172
    "wanted a foul called",  // 173
    "illegal screen called on",  // 174
    "is called for an illegal screen",  // 175
    "is dribbling out the clock",  // 176
    "trying to foul him",  // 177
    "is on him tight",  // 178
    "is well off him",  // 179
    "is guarding him",  // 180
    "a tough defender",  // 181
    "a weak defender",  // 182
    "he's an enforcer!",  // 183
    "bounces it to",  // 184
    "gets it to",  // 185
    "dishes the ball to",  // 186
    "rebounded inside by",  // 187
    "rebounded outside by",  // 188
    "rebounded beyond the arc by",  // 189
    "pulls up for three",  // 190
    "pull up three",  // 191
    "shoots the deep jumper",  // 192
    "with the deep jump shot",  // 193
    "and he passes it back out",  // 194
    "brings it up",  // 195
    "jump ball",  // 196
    "is unable to foul",  // 197
    "outlet pass",  // 198
    "got him with the body",  // 199
    "he collided with",  // 200
    "gives the ball to",  // 201
    "sends it to",  // 202
    "swings it to",  // 203
    "bounces it to",  // 204
    "gets it in to",  // 205
    "brings the ball up for",  // 206
    "clears the glass",  // 207
    "rebound right to",  // 208
    "shoots from 15",  // 209
    "shoots from way outside",  // 210
    "shoots wildly",  // 211
    "over the backboard",  // 212
    "pinned to the backboard",  // 213
    "shoots the open jumper",  // 214
    "shoots the wide open jumper",  // 215
    "shoots the open three",  // 216
    "shoots the wide open three",  // 217
    "takes it to the hoop",  // 218
    "hits the three",  // 219
    "hits another three!",  // 220
    "chance for a four point play!",  // 221
    "nice shot!",  // 222
    "powers to the basket",  // 223
    "settles for a short jumper",  // 224
    "pulls up and drains it",  // 225
    "good and he's fouled by",  // 226
    "and he's fouled hard by",  // 227
    "there's a scramble on the floor",  // 228
    "with the tough defense",  // 229
    "he's cold",  // 230
    "knocked out of bounds",  // 231
    "looked like a flop by",  // 232
    "exchanging words",  // 233
    "exchanging blows!",  // 234
    "threw a punch!",  // 235
    "has a few words for the refs",  // 236
    "he's really barking at the ref!",  // 237
    "they'll review that hard foul",  // 238
    "with the long three",  // 239
    "with the corner three",  // 240
    "ruled a common foul on",  // 241
    "is hammered by",  // 242
    "is hurting",  // 243
    "but he'll remain in the game",  // 244
    "the play is under review",  // 245
    "illegal defense called on",  // 246
    "delay of game called on",  // 247
    "rolls to the basket",  // 248
    "is setting up their offense",  // 249
    "sets a screen for",  // 250
    "steps back",  // 251
    "hustles for the rebound",  // 252
    "for the win",  // 253
};

// 300 phrases of 20 variants make 6000 records, and at 40 bytes each a full phrase file holds
// 240000 bytes.
constexpr long long kRecords = static_cast<long long>(kPhraseCount) * kPhraseVariants;

// Gives a number counted from 1, so callers subtract one to index a vector. Phrase 1 variant 1 is
// record 1, phrase 2 variant 1 is 21, and phrase 300 variant 20 is 6000. Neither argument may be
// 0: phrase 1 with variant 0 gives record 0, and so index -1.
long long RecordNumber(int phrase, int variant) { return static_cast<long long>(phrase - 1) * kPhraseVariants + variant; }

// The match is exact in letter case, which the repairs rely on to tell "Layup" from "layup".
bool Begins(const std::string& s, std::string_view lit) { return s.size() >= lit.size() && s.compare(0, lit.size(), lit) == 0; }
// The length test has to come first: with a shorter text the subtraction would wrap round to a
// huge position and compare would throw.
bool Ends(const std::string& s, std::string_view lit) {
  return s.size() >= lit.size() && s.compare(s.size() - lit.size(), lit.size(), lit) == 0;
}
bool BeginsAny(const std::string& s, std::initializer_list<std::string_view> lits) {
  for (auto lit : lits)
    if (Begins(s, lit)) return true;
  return false;
}
// Cuts the old ending off the text as it stands and appends the new one, so leading blanks
// and the rest of the text survive.
void ReplaceEnding(std::string& s, std::string_view oldEnding, std::string_view newEnding) {
  // The caller must already have found the old ending with Ends; on a shorter text the subtraction
  // would wrap. "reverse lay-up" is cut to "reverse " and then becomes "reverse layup".
  s.resize(s.size() - oldEnding.size());
  s += newEnding;
}

// The phrase file named by the setting, as a plain name inside the program folder.
fs::path NarrationPath(const std::string& setting) {
  fs::path folder = ProgramFolder();
  fs::path p = SafePathInFolder(folder, Trim(setting));
  // A blank setting, or one that reduces to nothing as a plain name, falls back to the default
  // file, so load and save both get a usable path.
  return p.empty() ? ResolveInFolder(folder, kDefaultNarrationFile) : p;
}

void FillWordTables(NarrationPhraseTables& t) {
  // The first thirteen are spelled out because 11, 12 and 13 break the last-digit rule used below,
  // which would give "11st", "12nd" and "13rd".
  static constexpr const char* kFirstOrdinals[13] = {"1st", "2nd", "3rd", "4th",  "5th",  "6th", "7th",
                                                     "8th", "9th", "10th", "11th", "12th", "13th"};
  for (int n = 1; n <= 13; ++n) t.OrdinalWords[n] = kFirstOrdinals[n - 1];
  // From 14 to 100 the last digit alone decides: 21 gives "21st", 42 gives "42nd", 100 gives
  // "100th". A table grown past 110 would need 111 to 113 treated apart.
  for (int n = 14; n <= 100; ++n) {
    int last = n % 10;
    const char* suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    t.OrdinalWords[n] = std::to_string(n) + suffix;
  }
  // Repeats count as slots of their own: "passes to" stands at 1, 15 and 18, so it holds three of
  // the twenty numbers.
  static constexpr const char* kPass[20] = {
      "passes to",        "gives the ball to",       "dishes the ball to",     "swings it to",
      "bounces it to",    "quickly gets it over to", "throws a touch pass to", "gets it in to",
      "throws a pass to", "feeds it to",             "gets the ball over to",  "gives it to",
      "swings the ball to", "sends it to",           "passes to",              "hands it off to",
      "dumps it off to",  "passes to",               "lobs a soft pass to",    "zips it to"};
  for (int n = 1; n <= 20; ++n) t.PassPhrases[n] = kPass[n - 1];
  static constexpr const char* kMiss[6] = {"he missed it",         "won't go", "won't go down",
                                           "can't get it to fall", "misses",   "missed it"};
  // Slots 1 to 6 take the listed texts and the other fourteen, 7 to 20, all say "no good".
  for (int n = 1; n <= 20; ++n) t.MissPhrases[n] = n <= 6 ? kMiss[n - 1] : "no good";
}

void FillMonthNames(NarrationPhraseTables& t) { t.MonthNames = SeasonMonthNames(); }

// Brings texts of older phrase files up to date. Every repair leaves a text its own test no
// longer matches, so a save and a reload change nothing further.
void RepairOlderTexts(NarrationPhraseTables& t) {
  auto& P = t.NarrationPhrases;  // P[variant][phrase]
  // Runs a repair on one phrase over a range of variants, both ends included. The text is handed
  // over by reference, so an assignment in the repair changes the table itself.
  auto each = [&](int phrase, int from, int to, auto&& fix) {
    for (int v = from; v <= to; ++v) fix(v, P[v][phrase]);
  };
  // Puts the built-in text in place of each variant that begins with one of the given starts. This
  // works because the load has already set variant 1 to the built-in text before the repairs run.
  auto toVariant1 = [&](int phrase, std::initializer_list<std::string_view> starts) {
    each(phrase, 1, 20, [&](int, std::string& s) {
      if (BeginsAny(s, starts)) s = P[1][phrase];
    });
  };

  // The longer start is tested before the shorter one that follows. The other way round, "burries
  // it" would also match "burries" and turn into "buries the trey".
  each(219, 1, 20, [](int, std::string& s) {
    if (Begins(s, "burries it")) s = "buries it";
  });
  each(219, 1, 20, [](int, std::string& s) {
    if (Begins(s, "burries")) s = "buries the trey";
  });
  each(222, 1, 20, [](int v, std::string& s) {
    if (!Ends(s, "lead")) return;
    // The variant's number picks the new text, so the replaced lines still differ: 2 and 3 say
    // "good shot!", 4 and 5 "great shot!", the rest "nice shot!".
    s = v == 2 || v == 3 ? "good shot!" : v == 4 || v == 5 ? "great shot!" : "nice shot!";
  });
  {
    bool any = false;
    each(219, 1, 20, [&](int, std::string& s) {
      if (BeginsAny(s, {"uncontested", "layup with"})) {
        s = P[1][219];
        any = true;
      }
    });
    // One match anywhere marks the whole phrase as old, so variants 2 to 5 get fresh texts even if
    // they did not match themselves. With only variant 9 starting "uncontested", 9 becomes "hits
    // the three" and 2 to 5 are rewritten as well.
    if (any) {
      P[2][219] = "hits it";
      P[3][219] = "hits the trey";
      P[4][219] = "buries it";
      P[5][219] = "buries the trey";
    }
  }
  toVariant1(239, {"is called", "gets a ", "is given a "});
  toVariant1(240, {"is called", "gets a ", "is given a "});
  // Set without a test on every load, whatever the file holds in this slot; doing it again gives
  // the same text.
  P[6][199] = "got him on the arm";
  toVariant1(119, {"blocked"});
  // Compares the whole text, apart from blanks round it, so a longer line that merely contains
  // these words is kept.
  each(221, 1, 20, [&](int, std::string& s) {
    if (Trim(s) == "four point play opportunity!") s = P[1][221];
  });
  each(93, 1, 20, [](int, std::string& s) {
    if (BeginsAny(s, {"stepped", "his foo", "dribble", "right o"})) s = "out of bounds";
  });
  toVariant1(223, {"Euro"});
  each(98, 1, 20, [](int, std::string& s) {
    if (Begins(s, "that's that ball game")) s = "that's the game";
  });
  toVariant1(249, {"give"});
  toVariant1(250, {"come"});
  // The line after a made and fouled three is a whole exclamation: end it with "!" (within
  // the 40 characters of the file, so a save and a reload keep it).
  each(221, 1, 20, [](int, std::string& s) {
    if (Ends(s, "!")) return;
    // A text of the full 40 characters loses its last one to make room: 39 are kept and the "!" is
    // the 40th.
    if (Len(s) >= kPhraseRecordLength) s = Left(s, kPhraseRecordLength - 1);
    s += "!";
  });
  // The two endings differ in spelling or case from "layup", so once either is mended neither test
  // matches again. Only the ending changes; the words before it stay.
  for (int phrase : {102, 108}) {
    each(phrase, 1, 20, [](int, std::string& s) {
      if (Ends(s, "lay-up")) ReplaceEnding(s, "lay-up", "layup");
      if (Ends(s, "Layup")) ReplaceEnding(s, "Layup", "layup");
    });
  }
  each(120, 1, 20, [](int, std::string& s) {
    if (Ends(s, "lay-up")) ReplaceEnding(s, "lay-up", "layup");
  });
  // The same spelling with an exclamation mark needs its own test, since a text ending in "!" does
  // not end in "lay-up".
  each(120, 1, 20, [](int, std::string& s) {
    if (Ends(s, "lay-up!")) ReplaceEnding(s, "lay-up!", "layup!");
  });
  if (Begins(P[6][41], "quick")) P[6][41] = "shoots a quick jumper";
  if (Begins(P[5][37], "defended by")) P[5][37] = "fires a three";
  each(42, 1, 20, [](int, std::string& s) {
    if (BeginsAny(s, {"rebound", "beautiful"})) s = "tips it in";
  });
  each(77, 1, 20, [](int, std::string& s) {
    if (BeginsAny(s, {"followed", "chased", "watch"})) s = "defended by";
  });
  // Starts at variant 2, leaving the built-in text in variant 1 out of it. Both phrases get the
  // same replacement.
  for (int phrase : {128, 161}) {
    each(phrase, 2, 20, [](int, std::string& s) {
      if (Begins(s, "barks")) s = "sets up the offense";
    });
  }
  // Only variants 10 to 20 are looked at; the same words in a lower variant stay.
  each(40, 10, 20, [](int, std::string& s) {
    if (Trim(s) == "a blur to the rim") s = "drives to the hoop";
  });
  // Tests for the two letters and not the word, after skipping leading blanks, so "he fakes" and
  // "head fake" both become "fakes".
  each(106, 1, 20, [](int, std::string& s) {
    if (Begins(LTrim(s), "he")) s = "fakes";
  });
  // Variant 2 alone tells that the set is old, and then all twenty are rewritten: 1 to 10 "open
  // jump shot", 11 to 15 "wide open jump shot", 16 to 20 "wide open jumper". Variant 1 thereby
  // gets its built-in text again.
  if (Begins(P[2][74], "all alone")) {
    for (int v = 1; v <= 20; ++v) P[v][74] = v <= 10 ? "open jump shot" : v <= 15 ? "wide open jump shot" : "wide open jumper";
  }
  // A misspelt reaction to a call, said after the player's name.
  if (Begins(P[13][147], "doesn't loke")) P[13][147].replace(8, 4, "like");
  if (Begins(P[20][20], "muscling")) P[20][20] = "in the paint";
}

}  // namespace

const char* BuiltInPhraseText(int phrase) {
  // Phrases 254 to 300 exist in the table but have no built-in text, so they get "" here too. The
  // result is never null.
  if (phrase < 1 || phrase > kBuiltInPhraseCount) return "";
  return kBuiltIn[phrase - 1];
}

const std::string& NarrationPhraseTables::NoPhrase() {
  // Phrase returns a reference, so the empty text must outlive the call; a static one does.
  static const std::string kEmpty;
  return kEmpty;
}

void LoadPlayByPlayPhrases(NarrationPhraseTables& t, std::string& narrationFile) {
  FillWordTables(t);
  // Cleared first so that a second load into the same tables starts afresh and 254 to 300 are
  // empty.
  t.DefaultPhrases.fill(std::string());
  for (int p = 1; p <= kBuiltInPhraseCount; ++p) t.DefaultPhrases[p] = kBuiltIn[p - 1];

  // The base file is only ever written, whole, when it is short.
  fs::path folder = ProgramFolder();
  fs::path base = ResolveInFolder(folder, kBasePhraseFile);
  std::error_code ec;
  auto baseLength = fs::exists(base, ec) ? fs::file_size(base, ec) : 0;
  // A failed file_size returns the largest possible number, which would pass for a long file.
  // Counting it as 0 has the base file written again.
  if (ec) baseLength = 0;
  if (baseLength < 150000) {
    std::vector<PhraseRecord> all(static_cast<std::size_t>(kRecords));
    for (int p = 1; p <= kPhraseCount; ++p)
      for (int v = 1; v <= kPhraseVariants; ++v) all[RecordNumber(p, v) - 1].Text = t.DefaultPhrases[p];
    SaveRecords(base, kPhraseRecordLength, all);
  }

  std::string name = Trim(narrationFile);
  // Only the last three letters are tested, in any case, so "my.zop" is accepted. The reset goes
  // through the reference and so changes the caller's setting too.
  if (UCase(Right(name, 3)) != "ZOP") narrationFile = name = kDefaultNarrationFile;

  const fs::path narration = NarrationPath(name);
  CreateEmptyIfMissing(narration);  // the chosen file, empty, when missing
  // The loop below indexes the result up to record 6000 without checking its size, so it depends
  // on getting at least kRecords entries back.
  auto records = ReadRecords<PhraseRecord>(narration, kPhraseRecordLength, 0.5, kRecords);
  auto& P = t.NarrationPhrases;
  // The tables may hold texts from before, so row 0 and column 0 are emptied to keep lookups of
  // number 0 blank.
  for (int p = 0; p <= kPhraseCount; ++p) P[0][p].clear();
  for (int v = 0; v <= kPhraseVariants; ++v) P[v][0].clear();
  for (int p = 1; p <= kPhraseCount; ++p) {
    for (int v = 1; v <= kPhraseVariants; ++v) {
      // Drops the blanks that pad a record but keeps leading ones. A record of blanks alone takes
      // the built-in text, which is itself empty from phrase 254 on.
      std::string text = RTrim(records[RecordNumber(p, v) - 1].Text);
      P[v][p] = text.empty() ? t.DefaultPhrases[p] : std::move(text);
    }
    // Variant 1 always narrates the built-in text, whatever the file holds.
    P[1][p] = t.DefaultPhrases[p];
  }

  // Must follow the loop above, as several repairs copy variant 1. The built-in texts come through
  // the repairs unchanged.
  RepairOlderTexts(t);
  FillMonthNames(t);
}

void SavePlayByPlayPhrases(const NarrationPhraseTables& t, const std::string& narrationFile) {
  std::vector<PhraseRecord> all(static_cast<std::size_t>(kRecords));
  // Variant 1 is written like the others, though a load puts the built-in text back over it.
  for (int p = 1; p <= kPhraseCount; ++p)
    for (int v = 1; v <= kPhraseVariants; ++v) all[RecordNumber(p, v) - 1].Text = t.NarrationPhrases[v][p];
  // Unlike the load, a save does not test for the "ZOP" ending: the default file is used only when
  // the name reduces to nothing.
  SaveRecords(NarrationPath(narrationFile), kPhraseRecordLength, all);
}

void LoadPlayByPlayPhrases(Settings& settings, League& league) {
  // Passes the setting itself and not a copy, so a reset to the default name shows in the settings
  // record.
  LoadPlayByPlayPhrases(league.Phrases, settings.SettingsRecord.NarrationFile);
}

void SavePlayByPlayPhrases(const Settings& settings, const League& league) {
  SavePlayByPlayPhrases(league.Phrases, settings.SettingsRecord.NarrationFile);
}

void PrepareDefaultNarrationFile() {
  fs::path folder = ProgramFolder();
  fs::path base = ResolveInFolder(folder, kBasePhraseFile);
  fs::path narration = ResolveInFolder(folder, kDefaultNarrationFile);
  auto sizeOf = [](const fs::path& p) -> std::uintmax_t {
    std::error_code e;
    auto n = fs::exists(p, e) ? fs::file_size(p, e) : 0;
    // A missing file and one whose size cannot be read both count as 0 bytes.
    return e ? 0 : n;
  };
  // Both limits are strict: a narration file of 999 bytes is replaced and one of 1000 is kept.
  // With no base file to copy from nothing happens, and the load later makes both files. The read
  // stops at 240000 bytes, the size of a full table.
  if (sizeOf(narration) < 1000 && sizeOf(base) > 50000)
    SaveWholeFile(narration, ReadWholeFile(base, static_cast<std::uint64_t>(kRecords) * kPhraseRecordLength));
}

}  // namespace zo
