/*
 * Lists the image files of a folder, checks the one picked for a player and puts its name in his
 * PhotoFile, and builds the address of a web image search for him. Activate blanks the selection;
 * Click stores the picked name and sets a nonzero length only after the file passes its checks.
 * Assign relies on that length, so a successful Click has to come first. Assign and Delete change
 * only the record handed to them, and saving it is left to the caller.
 */
#include "teams/PhotoAssignment.h"

#include <algorithm>

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "teams/PlayerPhotos.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

std::string FullName(const PlayerRecord& p) { return Trim(p.FirstName) + " " + Trim(p.LastName); }

// Wants a scheme with at least one character after it. A '?' or '#' is refused because the search
// path appended later would land inside the query or fragment.
bool IsHttpHost(std::string_view host) {
  const std::string low = FoldCase(host);
  std::size_t rest = 0;
  if (low.rfind("https://", 0) == 0) rest = 8;
  else if (low.rfind("http://", 0) == 0) rest = 7;
  else return false;
  if (rest >= host.size()) return false;
  for (unsigned char c : host)
    if (c <= 32 || c == 127 || c == '?' || c == '#') return false;
  return host[rest] != '/';
}

}  // namespace

bool IsListedPhotoName(std::string_view name) {
  const std::string low = FoldCase(name);
  return low.find(".jpg") != std::string::npos || low.find(".jpeg") != std::string::npos ||
         low.find(".bmp") != std::string::npos;
}

std::vector<std::string> ListAssignablePhotos(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return names;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    // The name cut from the entry's own path: one copy a name, not two.
    const std::string& full = it->path().native();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as the
    // name.
    std::string name(full, full.rfind('/') + 1);
    std::error_code kind;
    if (name.empty() || name[0] == '.' || !IsListedPhotoName(name) || !it->is_regular_file(kind)) continue;
    names.push_back(std::move(name));
  }
  // The sort of the photos window: the names ignoring case.
  return MakePhotoList(std::move(names)).names;
}

bool IsMeasuredPhotoName(std::string_view name) {
  // Four characters are compared, so a ".jpeg" file is matched by "JPEG" without its dot.
  const std::string end = UCase(Right(name, 4));
  return end == ".BMP" || end == ".JPG" || end == "JPEG" || end == ".GIF";
}

PhotoAssignmentCaptions PhotoAssignmentCaptionsFor(const PlayerRecord& player) {
  const std::string name = FullName(player);
  return {"Assign Photo For " + name, "Assign Above Photo To " + name, "Delete Current Photo For " + name,
          "Find " + name + " Photos Online"};
}

std::string PercentEncode(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // The unsigned type keeps bytes above 127 positive, so c >> 4 stays a valid index: byte 0xC3
  // becomes %C3.
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string PhotoSearchAddress(std::string_view host, const PlayerRecord& player) {
  std::string h = Trim(host);
  while (!h.empty() && h.back() == '/') h.pop_back();
  if (!IsHttpHost(h)) return {};
  return h + "/search?q=" + PercentEncode(FullName(player) + " Basketball Images");
}

void PhotoAssignment::Activate() {
  picked_ = kBlankPhoto;
  length_ = 0;
}

bool PhotoAssignment::Click(const fs::path& folder, std::string name,
                            const std::function<bool(const fs::path&)>& loads) {
  // The name is kept even when a check below refuses it, but the length stays 0. The cheap name
  // and size checks run before the image is loaded.
  picked_ = std::move(name);
  length_ = 0;
  const std::string plain = PlainFileName(picked_);
  if (plain.empty() || plain != picked_ || !IsMeasuredPhotoName(picked_)) return false;
  const fs::path file = folder / plain;
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec || size <= kPhotoPreviewMinBytes) return false;
  if (!loads(file)) return false;
  length_ = size;
  return true;
}

std::optional<std::string> PhotoAssignment::Assign(PlayerRecord& player) const {
  if (length_ < kPhotoAssignMinBytes) return std::string(kBlankImageRefusal);
  // A refusal returns its message with the record untouched; an empty optional means the photo was
  // assigned.
  if (picked_.size() > kPhotoFileLength) return std::string(kPhotoNameTooLong);
  AssignFixedText(player.PhotoFile, picked_, kPhotoFileLength);
  return std::nullopt;
}

void PhotoAssignment::Delete(PlayerRecord& player) { AssignFixedText(player.PhotoFile, kBlankPhoto, kPhotoFileLength); }

}  // namespace zo
