#pragma once
// The head-to-head messages as they travel on the connection: a 20-character name padded with
// blanks, then a payload whose length the name fixes. There is no length field, terminator or
// checksum, so a receiver knows where a message ends only from the table of kinds below.
//
// `FrameDecoder` turns the received byte stream into whole messages. It holds the bytes not
// yet taken; a message is taken only once all of it has arrived, and each is taken once. Taking
// a message moves no bytes: the taken ones are dropped from the front only once they are at
// least as many as those still waiting, so a flood of small messages costs time in proportion
// to its length.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zo::net {

// Which copy of the program this is in a head-to-head session.
enum class Role { Host, Client };

enum class Direction { HostToClient, ClientToHost, BothWays };

inline constexpr std::size_t kNameLength = 20;

struct FrameKind {
  std::string_view name;
  Direction direction;
  std::size_t total;         // name and payload
  std::size_t payload;       // bytes after the name (0 for the kinds without payload)
  std::size_t recordLength;  // bytes of the record image inside the payload (0: none)
  int records;               // records of `recordLength` the payload holds (0: none)
  std::size_t recordSlot;    // each record padded to this length (the record file's length)
};

// Every kind of message, in the order of the protocol's table.
const std::array<FrameKind, 18>& FrameKinds();

// The kind of that name (without the padding blanks), or null when there is none.
const FrameKind* FindFrameKind(std::string_view name);

// True when a copy in `role` takes messages of this kind.
bool Receives(Role role, const FrameKind& kind);

// The kind's whole message: its name padded to 20 characters, then the payload. A payload
// shorter than the kind's is padded with zero bytes; a longer one is cut.
std::string BuildFrame(const FrameKind& kind, std::string_view payload = {});
// The same by name; the name must be in the table.
std::string BuildFrame(std::string_view name, std::string_view payload = {});

// One whole received message.
struct Frame {
  const FrameKind* kind = nullptr;
  std::string bytes;  // the whole message, name and payload
  std::string_view Payload() const { return std::string_view(bytes).substr(kNameLength); }
};

class FrameDecoder {
 public:
  explicit FrameDecoder(Role role) : role_(role) {}

  // Adds received bytes behind those not yet taken.
  void Append(std::string_view bytes);
  // Takes the next whole message. Empty while the message at the front is incomplete (it
  // waits for the rest). A name this role does not take leaves no way to find where the next
  // message starts: everything not yet taken is dropped, `DroppedUnknown` counts it and
  // `MetUnreadable` holds until the next `Clear`.
  std::optional<Frame> Next();
  // Drops every byte not yet taken.
  void Clear();

  std::size_t Untaken() const { return pending_.Untaken().size(); }
  int DroppedUnknown() const { return droppedUnknown_; }
  bool MetUnreadable() const { return metUnreadable_; }
  // Bytes moved to the front of the buffer so far; never more than the bytes taken.
  std::size_t BytesMoved() const { return pending_.Moved(); }
  Role role() const { return role_; }

 private:
  // The bytes as received, behind the one way to drop bytes from their front: `erase` counts
  // every byte it moves, so the count holds whichever path drops bytes.
  class CountedBytes {
   public:
    std::string_view view() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }
    void append(std::string_view more) { bytes_.append(more); }
    void erase(std::size_t at, std::size_t n);
    void clear() { bytes_.clear(); }
    std::size_t moved() const { return moved_; }

   private:
    std::string bytes_;
    std::size_t moved_ = 0;
  };

  // The received bytes: those taken stay at the front until `DropTaken` moves the rest there.
  class Received {
   public:
    std::string_view Untaken() const { return bytes_.view().substr(head_); }
    std::size_t Taken() const { return head_; }
    std::size_t Moved() const { return bytes_.moved(); }
    void Append(std::string_view more) { bytes_.append(more); }
    // Marks the next `n` untaken bytes taken (all of them taken: the buffer is emptied).
    void Take(std::size_t n);
    void DropTaken();
    void Clear();

   private:
    CountedBytes bytes_;
    std::size_t head_ = 0;  // where the untaken bytes start
  };

  Role role_;
  Received pending_;
  int droppedUnknown_ = 0;
  bool metUnreadable_ = false;
};

}  // namespace zo::net
