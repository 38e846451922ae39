/*
 * Checks the photo picker for a team's players, from its small functions up to the model that ties
 * them together. The functions size the preview, sort and split a list of file names, suggest and
 * find photos, tidy typed nicknames and uniform numbers, and build default file names. The last
 * test drives one PlayerPhotosModel over a roster block: activation hands it a photo list,
 * selecting a player picks the record to edit, choosing a name makes the assignments possible, and
 * edits land directly in the session's records. Its steps build on the state left by earlier ones,
 * so their order matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/NumText.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "teams/PlayerPhotos.h"

using namespace zo;

namespace {

// Suggestions come back as positions in the sorted list; turning them into names keeps the
// expectations readable and still checks their order.
std::vector<std::string> Names(const PhotoList& list, const std::vector<std::size_t>& at) {
  std::vector<std::string> out;
  for (std::size_t i : at) out.push_back(list.names[i]);
  return out;
}

TEST(PlayerPhotos, ThePreviewWidthIsItsHeightOverTheLeaguesRatio) {
  struct Case {
    int height;
    double ratio;
    int width;
  };
  // The quotient is rounded to the nearest whole: 100 / 1.3 is 76.9 and gives 77. A zero or
  // negative ratio gives 120 for a height of 180, the same as a ratio of 1.5. The width doesn't
  // fall to 0 either: 1 / 50 gives 1.
  for (const Case& c : {Case{180, 1.5, 120}, Case{180, 2.0, 90}, Case{180, 1.0, 180}, Case{100, 1.3, 77},
                        Case{180, 0.0, 120}, Case{180, -2.0, 120}, Case{1, 50.0, 1}})
    EXPECT_EQ(PhotoPreviewWidth(c.height, c.ratio), c.width) << c.height << " " << c.ratio;
}

TEST(PlayerPhotos, TheListIsSortedIgnoringCaseAndSplitInThree) {
  // B.jpg and b.jpg are equal when case is ignored. The capital comes first although it was given
  // last, so the order doesn't depend on the order of the input.
  const PhotoList list = MakePhotoList({"b.jpg", "C.jpg", "a.jpg", "B.jpg"});
  EXPECT_EQ(list.names, (std::vector<std::string>{"a.jpg", "B.jpg", "b.jpg", "C.jpg"}));
  // Column sizes for n names.
  struct Case {
    std::size_t n;
    std::array<std::size_t, 3> sizes;
  } cases[] = {{0, {0, 0, 0}}, {1, {1, 0, 0}}, {2, {1, 1, 0}}, {3, {1, 1, 1}},
               {4, {2, 1, 1}}, {1000, {334, 333, 333}}, {150000, {49951, 49950, 50099}}};
  for (const Case& c : cases) {
    // The four starts bound three columns, the last one being the end of the list. For 1000 names
    // positions 0 to 333 fall in the first column, because 333 / 1000 still satisfies the <= 0.333
    // rule, which makes 334 names.
    const auto starts = PhotoColumnStarts(c.n);
    EXPECT_EQ((std::array<std::size_t, 3>{starts[1] - starts[0], starts[2] - starts[1], starts[3] - starts[2]}),
              c.sizes)
        << c.n;
    // Every position's column follows the rule itself.
    for (std::size_t i = 0; i < c.n; i += 1 + c.n / 50) {
      // The step of 1 + n / 50 tries about fifty positions of a long list and all positions of a
      // short one. With n at 0 the loop doesn't run, so this division has no zero divisor.
      const double share = static_cast<double>(i) / static_cast<double>(c.n);
      const int column = share <= 0.333 ? 1 : share <= 0.666 ? 2 : 3;
      const PhotoColumnPlace place = PhotoColumnOf(i, c.n);
      EXPECT_EQ(place.column, column) << c.n << " at " << i;
      // Columns count from 1 but the index inside a column counts from 0, hence the column - 1
      // used to look up its start.
      EXPECT_EQ(place.index, i - starts[static_cast<std::size_t>(column - 1)]);
    }
  }
}

TEST(PlayerPhotos, TheFolderListingKeepsFilesOnlyAndAtMostTheLimit) {
  const auto folder = test::FreshFolder("photos");
  // The listing doesn't filter by extension, so notes.txt stays. The name that starts with a dot
  // is left out, and so is the directory, even though Sub.jpg looks like a photo.
  for (const char* name : {"Zed.jpg", "alpha.bmp", "notes.txt", ".hidden.jpg"}) std::ofstream(folder / name) << "x";
  std::filesystem::create_directory(folder / "Sub.jpg");
  EXPECT_EQ(ListPhotoFolder(folder).names, (std::vector<std::string>{"alpha.bmp", "notes.txt", "Zed.jpg"}));
  EXPECT_EQ(ListPhotoFolder(folder / "missing").size(), 0u);
  std::vector<std::string> many;
  // The names are built from the highest number down, so "p1" comes last in the input. Finding it
  // at the front of the capped list proves that the sort runs before the cut; cutting first would
  // lose it.
  for (std::size_t i = 0; i < kMaxPhotoNames + 5; ++i) many.push_back("p" + std::to_string(kMaxPhotoNames + 5 - i));
  const PhotoList capped = MakePhotoList(many);
  ASSERT_EQ(capped.size(), kMaxPhotoNames);
  // The first names in the list's order are kept.
  EXPECT_EQ(capped.names.front(), "p1");
  EXPECT_EQ(capped.names.back(), MakePhotoList(many).names.back());
  // Neighbours are compared at every 997th position to keep the test quick. The comparison is
  // strict because the generated names are all different.
  for (std::size_t i = 1; i < capped.size(); i += 997) EXPECT_LT(capped.folded(i - 1), capped.folded(i)) << i;
  EXPECT_EQ(capped.folded(0), "p1");
}

TEST(PlayerPhotos, SuggestionsBothNamesFirstThenTheLastNameAlone) {
  // The list sorts as John_Jones, john_smith, Smith_John_2, Smithers, x. The underscore comes
  // before a lower-case "e", so comparing in capitals instead would swap Smith_John_2 and
  // Smithers.
  const PhotoList list = MakePhotoList({"Smithers.jpg", "John_Jones.jpg", "Smith_John_2.jpg", "john_smith.jpg", "x.jpg"});
  // The names arrive padded with blanks, as in the records, and must be trimmed before the search.
  // John_Jones.jpg is not suggested because it holds the first name alone.
  EXPECT_EQ(Names(list, SuggestPhotos(list, "John           ", "Smith               ")),
            (std::vector<std::string>{"john_smith.jpg", "Smith_John_2.jpg", "Smithers.jpg"}));
  // A blank last name is held by every name; the first name still ranks.
  EXPECT_EQ(Names(list, SuggestPhotos(list, "Zed", "   ")),
            (std::vector<std::string>{"John_Jones.jpg", "john_smith.jpg", "Smith_John_2.jpg", "Smithers.jpg", "x.jpg"}));
  // The lookup ignores case and trailing blanks but wants the whole file name: "Smithers" without
  // its extension finds nothing.
  EXPECT_EQ(FindPhoto(list, "SMITHERS.JPG   "), std::optional<std::size_t>(3));
  EXPECT_EQ(FindPhoto(list, "Smithers"), std::nullopt);
}

TEST(PlayerPhotos, NicknameAndUniformBoxes) {
  // A missing quote is added at either end and outer blanks go. Empty text becomes a pair of
  // quotes, while a lone quote, which already starts and ends with one, stays as it is.
  const std::pair<const char*, const char*> nicknames[] = {
      {"Magic", "'Magic'"}, {"'Magic", "'Magic'"}, {"Magic'", "'Magic'"}, {" 'Magic' ", "'Magic'"},
      {"", "''"},           {"'", "'"},            {"''", "''"},
  };
  for (const auto& [typed, stored] : nicknames) EXPECT_EQ(QuotedNickname(typed), stored) << typed;
  // The text is read as a number and written left-aligned in two characters: "07" becomes 7 and
  // then "7 ", "123" is cut to "12", and text without a number counts as 0. Empty text stays blank
  // instead of turning into 0.
  const std::pair<const char*, const char*> uniforms[] = {
      {"07", "7 "}, {"123", "12"}, {"x", "0 "}, {"", "  "}, {"33", "33"}, {"5b", "5 "},
  };
  for (const auto& [typed, stored] : uniforms) EXPECT_EQ(UniformFromText(typed), stored) << typed;
}

TEST(PlayerPhotos, DefaultNames) {
  // Exactly one of the four formats must be ticked; none and two are refused with different
  // messages.
  PhotoNameOptions o;
  EXPECT_EQ(CheckPhotoNameFormats(o), std::optional<std::string>("You must select a photo format!"));
  o.formats = {true, false, true, false};
  EXPECT_EQ(CheckPhotoNameFormats(o), std::optional<std::string>("You may select only one photo format!"));
  struct Case {
    int format;
    bool prefix, suffix;
    const char* custom;
    const char* type;
    const char* example;
    const char* name;  // John Smith of 1957
  } cases[] = {
      {0, true, false, "", "jpg", "1957-John_Smith.jpg", "1957-John_Smith.jpg"},
      {1, false, true, "", "bmp", "Smith_John-1957.bmp", "Smith_John-1957.bmp"},
      {2, true, true, "", "jpg", "1957-John,Smith-1957.jpg", "1957-John,Smith-1957.jpg"},
      {3, true, true, "_pro", "jpg", "Smith,John_pro.jpg", "Smith,John_pro.jpg"},
      {0, false, false, "", "jpg", "John_Smith.jpg", "John_Smith.jpg"},
  };
  // Formats 0 to 3 are first_last, last_first, first,last and last,first. In the fourth case both
  // year boxes are ticked, yet the name shows the custom suffix and neither year. The stored name
  // is padded to 25 characters, the example isn't.
  for (const Case& c : cases) {
    PhotoNameOptions opt;
    opt.formats[static_cast<std::size_t>(c.format)] = true;
    opt.yearPrefix = c.prefix;
    opt.yearSuffix = c.suffix;
    opt.customSuffix = c.custom;
    opt.type = c.type;
    EXPECT_EQ(CheckPhotoNameFormats(opt), std::nullopt);
    EXPECT_EQ(PhotoNameExample(opt), c.example);
    EXPECT_EQ(DefaultPhotoName(opt, FixedText("John", 15), FixedText("Smith", 20), 1957), FixedText(c.name, 25));
  }
  // No year box is ticked here, so the 2000 passed below doesn't show. Each result below fills the
  // field's 25 characters exactly.
  PhotoNameOptions first;
  first.formats[0] = true;
  // 11 + 1 + 12 = 24 characters: the dot fits, the type doesn't.
  EXPECT_EQ(DefaultPhotoName(first, "Abcdefghijk", "Lmnopqrstuvw", 2000), "Abcdefghijk_Lmnopqrstuvw.");
  // A base of 25 characters loses the extension whole.
  EXPECT_EQ(DefaultPhotoName(first, "Abcdefghijkl", "Lmnopqrstuvw", 2000), "Abcdefghijkl_Lmnopqrstuvw");
  // A base cut to 25 ending in a blank is trimmed before the type.
  EXPECT_EQ(DefaultPhotoName(first, "Abcdefghijk", "Lmnopqrstuvw xyz", 2000), "Abcdefghijk_Lmnopqrstuvw.");
}

// Three players of team 5 in slots 3, 1 and 8 of block 2, and one of another team in slot 2.
struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  std::filesystem::path folder = test::FreshFolder("photos");
  Fixture() {
    // The folder setting ends with a slash, while the paths expected later are built with the /
    // operator, so the model must not double the separator.
    s->settings.PhotoFolder = folder.string() + "/";
    Add(3, "John", "Smith", 5);
    Add(1, "Ann", "Adams", 5);
    Add(8, "Bob", "Smith ", 5);
    Add(2, "Other", "Aaron", 6);
  }
  // Fills a record as a loaded one would look, with text padded to its field width. The slots not
  // added keep an empty name and season 0, which shows later in their default photo name.
  void Add(int slot, const char* first, const char* last, int team) {
    PlayerRecord& p = P(slot);
    p.FirstName = FixedText(first, 15);
    p.LastName = FixedText(last, 20);
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.PhotoFile = FixedText("old.jpg", 25);
    p.SeasonYear = 1990;
  }
  PlayerRecord& P(int slot) { return s->Rosters[2][slot]; }
};

TEST(PlayerPhotos, TheModelSelectsUsesAssignsAndDeletes) {
  Fixture f;
  PlayerPhotosModel m(*f.s, 2, 5);
  // The stored name differs in case from the listed John_Smith.jpg, so selecting this player has
  // to find his photo with case ignored.
  f.P(3).PhotoFile = FixedText("JOHN_SMITH.JPG", 25);
  // The nickname box is filled from the block's own nickname list, not from the record's Nickname
  // field, which is left unset here.
  f.s->Rosters[2].PlayerNicknames[3] = "Big";
  f.P(3).Uniform = "07";
  m.Activate(MakePhotoList({"x.jpg", "John_Smith.jpg", "Smithers.jpg", "a.jpg"}));
  std::vector<std::string> captions;
  for (const PhotoPlayer& p : m.players()) captions.push_back(p.caption);
  // Players of team 5 are listed by last name. The two Smiths follow their slots, 3 before 8, and
  // not their first names, which would put Bob first. Aaron belongs to team 6 and is left out.
  EXPECT_EQ(captions, (std::vector<std::string>{"Adams,Ann", "Smith,John", "Smith,Bob"}));
  EXPECT_EQ(m.selected(), 0);
  // SelectPlayer takes a position in the caption list counted from 0, while selected() reports a
  // roster slot, with 0 for none. Three players make position 3 out of range, and position 1 below
  // leads to slot 3.
  EXPECT_FALSE(m.SelectPlayer(3));
  // With no player selected the boxes and Delete change nothing.
  m.SetNickname("Zed");
  EXPECT_FALSE(m.DeleteSelected());
  const auto sel = m.SelectPlayer(1);
  ASSERT_TRUE(sel);
  EXPECT_EQ(m.selected(), 3);
  EXPECT_EQ(sel->playerLabel, "John Smith");
  EXPECT_EQ(sel->fileNameLabel, "File Name: JOHN_SMITH.JPG");
  EXPECT_EQ(sel->useCaption, "Use Photo For John Smith");
  EXPECT_EQ(sel->nickname, "Big");
  EXPECT_EQ(sel->uniform, "07");
  ASSERT_TRUE(sel->listed);
  EXPECT_EQ(m.photos().names[*sel->listed], "John_Smith.jpg");
  // The path uses the spelling found in the list, not the stored capitals, which matters where
  // file names are case-sensitive.
  EXPECT_EQ(sel->currentPhoto, (f.folder / "John_Smith.jpg").string());
  EXPECT_EQ(Names(m.photos(), sel->suggestions), (std::vector<std::string>{"John_Smith.jpg", "Smithers.jpg"}));

  // The player's current photo being in the list doesn't count as a choice; Choose has to be
  // called first. UsePhoto and AssignToAll return a message when they refuse and nothing when they
  // succeed.
  EXPECT_EQ(m.UsePhoto(), std::optional<std::string>("No Photo Selected!"));
  EXPECT_FALSE(m.assignAllEnabled());
  m.Choose("Smithers.jpg");
  EXPECT_TRUE(m.assignAllEnabled());
  EXPECT_EQ(m.UsePhoto(), std::nullopt);
  EXPECT_EQ(f.P(3).PhotoFile, FixedText("Smithers.jpg", 25));
  m.SetNickname("Magic");
  EXPECT_EQ(f.P(3).Nickname, FixedText("'Magic'", 30));
  // A nickname is kept in two places, the record's padded field and the block's list. Both must be
  // written, or the next selection would show the old one.
  EXPECT_EQ(f.s->Rosters[2].PlayerNicknames[3], "'Magic'");
  m.SetUniform("123");
  EXPECT_EQ(f.P(3).Uniform, "12");

  // A name the field can't hold is refused, not cut.
  m.Choose("An_Extremely_Long_Photo_Name.jpg");
  // The name has 32 characters and the field holds 25. Both ways of assigning refuse it, and the
  // record keeps the earlier Smithers.jpg.
  EXPECT_EQ(m.UsePhoto(), std::optional<std::string>(kPhotoNameTooLong));
  EXPECT_EQ(m.AssignToAll(), std::optional<std::string>(kPhotoNameTooLong));
  EXPECT_EQ(f.P(3).PhotoFile, FixedText("Smithers.jpg", 25));

  m.Choose("a.jpg");
  EXPECT_EQ(m.AssignAllQuestion(), "Assign a.jpg to ALL players?");
  EXPECT_EQ(m.AssignToAll(), std::nullopt);
  // "ALL" means the 30 slots of the block, so the player of team 6 in slot 2 and the empty slots
  // get the photo too.
  for (int slot = 1; slot <= 30; ++slot) EXPECT_EQ(f.P(slot).PhotoFile, FixedText("a.jpg", 25)) << slot;
  EXPECT_EQ(f.s->Rosters[1][3].PhotoFile, "");  // another block is not touched
  EXPECT_EQ(m.selected(), 3);

  std::string refusal;
  PhotoNameOptions o;
  // A refusal arrives through the second argument and leaves the returned question empty.
  EXPECT_EQ(m.DefaultNamesQuestion(o, refusal), std::nullopt);
  EXPECT_EQ(refusal, "You must select a photo format!");
  o.formats[1] = true;
  o.yearSuffix = true;
  // The question shows the fixed sample, Smith John of 1957. The assignment below uses each
  // record's own names and season, so Bob Smith gets 1990.
  EXPECT_EQ(m.DefaultNamesQuestion(o, refusal), std::optional<std::string>("Assign photo names in the format: Smith_John-1957.jpg?"));
  m.AssignDefaultNames(o);
  EXPECT_EQ(f.P(8).PhotoFile, FixedText("Smith_Bob-1990.jpg", 25));
  EXPECT_EQ(f.P(2).PhotoFile, FixedText("Aaron_Other-1990.jpg", 25));  // listed or not
  EXPECT_EQ(f.P(20).PhotoFile, FixedText("_-0.jpg", 25));               // an empty slot too

  EXPECT_TRUE(m.DeleteSelected());
  // Deleting one player's photo leaves a blank field, but DeleteAll writes the name "Blank.jpg"
  // into the 30 slots.
  EXPECT_EQ(f.P(3).PhotoFile, FixedText("", 25));
  EXPECT_EQ(f.P(8).PhotoFile, FixedText("Smith_Bob-1990.jpg", 25));
  m.DeleteAll();
  for (int slot = 1; slot <= 30; ++slot) EXPECT_EQ(f.P(slot).PhotoFile, FixedText("Blank.jpg", 25)) << slot;
  EXPECT_EQ(m.selected(), 3);
  // A new activation drops the selection and the offer to assign to all, not the chosen photo.
  m.Activate(MakePhotoList({}));
  EXPECT_EQ(m.selected(), 0);
  EXPECT_FALSE(m.assignAllEnabled());
  EXPECT_EQ(m.chosen(), "a.jpg");
  // A stored name with a folder in it is looked for in the photo folder only.
  EXPECT_EQ(m.PhotoPath("../../etc/passwd"), (f.folder / "passwd").string());
}

}  // namespace
