#include "data/GameBoxRecord.h"

#include <cstring>
#include <optional>

#include "data/NumText.h"
#include "data/RecordEncode.h"

namespace zo {

std::vector<std::uint8_t> EncodeGameBox(const GameBoxRecord& box) {
  std::vector<std::uint8_t> bytes(GameBoxRecord::kFileLength);
  EncodeGameBoxInto(box, bytes.data());
  return bytes;
}

void EncodeGameBoxInto(const GameBoxRecord& box, std::uint8_t* out) {
  const bool fits = Len(box.CoachTypeTexts[0]) <= 1 && Len(box.CoachTypeTexts[1]) <= 1 && Len(box.GameType) <= 1;
  std::optional<GameBoxRecord> cut;
  if (!fits) {
    cut.emplace(box);
    for (std::string& text : cut->CoachTypeTexts) text = Left(text, 1);
    cut->GameType = Left(cut->GameType, 1);
  }
  const GameBoxRecord& rec = cut ? *cut : box;
  // Field by field into the slot; the bytes after the data are 0.
  SlotFieldWriter writer(out, GameBoxRecord::kFileLength, true);
  const_cast<GameBoxRecord&>(rec).Fields(writer);
  if (!writer.Failed()) {
    std::memset(out + writer.Position(), 0, GameBoxRecord::kFileLength - writer.Position());
    return;
  }
  // Longer than the slot (cannot happen with one-character counted texts): cut to it.
  std::vector<std::uint8_t> bytes = EncodeRecord(rec);
  bytes.resize(GameBoxRecord::kFileLength, 0);
  std::memcpy(out, bytes.data(), bytes.size());
}

GameBoxRecord DecodeGameBox(const std::uint8_t* bytes, std::size_t size) {
  GameBoxRecord box;
  DecodeRecord(box, bytes, size < GameBoxRecord::kFileLength ? size : GameBoxRecord::kFileLength);
  return box;
}

}  // namespace zo
