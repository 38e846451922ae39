#include "season/GameBoxRecord.h"

#include "data/NumText.h"

namespace zo {

std::vector<std::uint8_t> EncodeGameBox(const GameBoxRecord& box) {
  std::vector<std::uint8_t> bytes;
  const bool fits = Len(box.CoachTypeTexts[0]) <= 1 && Len(box.CoachTypeTexts[1]) <= 1 && Len(box.GameType) <= 1;
  if (fits) {
    bytes = EncodeRecord(box);
  } else {
    GameBoxRecord cut = box;
    for (std::string& text : cut.CoachTypeTexts) text = Left(text, 1);
    cut.GameType = Left(cut.GameType, 1);
    bytes = EncodeRecord(cut);
  }
  bytes.resize(GameBoxRecord::kFileLength, 0);
  return bytes;
}

GameBoxRecord DecodeGameBox(const std::uint8_t* bytes, std::size_t size) {
  GameBoxRecord box;
  DecodeRecord(box, bytes, size < GameBoxRecord::kFileLength ? size : GameBoxRecord::kFileLength);
  return box;
}

}  // namespace zo
