/*
 * Writes small files into a fresh folder and takes a PhotoAssignment through listing, clicking,
 * assigning and deleting, then checks the captions and the search address. Click records the name
 * and the measured length, and Assign relies on both, so a click has to come before it. The files
 * hold filler bytes; name, size and the loader callback decide what counts as a picture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "support/TestEnv.h"
#include "teams/PhotoAssignment.h"

using namespace zo;

namespace {

// The temporary stream is closed at the end of the statement, so the size on disk is final before
// anything measures it. Binary mode keeps the byte count exact.
void Write(const std::filesystem::path& file, std::size_t bytes) { std::ofstream(file, std::ios::binary) << std::string(bytes, 'x'); }

PlayerRecord Player(const char* first, const char* last) {
  PlayerRecord p;
  p.FirstName = FixedText(first, 15);
  p.LastName = FixedText(last, 20);
  // A known old name, so that a refused assignment can be seen to leave the field alone.
  p.PhotoFile = FixedText("old.jpg", 25);
  return p;
}

TEST(PhotoAssignment, TheListingTakesNamesHoldingAPictureKind) {
  const auto folder = test::FreshFolder("assign");
  for (const char* name : {"b.JPG", "a.jpeg", "x.jpg.gif", "c.bmp", "d.gif", "e.png", ".f.jpg", "notes.txt"})
    Write(folder / name, 10);
  // A folder is left out even though its name fits.
  std::filesystem::create_directory(folder / "dir.jpg");
  // The kind may stand anywhere in the name and in either case, so x.jpg.gif is taken and d.gif is
  // not. Directory order is not guaranteed, so the equality also needs a sorted listing.
  EXPECT_EQ(ListAssignablePhotos(folder), (std::vector<std::string>{"a.jpeg", "b.JPG", "c.bmp", "x.jpg.gif"}));
  EXPECT_TRUE(ListAssignablePhotos(folder / "missing").empty());
}

TEST(PhotoAssignment, ClickMeasuresAndAssignRefusesWhatIsNotAPicture) {
  const auto folder = test::FreshFolder("assign");
  Write(folder / "hundred.jpg", 100);
  Write(folder / "more.jpg", 101);
  Write(folder / "x.jpg.gif", 300);
  Write(folder / "x.jpg.png", 300);
  Write(folder / "broken.jpg", 300);
  Write(folder / "A_Name_Longer_Than_Allowed.jpg", 300);
  std::vector<std::string> loaded;
  const auto loads = [&](const std::filesystem::path& file) {
    loaded.push_back(file.filename().string());
    return file.filename() != "broken.jpg";
  };
  PlayerRecord p = Player("John", "Smith");
  PhotoAssignment a;
  a.Activate();
  EXPECT_EQ(a.picked(), "Blank.jpg");
  // Assign before any click.
  EXPECT_EQ(a.Assign(p), std::optional<std::string>("Can't assign a blank image!"));
  struct Case {
    const char* name;
    bool previewed;
    std::uintmax_t length;
  } cases[] = {
      {"hundred.jpg", false, 0}, {"more.jpg", true, 101},   {"x.jpg.gif", true, 300},
      {"x.jpg.png", false, 0},   {"broken.jpg", false, 0},  {"missing.jpg", false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(a.Click(folder, c.name, loads), c.previewed) << c.name;
    // The name is recorded even when the click fails. What blocks Assign is the length, which goes
    // back to 0, as after x.jpg.gif with its 300 bytes.
    EXPECT_EQ(a.picked(), c.name);
    EXPECT_EQ(a.length(), c.length) << c.name;
    p.PhotoFile = FixedText("old.jpg", 25);
    if (c.previewed) {
      EXPECT_EQ(a.Assign(p), std::nullopt) << c.name;
      EXPECT_EQ(p.PhotoFile, FixedText(c.name, 25));
    } else {
      EXPECT_EQ(a.Assign(p), std::optional<std::string>("Can't assign a blank image!")) << c.name;
      EXPECT_EQ(p.PhotoFile, FixedText("old.jpg", 25));
    }
  }
  // Only files over 100 bytes of a measured kind are handed to the picture loader.
  EXPECT_EQ(loaded, (std::vector<std::string>{"more.jpg", "x.jpg.gif", "broken.jpg"}));
  // A name the field can't hold is refused rather than stored cut.
  EXPECT_TRUE(a.Click(folder, "A_Name_Longer_Than_Allowed.jpg", loads));
  EXPECT_EQ(a.Assign(p), std::optional<std::string>("The photo file name may be at most 25 characters long!"));
  EXPECT_EQ(p.PhotoFile, FixedText("old.jpg", 25));
  // A clicked name that isn't plain is not looked for outside the folder.
  EXPECT_FALSE(a.Click(folder, "../assign/more.jpg", loads));
  // Needs no object and no earlier click.
  PhotoAssignment::Delete(p);
  EXPECT_EQ(p.PhotoFile, FixedText("Blank.jpg", 25));
}

TEST(PhotoAssignment, CaptionsAndTheSearchAddress) {
  const PlayerRecord p = Player("John", "Smith");
  const PhotoAssignmentCaptions c = PhotoAssignmentCaptionsFor(p);
  EXPECT_EQ(c.window, "Assign Photo For John Smith");
  EXPECT_EQ(c.assign, "Assign Above Photo To John Smith");
  EXPECT_EQ(c.remove, "Delete Current Photo For John Smith");
  EXPECT_EQ(c.internet, "Find John Smith Photos Online");
  EXPECT_EQ(PhotoSearchAddress("https://search.example", p),
            "https://search.example/search?q=John%20Smith%20Basketball%20Images");
  // Outer spaces and the closing slash are dropped before the path is added.
  EXPECT_EQ(PhotoSearchAddress(" http://search.example/ ", p),
            "http://search.example/search?q=John%20Smith%20Basketball%20Images");
  // A name can't carry a command or a second parameter into the address.
  EXPECT_EQ(PhotoSearchAddress("https://s.example", Player("A&b=1", "O'Neil;x")),
            "https://s.example/search?q=A%26b%3D1%20O%27Neil%3Bx%20Basketball%20Images");
  // Without http or https and a plain host the result is empty, so there is no address to open.
  for (const char* host : {"", "search.example", "ftp://search.example", "https://", "https:///x", "https://a b",
                           "https://s.example?q=", "file:///etc"})
    EXPECT_EQ(PhotoSearchAddress(host, p), "") << host;
  // Letters, digits and -._~ stay; other bytes are encoded one by one, so a two-byte UTF-8 letter
  // becomes two groups.
  EXPECT_EQ(PercentEncode("Az09-._~ /%\xC3\xA9"), "Az09-._~%20%2F%25%C3%A9");
}

}  // namespace
