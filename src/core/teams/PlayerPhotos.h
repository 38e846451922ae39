#pragma once
// ZOPHOTOS, "Player Photos": the photo files of the photo folder for the players of one team.
// The window lists every file of the folder in three columns, suggests for the selected player
// the files whose names hold his names, and stores photo names, nicknames and uniform numbers
// into the roster block (the roster saves its team). Everything here is headless; the window
// loads the pictures and asks the questions.
//
// The folder listing comes in no order of its own, so the list is sorted by name ignoring
// letter case; it holds at most 150,000 names (the first ones in that order).
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct PlayerRecord;
struct Session;
struct Settings;

inline constexpr std::size_t kMaxPhotoNames = 150000;
inline constexpr std::size_t kPhotoFileLength = 25;  // PlayerRecord.PhotoFile
inline constexpr const char* kBlankPhoto = "Blank.jpg";
// A photo name the field can't hold would be stored cut and then never be found.
inline constexpr const char* kPhotoNameTooLong = "The photo file name may be at most 25 characters long!";

// Letters folded to lower case (ASCII only: the names are compared as the listing gives them).
std::string FoldCase(std::string_view s);

struct PhotoList {
  std::vector<std::string> names;  // in list order
  // The same names folded, for the matching: one text, name i ending at foldedEnds[i].
  std::string foldedText;
  std::vector<std::uint32_t> foldedEnds;
  std::size_t size() const { return names.size(); }
  std::string_view folded(std::size_t i) const {
    const std::uint32_t begin = i == 0 ? 0 : foldedEnds[i - 1];
    return std::string_view(foldedText).substr(begin, foldedEnds[i] - begin);
  }
};

// The list of `names` as the window shows it: sorted ignoring case (ties by the bytes), cut to
// the first 150,000.
PhotoList MakePhotoList(std::vector<std::string> names);
// The files of `folder`: regular files only, hidden ones (a leading dot) passed over. A missing
// or unreadable folder gives an empty list.
PhotoList ListPhotoFolder(const std::filesystem::path& folder);

// The three columns: the name at list position i (0-based) of n goes to column 1 while i / n
// is at most 0.333, to column 2 while at most 0.666, else to column 3. Columns keep the order,
// so each is a run of the list: `starts[c]` is the first position of column c + 1, `starts[3]`
// is n.
std::array<std::size_t, 4> PhotoColumnStarts(std::size_t n);
// The column (1..3) and the index within it of list position i.
struct PhotoColumnPlace {
  int column = 1;
  std::size_t index = 0;
};
PhotoColumnPlace PhotoColumnOf(std::size_t i, std::size_t n);

// The first list position whose name equals `name` (trimmed at the right) ignoring case.
std::optional<std::size_t> FindPhoto(const PhotoList& list, std::string_view name);

// The suggestions for a player: the positions of the names holding both `first` and `last`
// (ignoring case) in list order, then those holding only `last`. The names are trimmed first;
// an empty name is held by every file name.
std::vector<std::size_t> SuggestPhotos(const PhotoList& list, std::string_view first, std::string_view last);

// ---- nickname and uniform boxes ----
// The box's text trimmed, with an apostrophe put at each end that lacks one ("Magic" gives
// "'Magic'", an empty box "''", a lone "'" stays one).
std::string QuotedNickname(std::string_view text);
// The box's text as the uniform field stores it: blank for an empty box, else the leading
// number's decimal text cut to 2 characters ("07" gives "7", "123" "12", "x" "0").
std::string UniformFromText(std::string_view text);

// ---- "Reset All Player Photos" ----
enum class PhotoNameFormat { FirstLast, LastFirst, CommaFirstLast, CommaLastFirst };
inline constexpr int kPhotoNameFormats = 4;

struct PhotoNameOptions {
  std::array<bool, kPhotoNameFormats> formats{};  // the ticked format boxes, in enum order
  bool yearPrefix = false;
  bool yearSuffix = false;
  std::string customSuffix;
  std::string type = "jpg";
};

// The refusal of the ticked boxes: none or two and more; nothing when exactly one is ticked.
std::optional<std::string> CheckPhotoNameFormats(const PhotoNameOptions& options);
// The confirmation's example ("John_Smith.jpg", "1957-John_Smith.jpg", ...), the one format
// ticked taken.
std::string PhotoNameExample(const PhotoNameOptions& options);
// The name a player of these names and season gets, as stored: the base cut to 25 characters
// and trimmed, then "." and the type, cut to 25 again.
std::string DefaultPhotoName(const PhotoNameOptions& options, std::string_view first, std::string_view last,
                             int seasonYear);

// ---- the window's state over a roster block ----
struct PhotoPlayer {
  int slot = 0;
  std::string caption;  // "Last,First"
};

// The team's players of slots 1 to 30 sorted by the stored last name (the exchange sort).
std::vector<PhotoPlayer> PhotoPlayers(const Session& s, int side, int team);

// What a player's selection shows.
struct PhotoSelection {
  std::string playerLabel;    // "First Last"
  std::string fileNameLabel;  // "File Name: " and the stored name
  std::string useCaption;     // "Use Photo For First Last"
  std::string nickname;       // for the nickname box
  std::string uniform;        // for the uniform box
  std::string currentPhoto;   // the path of his stored photo (empty when he has no name)
  std::optional<std::size_t> listed;  // the list position of his photo, when it is listed
  std::vector<std::size_t> suggestions;
};

class PlayerPhotosModel {
 public:
  PlayerPhotosModel(Session& session, int side, int team);

  // Each activation: the photo folder as the league's rules set it, the player list, the
  // photo list; no player selected.
  void Activate(PhotoList photos);
  // The folder the listing reads (the photo folder of the settings, set by `Activate`).
  std::filesystem::path Folder() const;

  const PhotoList& photos() const { return photos_; }
  const std::vector<PhotoPlayer>& players() const { return players_; }
  int selected() const { return selected_; }
  const std::string& chosen() const { return chosen_; }
  bool assignAllEnabled() const { return assignAll_; }

  // The player of list row `row`; nothing when the row holds none (the selection stays).
  std::optional<PhotoSelection> SelectPlayer(int row);
  // The path of a photo name in the folder (a plain name only); empty when none is left.
  std::string PhotoPath(std::string_view name) const;
  // A preview of `name` loaded: it becomes the chosen photo and "Assign To All" is offered.
  void Choose(std::string name);
  // The photo chosen at an earlier opening, kept as the chosen one; "Assign To All" waits for a
  // new choice.
  void KeepChosen(std::string name) { chosen_ = std::move(name); }

  // "Use Photo": the refusal, else nothing and the selected player has the chosen photo.
  std::optional<std::string> UsePhoto();
  std::string AssignAllQuestion() const;
  // "Assign Photo To All Players" answered Yes: every slot 1 to 30 of the block.
  std::optional<std::string> AssignToAll();
  // The confirmation of the default names; nothing with the refusal in `refusal`.
  std::optional<std::string> DefaultNamesQuestion(const PhotoNameOptions& options, std::string& refusal) const;
  // The default names answered Yes: every slot 1 to 30.
  void AssignDefaultNames(const PhotoNameOptions& options);
  // "Delete This Photo Assignment": the selected player's name blank.
  bool DeleteSelected();
  // "Delete All Assignments For This Team" answered Yes: every slot gets "Blank.jpg".
  void DeleteAll();
  // The boxes' text changed: stored for the selected player (nothing without one).
  void SetNickname(std::string_view text);
  void SetUniform(std::string_view text);

  PlayerRecord* SelectedPlayer();

 private:
  Session& s_;
  int side_;
  int team_;
  PhotoList photos_;
  std::vector<PhotoPlayer> players_;
  int selected_ = 0;
  std::string chosen_;
  bool assignAll_ = false;
};

// The preview's width for its height: the height over the league's photo aspect ratio (height
// to width); a ratio that is not above 0 counts as the usual 1.5.
int PhotoPreviewWidth(int height, double aspectRatio);

inline constexpr const char* kNoPhotoSelected = "No Photo Selected!";
inline constexpr const char* kPhotosReset = "Player Photos Have Been Reset!";
inline constexpr const char* kDeleteAllPhotosQuestion = "Delete Photo Assignments For All Players?";

}  // namespace zo
