/*
 * Turns a folder listing into a sorted list of photo names and writes photo names, nicknames and
 * uniform numbers into one side's roster block. A listing runs from ListPhotoFolder through
 * MakePhotoList, which keeps a folded copy of each kept name for matching, to Activate, which also
 * builds the player rows. SelectPlayer turns a row into a slot, and the single-player edits act on
 * that slot. Choose or KeepChosen sets the name that UsePhoto and AssignToAll store. Edits go
 * straight into the session's Rosters; writing them to disk is left to the caller.
 */
#include "teams/PlayerPhotos.h"

#include <algorithm>
#include <cmath>

#include <algorithm>
#include <cstdint>

#include "data/DataFolders.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/Session.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Indexed by the value of PhotoNameFormat, so the order here must follow the enum's.
const char* const kFormatExamples[] = {"John_Smith", "Smith_John", "John,Smith", "Smith,John"};

std::string FormatName(PhotoNameFormat format, const std::string& first, const std::string& last) {
  switch (format) {
    case PhotoNameFormat::FirstLast: return first + "_" + last;
    case PhotoNameFormat::LastFirst: return last + "_" + first;
    case PhotoNameFormat::CommaFirstLast: return first + "," + last;
    case PhotoNameFormat::CommaLastFirst: return last + "," + first;
  }
  // Reached only by a value outside the four enumerators.
  return {};
}

// The one format ticked; FirstLast when the check has not been made.
PhotoNameFormat TickedFormat(const PhotoNameOptions& o) {
  for (int f = 0; f < kPhotoNameFormats; ++f)
    if (o.formats[At(f)]) return static_cast<PhotoNameFormat>(f);
  return PhotoNameFormat::FirstLast;
}

// The suffix, else the year forms, around a base name.
std::string WithYear(const PhotoNameOptions& o, std::string base, const std::string& year) {
  // A custom suffix replaces both year forms and is joined without a separator. Without one, both
  // year boxes may apply together: "John_Smith" becomes "1957-John_Smith-1957".
  if (!o.customSuffix.empty()) return base + o.customSuffix;
  if (o.yearPrefix) base = year + "-" + base;
  if (o.yearSuffix) base += "-" + year;
  return base;
}

// True when the side has no roster block to work on. Index 0 counts as blocked too, so sides start
// at 1; callers test this before they index Rosters.
bool Blocked(int side) { return side < 1 || side >= static_cast<int>(RosterBlocks::size()); }

}  // namespace

// Bytes outside A to Z pass unchanged, so the result has the same length as the input and UTF-8
// sequences stay whole.
std::string FoldCase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

// Sorts small keys instead of the strings themselves; the names stay in place until the order is
// settled and are then moved out once each.
PhotoList MakePhotoList(std::vector<std::string> names) {
  // The folded names in one buffer, and per name a key whose first sixteen folded bytes decide
  // most comparisons without leaving the key: a folder of 150,000 names sorts in a few tens of
  // milliseconds this way.
  struct Key {
    std::uint64_t prefix;
    std::uint64_t prefix2;  // the next eight bytes
    // Offsets rather than pointers tie a key to the buffer; being 32 bits wide, they need the
    // names to total less than 4 GiB.
    std::uint32_t offset;
    std::uint32_t length;
    std::uint32_t index;
  };
  std::string buffer;
  std::size_t total = 0;
  for (const std::string& n : names) total += n.size();
  buffer.reserve(total);
  std::vector<Key> keys(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    Key& k = keys[i];
    k.offset = static_cast<std::uint32_t>(buffer.size());
    k.length = static_cast<std::uint32_t>(names[i].size());
    k.index = static_cast<std::uint32_t>(i);
    // This must fold exactly as FoldCase does, because FindPhoto and SuggestPhotos compare the
    // stored folded text with FoldCase's result.
    for (char c : names[i]) buffer += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    k.prefix = k.prefix2 = 0;
    for (std::size_t b = 0; b < 16; ++b) {
      std::uint64_t& word = b < 8 ? k.prefix : k.prefix2;
      // The first byte lands in the highest position, so comparing the integers gives byte order.
      // Short names are filled with zeros: "ab" gives 0x6162000000000000, which sorts before
      // "abc". The unsigned cast keeps bytes above 127 from being sign-extended over the rest of
      // the word.
      word = (word << 8) | (b < k.length ? static_cast<unsigned char>(buffer[k.offset + b]) : 0u);
    }
  }
  const auto before = [&](const Key& a, const Key& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    if (a.prefix2 != b.prefix2) return a.prefix2 < b.prefix2;
    // Equal prefixes don't prove equal names: they may differ past byte 16, so the whole folded
    // text decides.
    const std::string_view fa(buffer.data() + a.offset, a.length), fb(buffer.data() + b.offset, b.length);
    if (fa != fb) return fa < fb;
    return names[a.index] < names[b.index];  // the same name in two letter cases: by the bytes
  };
  // When there are too many names, nth_element first brings the smallest `kept` keys to the front,
  // so the full sort below runs on those alone. Both steps need the same comparison, or the cut
  // would keep the wrong names.
  const std::size_t kept = std::min(names.size(), kMaxPhotoNames);
  if (kept < keys.size()) std::nth_element(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(kept), keys.end(), before);
  keys.resize(kept);
  std::sort(keys.begin(), keys.end(), before);
  PhotoList list;
  list.names.reserve(kept);
  list.foldedEnds.reserve(kept);
  list.foldedText.reserve(total);
  for (const Key& k : keys) {
    list.foldedText.append(buffer, k.offset, k.length);
    list.foldedEnds.push_back(static_cast<std::uint32_t>(list.foldedText.size()));
    // Moving is possible only now that sorting is over, since the comparison reads `names` to
    // break ties. Each index occurs in one key, so no name is moved twice.
    list.names.push_back(std::move(names[k.index]));
  }
  return list;
}

// Uses the error-code forms of the filesystem calls, so an unreadable folder or entry doesn't
// throw. If stepping fails midway, the names read so far are still listed.
PhotoList ListPhotoFolder(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return {};
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    // The name cut from the entry's own path: one copy a name, not two.
    const std::string& full = it->path().native();
    // For "/photos/a.jpg" the cut starts after the last slash and gives "a.jpg". Without a slash
    // rfind returns npos, and npos + 1 wraps to 0, which takes the whole string.
    std::string name(full, full.rfind('/') + 1);
    if (name.empty() || name[0] == '.') continue;
    // A separate error code, so that an entry whose type can't be read is skipped without ending
    // the loop through `ec`.
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    names.push_back(std::move(name));
  }
  return MakePhotoList(std::move(names));
}

// With n = 10 the starts are 0, 4, 7 and 10: position 3 (0.3) is still within 0.333 and position 4
// is past it. For n = 0 neither loop below evaluates the division, and all starts are 0.
std::array<std::size_t, 4> PhotoColumnStarts(std::size_t n) {
  // The first position past a bound, by the rule's own test, searched from n times the bound.
  const auto firstAbove = [n](double bound) {
    const auto above = [n, bound](std::size_t i) { return static_cast<double>(i) / static_cast<double>(n) > bound; };
    // Only a first guess, as the product may round to either side of the bound; the two loops then
    // step to the exact position by the division test.
    std::size_t i = std::min(n, static_cast<std::size_t>(bound * static_cast<double>(n)));
    while (i > 0 && above(i - 1)) --i;
    while (i < n && !above(i)) ++i;
    return i;
  };
  return {0, firstAbove(0.333), firstAbove(0.666), n};
}

// Expects i below n. For i = 5 of 10 the starts 0, 4, 7 put it in column 2 at index 1.
PhotoColumnPlace PhotoColumnOf(std::size_t i, std::size_t n) {
  const auto starts = PhotoColumnStarts(n);
  PhotoColumnPlace place;
  place.column = i >= starts[2] ? 3 : i >= starts[1] ? 2 : 1;
  place.index = i - starts[At(place.column - 1)];
  return place;
}

// Names differing only in letter case stand next to each other in byte order, so the scan returns
// the one with the smaller bytes. Both sides are folded, and the padding of a stored field is
// trimmed off first.
std::optional<std::size_t> FindPhoto(const PhotoList& list, std::string_view name) {
  const std::string wanted = FoldCase(RTrim(name));
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list.folded(i) == wanted) return i;
  return std::nullopt;
}

std::vector<std::size_t> SuggestPhotos(const PhotoList& list, std::string_view first, std::string_view last) {
  const std::string f = FoldCase(Trim(first));
  const std::string l = FoldCase(Trim(last));
  std::vector<std::size_t> both, lastOnly;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string_view name = list.folded(i);
    // The last name is required: a file that holds only the first name is not suggested.
    if (name.find(l) == std::string::npos) continue;
    (name.find(f) != std::string::npos ? both : lastOnly).push_back(i);
  }
  both.insert(both.end(), lastOnly.begin(), lastOnly.end());
  return both;
}

std::string QuotedNickname(std::string_view text) {
  std::string t = Trim(text);
  if (t == "'") return t;  // a lone apostrophe counts as both ends
  if (t.empty() || t.front() != '\'') t.insert(t.begin(), '\'');
  // The size test covers the empty box, whose text is now just the opening apostrophe; without it
  // that one character would pass for the closing one as well.
  if (t.size() == 1 || t.back() != '\'') t += '\'';
  return t;
}

std::string UniformFromText(std::string_view text) {
  // Caught before Val, so that an emptied box stores blanks rather than a number.
  if (Trim(text).empty()) return FixedText("", 2);
  return FixedText(CStr(Val(text)), 2);
}

// The returned text is the refusal, so a result that tests true means the options can't be used.
std::optional<std::string> CheckPhotoNameFormats(const PhotoNameOptions& options) {
  const auto ticked = std::count(options.formats.begin(), options.formats.end(), true);
  if (ticked == 0) return std::string("You must select a photo format!");
  if (ticked > 1) return std::string("You may select only one photo format!");
  return std::nullopt;
}

std::string PhotoNameExample(const PhotoNameOptions& options) {
  const std::string base = kFormatExamples[static_cast<int>(TickedFormat(options))];
  return WithYear(options, base, "1957") + "." + options.type;
}

// For John Smith of 1957 with the year prefix, the base "1957-John_Smith" and the type "jpg" give
// "1957-John_Smith.jpg", 19 characters and so within the field.
std::string DefaultPhotoName(const PhotoNameOptions& options, std::string_view first, std::string_view last,
                             int seasonYear) {
  const std::string base = WithYear(options, FormatName(TickedFormat(options), Trim(first), Trim(last)), CStr(seasonYear));
  return FixedText(Trim(Left(base, kPhotoFileLength)) + "." + options.type, kPhotoFileLength);
}

// The sort isn't stable, and replacing it may reorder players who share a last name. With B in
// slot 1, B in slot 2 and A in slot 3, the first pass swaps slots 1 and 3, giving the order 3, 2,
// 1.
std::vector<PhotoPlayer> PhotoPlayers(const Session& s, int side, int team) {
  std::vector<PhotoPlayer> players;
  if (Blocked(side)) return players;
  const RosterBlock& block = s.Rosters[At(side)];
  std::vector<int> slots;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
    if (block[slot].TeamNumber == team) slots.push_back(slot);
  // The exchange sort on the whole stored last name, by byte.
  for (std::size_t i = 0; i < slots.size(); ++i)
    for (std::size_t j = i; j < slots.size(); ++j)
      if (block[slots[i]].LastName > block[slots[j]].LastName) std::swap(slots[i], slots[j]);
  for (int slot : slots) players.push_back({slot, Trim(block[slot].LastName) + "," + Trim(block[slot].FirstName)});
  return players;
}

// Holds the session by reference, so the session must outlive the model. The player list stays
// empty until Activate is called.
PlayerPhotosModel::PlayerPhotosModel(Session& session, int side, int team) : s_(session), side_(side), team_(team) {}

// The chosen name survives an activation, but assigning it to all is switched off until Choose is
// called again.
void PlayerPhotosModel::Activate(PhotoList photos) {
  photos_ = std::move(photos);
  players_ = PhotoPlayers(s_, side_, team_);
  selected_ = 0;
  assignAll_ = false;
}

int PhotoPreviewWidth(int height, double aspectRatio) {
  // Written as !(x > 0) so that NaN falls back to 1.5 too. A height of 100 then gives 66.67,
  // rounded to 67; the result is at least 1.
  if (!(aspectRatio > 0) || !std::isfinite(aspectRatio)) aspectRatio = 1.5;
  return std::max(1, static_cast<int>(std::lround(height / aspectRatio)));
}

fs::path PlayerPhotosModel::Folder() const { return fs::path(s_.settings.PhotoFolder); }

// The pointer leads into the session's own block, so writing through it changes the roster at
// once. Slot 0 means no selection.
PlayerRecord* PlayerPhotosModel::SelectedPlayer() {
  if (selected_ == 0 || Blocked(side_)) return nullptr;
  return &s_.Rosters[At(side_)][selected_];
}

std::string PlayerPhotosModel::PhotoPath(std::string_view name) const {
  const std::string plain = PlainFileName(Trim(name));
  // With no folder set, a bare name would resolve against the working directory, so the path is
  // left empty instead.
  if (plain.empty() || s_.settings.PhotoFolder.empty()) return {};
  return (Folder() / plain).string();
}

std::optional<PhotoSelection> PlayerPhotosModel::SelectPlayer(int row) {
  if (row < 0 || row >= static_cast<int>(players_.size())) return std::nullopt;
  selected_ = players_[At(row)].slot;
  // The pointer can't be null here: `players_` has rows only when the side has a block, and their
  // slots start at 1.
  const PlayerRecord& p = *SelectedPlayer();
  PhotoSelection sel;
  sel.playerLabel = Trim(p.FirstName) + " " + Trim(p.LastName);
  sel.fileNameLabel = "File Name: " + Trim(p.PhotoFile);
  sel.useCaption = "Use Photo For " + sel.playerLabel;
  sel.nickname = Trim(s_.Rosters[At(side_)].PlayerNicknames[At(selected_)]);
  sel.uniform = Trim(p.Uniform);
  sel.listed = FindPhoto(photos_, p.PhotoFile);
  // A name listed in another letter case is the file the folder holds.
  sel.currentPhoto = PhotoPath(sel.listed ? photos_.names[*sel.listed] : RTrim(p.PhotoFile));
  sel.suggestions = SuggestPhotos(photos_, p.FirstName, p.LastName);
  return sel;
}

void PlayerPhotosModel::Choose(std::string name) {
  chosen_ = std::move(name);
  assignAll_ = true;
}

// With no player selected, nothing is stored and the result is empty, the same as after a
// successful store.
std::optional<std::string> PlayerPhotosModel::UsePhoto() {
  if (chosen_.empty()) return std::string(kNoPhotoSelected);
  if (chosen_.size() > kPhotoFileLength) return std::string(kPhotoNameTooLong);
  if (PlayerRecord* p = SelectedPlayer()) AssignFixedText(p->PhotoFile, chosen_, kPhotoFileLength);
  return std::nullopt;
}

std::string PlayerPhotosModel::AssignAllQuestion() const { return "Assign " + chosen_ + " to ALL players?"; }

std::optional<std::string> PlayerPhotosModel::AssignToAll() {
  if (chosen_.empty()) return std::string(kNoPhotoSelected);
  if (chosen_.size() > kPhotoFileLength) return std::string(kPhotoNameTooLong);
  if (Blocked(side_)) return std::nullopt;
  // Goes over each slot whatever its TeamNumber, unlike PhotoPlayers, which picks out one team.
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
    AssignFixedText(s_.Rosters[At(side_)][slot].PhotoFile, chosen_, kPhotoFileLength);
  return std::nullopt;
}

// Exactly one of the two texts is filled: the returned question, or `refusal` with an empty
// result.
std::optional<std::string> PlayerPhotosModel::DefaultNamesQuestion(const PhotoNameOptions& options,
                                                                   std::string& refusal) const {
  if (auto r = CheckPhotoNameFormats(options)) {
    refusal = *r;
    return std::nullopt;
  }
  refusal.clear();
  return "Assign photo names in the format: " + PhotoNameExample(options) + "?";
}

void PlayerPhotosModel::AssignDefaultNames(const PhotoNameOptions& options) {
  // The formats are tested again here because TickedFormat would quietly take the first of several
  // ticked boxes.
  if (Blocked(side_) || CheckPhotoNameFormats(options)) return;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    PlayerRecord& p = s_.Rosters[At(side_)][slot];
    p.PhotoFile = DefaultPhotoName(options, p.FirstName, p.LastName, p.SeasonYear);
  }
}

bool PlayerPhotosModel::DeleteSelected() {
  PlayerRecord* p = SelectedPlayer();
  if (p == nullptr) return false;
  // Stores an empty name, for which PhotoPath gives no path; DeleteAll stores the file name
  // kBlankPhoto instead, which is looked up like other photos.
  AssignFixedText(p->PhotoFile, "", kPhotoFileLength);
  return true;
}

void PlayerPhotosModel::DeleteAll() {
  if (Blocked(side_)) return;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
    AssignFixedText(s_.Rosters[At(side_)][slot].PhotoFile, kBlankPhoto, kPhotoFileLength);
}

void PlayerPhotosModel::SetNickname(std::string_view text) {
  PlayerRecord* p = SelectedPlayer();
  if (p == nullptr) return;
  const std::string quoted = QuotedNickname(text);
  // The nickname is held twice, in the block's list and in the player's record, and both must
  // change together; SelectPlayer shows the one from the list.
  s_.Rosters[At(side_)].PlayerNicknames[At(selected_)] = quoted;
  AssignFixedText(p->Nickname, quoted, 30);
}

void PlayerPhotosModel::SetUniform(std::string_view text) {
  if (PlayerRecord* p = SelectedPlayer()) p->Uniform = UniformFromText(text);
}

}  // namespace zo
