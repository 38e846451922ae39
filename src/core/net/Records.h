#pragma once
// Payloads of the head-to-head messages as record images, through the one record layer: a
// payload holds the byte image of its kind's record (fields in order, no gaps, little-endian
// numbers, blank-padded texts), then filler bytes up to the kind's payload length. The kinds
// that carry league records hold several, each padded to the record file's length.
//
// Each kind's own record type (its `Fields(io)` list) lives beside its sender and receiver;
// the helpers here only place the images in the payload and take them out again.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/RecordFile.h"
#include "net/Frames.h"

namespace zo::net {

// A game value in a one-byte field: a value past the field's range travels at its limit.
template <class T>
std::uint8_t Byte(T v) {
  return static_cast<std::uint8_t>(std::clamp<long long>(static_cast<long long>(v), 0, 255));
}

// The payload of a kind of one record: its image, then zero filler.
template <class R>
std::string PayloadImage(const FrameKind& kind, const R& record) {
  const std::vector<std::uint8_t> image = EncodeRecord(record);
  std::string payload(image.begin(), image.end());
  payload.resize(kind.payload, '\0');
  return payload;
}

// The payload of a kind of several records: record i at i times the record file's length.
template <class R>
std::string PayloadImage(const FrameKind& kind, const std::vector<R>& records) {
  std::string payload(kind.payload, '\0');
  for (std::size_t i = 0; i < records.size() && i < static_cast<std::size_t>(kind.records); ++i) {
    const std::vector<std::uint8_t> image = EncodeRecord(records[i]);
    const std::size_t length = std::min(image.size(), kind.recordSlot);
    std::copy_n(image.begin(), length, payload.begin() + static_cast<std::ptrdiff_t>(i * kind.recordSlot));
  }
  return payload;
}

// Record `index` (0 = the first) of a received payload. Only the record's own bytes are read:
// the filler is never looked at, and bytes a short payload lacks read as zeros and blanks.
template <class R>
R PayloadRecord(const FrameKind& kind, std::string_view payload, int index = 0) {
  R record{};
  const std::size_t slot = kind.recordSlot ? kind.recordSlot : kind.payload;
  const std::size_t at = static_cast<std::size_t>(index) * slot;
  if (index < 0 || at >= payload.size()) return record;
  const std::size_t length = kind.recordLength ? kind.recordLength : slot;  // CHAT: the text alone
  const std::size_t avail = std::min({payload.size() - at, length, slot});
  DecodeRecord(record, reinterpret_cast<const std::uint8_t*>(payload.data() + at), avail);
  return record;
}

// The CHAT payload: the text, padded with blanks (no record conversion on the wire, but the
// same single-byte text rule as the record fields).
struct ChatPayload {
  static constexpr std::size_t kFileLength = 65;
  std::string Text;
  template <class IO>
  void Fields(IO& io) {
    io.text("Text", Text, 65);
  }
};

// The text of a received CHAT: its 65 characters without leading and trailing blanks.
std::string ChatText(std::string_view payload);
// A CHAT message carrying `text`, cut or padded with blanks to 65 characters.
std::string ChatFrame(std::string_view text);

}  // namespace zo::net
