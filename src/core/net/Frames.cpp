/*
 * Holds the table of message kinds and uses it both to build outgoing frames and to cut the
 * received stream back into messages. Received bytes go in through `Append`, and `Next` reads the
 * name at the front, looks up its length and hands out a copy once that many bytes are there.
 * Taken bytes are only skipped by an offset until a later `Append` or an emptied buffer discards
 * them.
 */
#include "net/Frames.h"

#include <algorithm>

namespace zo::net {

namespace {

using D = Direction;

// In each row the total is the payload plus the 20-byte name, and where there are records, their
// number times the slot gives the payload: TEAMCOACHDATA has 2 x 15000 = 30000, so 30020 in all.
// The array size must match the rows, since a missing row would leave a kind with an empty name
// and zero length.
constexpr std::array<FrameKind, 18> kKinds{{
    {"CALLACCEPTED", D::HostToClient, 20, 0, 0, 0, 0},
    {"GAMEDATA", D::HostToClient, 1020, 1000, 878, 1, 1000},
    {"TEAMGAMEDATA", D::HostToClient, 3020, 3000, 1500, 2, 1500},
    {"PLAYERGAMEDATA", D::HostToClient, 90020, 90000, 1499, 60, 1500},
    {"TEAMCOACHDATA", D::HostToClient, 30020, 30000, 13671, 2, 15000},
    {"PLAYBOX", D::HostToClient, 1520, 1500, 1065, 1, 1500},
    {"PLAYCALL", D::ClientToHost, 121, 101, 83, 1, 101},
    {"UPDATE", D::HostToClient, 2720, 2700, 2539, 1, 2700},
    {"PLAYBYPLAY", D::HostToClient, 10020, 10000, 7943, 1, 10000},
    {"CLIENT-RECEIVED-PBP", D::ClientToHost, 20, 0, 0, 0, 0},
    {"CLIENT-VIEWED-PBP", D::ClientToHost, 20, 0, 0, 0, 0},
    {"LINEUP", D::HostToClient, 120, 100, 18, 1, 100},
    {"CLIENT-LINEUP", D::ClientToHost, 1020, 1000, 9, 1, 1000},
    {"ROTATION", D::ClientToHost, 3520, 3500, 3150, 1, 3500},
    {"STRATEGY", D::BothWays, 550, 530, 275, 1, 530},
    {"CHAT", D::BothWays, 85, 65, 0, 0, 0},  // plain text, no record
    {"GAMEDONE", D::HostToClient, 20, 0, 0, 0, 0},
    {"CLIENT-DONE-STARPLAY", D::ClientToHost, 20, 0, 0, 0, 0},
}};

std::string_view NameOf(std::string_view field) {
  const std::size_t end = field.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : field.substr(0, end + 1);
}

}  // namespace

const std::array<FrameKind, 18>& FrameKinds() { return kKinds; }

// The pointer leads into the constant table, so a `Frame` can keep it for as long as it likes.
const FrameKind* FindFrameKind(std::string_view name) {
  for (const FrameKind& k : kKinds)
    if (k.name == name) return &k;
  return nullptr;
}

bool Receives(Role role, const FrameKind& kind) {
  if (kind.direction == Direction::BothWays) return true;
  return role == Role::Host ? kind.direction == Direction::ClientToHost : kind.direction == Direction::HostToClient;
}

std::string BuildFrame(const FrameKind& kind, std::string_view payload) {
  std::string frame(kind.name);
  // A CHAT frame with 5 bytes of text grows from 4 to 20 bytes here, to 25 with the text and to 85
  // with the zero bytes.
  frame.resize(kNameLength, ' ');
  frame.append(payload.substr(0, kind.payload));
  frame.resize(kind.total, '\0');
  return frame;
}

std::string BuildFrame(std::string_view name, std::string_view payload) {
  const FrameKind* kind = FindFrameKind(name);
  return kind ? BuildFrame(*kind, payload) : std::string{};
}

void FrameDecoder::Received::Take(std::size_t n) {
  head_ += n;
  // Emptying a fully taken buffer resets the offset without moving a byte.
  if (head_ == bytes_.size()) Clear();
}

void FrameDecoder::Received::DropTaken() {
  bytes_.erase(0, head_);
  head_ = 0;
}

void FrameDecoder::CountedBytes::erase(std::size_t at, std::size_t n) {
  at = std::min(at, bytes_.size());
  n = std::min(n, bytes_.size() - at);
  moved_ += bytes_.size() - at - n;  // the bytes behind the erased ones move up
  bytes_.erase(at, n);
}

void FrameDecoder::Received::Clear() {
  bytes_.clear();
  head_ = 0;
}

void FrameDecoder::Append(std::string_view bytes) {
  // The taken bytes go once they outnumber those still waiting: each byte is moved at most
  // once for every byte taken before it.
  if (pending_.Taken() > 0 && pending_.Taken() >= Untaken()) pending_.DropTaken();
  pending_.Append(bytes);
}

void FrameDecoder::Clear() {
  pending_.Clear();
  metUnreadable_ = false;
}

std::optional<Frame> FrameDecoder::Next() {
  const std::string_view untaken = pending_.Untaken();
  // The name is looked up only once all 20 of its characters are here: a name cut by the
  // network would otherwise read as an unknown one.
  if (untaken.size() < kNameLength) return std::nullopt;
  const FrameKind* kind = FindFrameKind(NameOf(untaken.substr(0, kNameLength)));
  if (!kind || !Receives(role_, *kind)) {
    ++droppedUnknown_;
    // Only the buffer is cleared, not the whole decoder, whose `Clear` would also reset the flag.
    // The caller needs that flag to tell this empty result from an incomplete message.
    pending_.Clear();
    metUnreadable_ = true;
    return std::nullopt;
  }
  if (untaken.size() < kind->total) return std::nullopt;
  // Copied before `Take`, which may empty the buffer that `untaken` looks into.
  Frame frame{kind, std::string(untaken.substr(0, kind->total))};
  pending_.Take(kind->total);
  return frame;
}

}  // namespace zo::net
