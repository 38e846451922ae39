#pragma once
// ZoPlayerPhotoAssignment, "Assign New Player Photo": one player's photo from the photo
// folder, opened by a click on the player card's picture. A clicked file is measured; one of
// more than 100 bytes whose picture loads may be assigned (Assign refuses anything under 50
// bytes, so a file never measured is refused). Delete stores "Blank.jpg". The web search goes
// to a search page on the host the settings name, with the player's names as its encoded query.
// Changes reach the roster block only; the roster saves its team.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct PlayerRecord;

inline constexpr std::uintmax_t kPhotoPreviewMinBytes = 100;  // a preview needs more than this
inline constexpr std::uintmax_t kPhotoAssignMinBytes = 50;    // Assign needs at least this
inline constexpr const char* kBlankImageRefusal = "Can't assign a blank image!";
inline constexpr const char* kPageNotFound = "Unable To Find Page!";

// The files the window lists: those whose names hold ".jpg", ".jpeg" or ".bmp" ignoring case
// (so "x.jpg.gif" is listed and "x.gif" is not), sorted ignoring case; hidden files and
// folders passed over.
bool IsListedPhotoName(std::string_view name);
std::vector<std::string> ListAssignablePhotos(const std::filesystem::path& folder);

// The kind the length is measured for: the last four characters, upper-cased, are ".BMP",
// ".JPG", "JPEG" or ".GIF".
bool IsMeasuredPhotoName(std::string_view name);

struct PhotoAssignmentCaptions {
  std::string window;    // "Assign Photo For First Last"
  std::string assign;    // "Assign Above Photo To First Last"
  std::string remove;    // "Delete Current Photo For First Last"
  std::string internet;  // "Find First Last Photos Online"
};
PhotoAssignmentCaptions PhotoAssignmentCaptionsFor(const PlayerRecord& player);

// The search page's address for the player: the host, "/search?q=" and the query "First Last
// Basketball Images" percent-encoded (every byte but letters, digits and "-._~"). Empty when
// the host is empty or not an http or https address.
std::string PhotoSearchAddress(std::string_view host, const PlayerRecord& player);
// Percent-encoding of a query's bytes.
std::string PercentEncode(std::string_view text);

// The window's state between a file click and Assign.
class PhotoAssignment {
 public:
  // Each activation: nothing picked.
  void Activate();
  // A click on a file of the folder: measured when its kind is one measured, previewed (by
  // `loads`, given the path) when over 100 bytes; the length counts only once the preview
  // loaded. Returns whether the preview shows a picture.
  bool Click(const std::filesystem::path& folder, std::string name,
             const std::function<bool(const std::filesystem::path&)>& loads);
  // Assign: the refusal, or nothing with the picked name stored in the player's record.
  std::optional<std::string> Assign(PlayerRecord& player) const;
  // Delete: "Blank.jpg".
  static void Delete(PlayerRecord& player);

  const std::string& picked() const { return picked_; }
  std::uintmax_t length() const { return length_; }

 private:
  std::string picked_ = "Blank.jpg";
  std::uintmax_t length_ = 0;
};

}  // namespace zo
