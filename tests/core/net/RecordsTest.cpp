// Payload images through the record layer: where each record sits in its payload, and the
// chat text.
#include <gtest/gtest.h>

#include "data/GamePlanRecord.h"
#include "data/PlayerRecord.h"
#include "data/TeamRecord.h"
#include "data/NumText.h"
#include "net/Records.h"

namespace zo::net {
namespace {

// The lookup result is dereferenced unchecked, so pass only names that FindFrameKind knows.
const FrameKind& Kind(std::string_view name) { return *FindFrameKind(name); }

// Two sizes are compared for each kind: the bytes a record's fields fill, and the slot, which is
// the distance from one record to the next and may be larger.
TEST(PayloadRecords, TheLeagueRecordKindsCarryTheFileRecords) {
  EXPECT_EQ(RecordBytes<TeamRecord>(), Kind("TEAMGAMEDATA").recordLength);
  EXPECT_EQ(TeamRecord::kFileLength, Kind("TEAMGAMEDATA").recordSlot);
  EXPECT_EQ(RecordBytes<PlayerRecord>(), Kind("PLAYERGAMEDATA").recordLength);
  EXPECT_EQ(PlayerRecord::kFileLength, Kind("PLAYERGAMEDATA").recordSlot);
  EXPECT_EQ(RecordBytes<GamePlanRecord>(), Kind("TEAMCOACHDATA").recordLength);
  EXPECT_EQ(GamePlanRecord::kFileLength, Kind("TEAMCOACHDATA").recordSlot);
}

TEST(PayloadRecords, SeveralRecordsSitAtTheirSlotsAndReadBack) {
  const FrameKind& players = Kind("PLAYERGAMEDATA");
  std::vector<PlayerRecord> records(60);
  records[0].FirstName = "Ann";
  records[1].FirstName = "Bo";
  records[59].FirstName = "Zed";
  const std::string payload = PayloadImage(players, records);
  ASSERT_EQ(payload.size(), players.payload);
  // The offset is signed, so it is checked before the casts below, where a negative value would
  // wrap to a huge position.
  const auto first = LayoutOf<PlayerRecord>().Offset("FirstName");
  ASSERT_GE(first, 0);
  // Record i starts at i * 1500. "Bo" is shorter than its field, so the third character is blank
  // padding.
  EXPECT_EQ(payload.substr(1500 + static_cast<std::size_t>(first), 3), "Bo ");
  EXPECT_EQ(payload.substr(59 * 1500 + static_cast<std::size_t>(first), 3), "Zed");
  // The slot's last byte is filler.
  EXPECT_EQ(payload[1499], '\0');
  EXPECT_EQ(Trim(PayloadRecord<PlayerRecord>(players, payload, 59).FirstName), "Zed");
  EXPECT_EQ(Trim(PayloadRecord<PlayerRecord>(players, payload, 1).FirstName), "Bo");
  // Past the payload: an empty record, never a read outside it.
  EXPECT_EQ(Trim(PayloadRecord<PlayerRecord>(players, payload, 60).FirstName), "");
  // The cut leaves one byte of record 1's name, the "B". The rest of the 15-character field reads
  // as blanks, which show because this check does not trim.
  EXPECT_EQ(PayloadRecord<PlayerRecord>(players, payload.substr(0, 1500 + first + 1), 1).FirstName, "B" + std::string(14, ' '));
}

TEST(ChatPayload, OneTextOfSixtyFiveCharacters) {
  EXPECT_EQ(RecordBytes<ChatPayload>(), ChatPayload::kFileLength);
  EXPECT_EQ(ChatPayload::kFileLength, Kind("CHAT").payload);
  EXPECT_EQ(LayoutOf<ChatPayload>().Offset("Text"), 0);

  const std::string frame = ChatFrame("BOS>Good game");
  // 20 bytes of frame name plus 65 of text.
  ASSERT_EQ(frame.size(), 85u);
  EXPECT_EQ(frame.substr(20, 14), "BOS>Good game ");
  EXPECT_EQ(frame.back(), ' ');
  EXPECT_EQ(ChatText(std::string_view(frame).substr(20)), "BOS>Good game");
  // Longer texts are cut at 65 characters; the code page's characters travel as one byte.
  EXPECT_EQ(ChatFrame(std::string(70, 'x')).substr(20), std::string(65, 'x'));
  // The UTF-8 é is two bytes here but one in the frame, at 20 + 3 = 23. ChatText turns it back
  // into two.
  const std::string accented = ChatFrame("caf\xc3\xa9");
  EXPECT_EQ(static_cast<unsigned char>(accented[23]), 0xe9);
  EXPECT_EQ(ChatText(std::string_view(accented).substr(20)), "caf\xc3\xa9");
}

}  // namespace
}  // namespace zo::net
