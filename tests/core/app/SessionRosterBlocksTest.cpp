// A session's roster blocks: reached as the array of four they stand for, copied whole, and
// traded between two holders without a copy.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "session/RosterBlocks.h"
#include "session/Session.h"

namespace zo {
namespace {

// Something of its own in every block, so a wrong block or a shared one shows.
void Mark(RosterBlocks& blocks, const std::string& tag) {
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    blocks[b][3].LastName = tag + std::to_string(b);
    blocks[b][3].RecordNumber = static_cast<std::int16_t>(10 * b + 1);
    blocks[b].PlayerNicknames[3] = tag;
  }
}
std::string Tags(const RosterBlocks& blocks) {
  std::string out;
  for (const RosterBlock& block : blocks) out += block[3].LastName + "/" + block.PlayerNicknames[3] + " ";
  return out;
}

TEST(SessionRosterBlocks, CopiesHoldTheirOwnBlocksAndAnExchangeTradesThemWhole) {
  RosterBlocks a, b;
  Mark(a, "a");
  Mark(b, "b");
  const RosterBlock* aAt = &a[0];
  const RosterBlock* bAt = &b[0];

  // A copy, either way, is the blocks' own: changing it leaves the source as it was.
  RosterBlocks copied(a);
  RosterBlocks assigned;
  assigned = b;
  const RosterBlocks::Blocks array = a;
  RosterBlocks fromArray;
  fromArray = array;
  for (RosterBlocks* c : {&copied, &assigned, &fromArray}) c->at(1)[3].LastName = "changed";
  EXPECT_EQ(Tags(a), "a0/a a1/a a2/a a3/a ");
  EXPECT_EQ(Tags(b), "b0/b b1/b b2/b b3/b ");
  EXPECT_EQ(array[1][3].LastName, "a1");
  EXPECT_EQ(Tags(copied), "a0/a changed/a a2/a a3/a ");
  EXPECT_EQ(Tags(assigned), "b0/b changed/b b2/b b3/b ");
  EXPECT_NE(&copied[0], aAt);
  EXPECT_NE(&assigned[0], bAt);

  // An exchange moves no block: each holder reaches the other's, where they lay.
  ExchangeBlocks(a, b);
  EXPECT_EQ(Tags(a), "b0/b b1/b b2/b b3/b ");
  EXPECT_EQ(Tags(b), "a0/a a1/a a2/a a3/a ");
  EXPECT_EQ(&a[0], bAt);
  EXPECT_EQ(&b[0], aAt);
  EXPECT_EQ(&static_cast<RosterBlocks::Blocks&>(a)[2], &a[2]);
  EXPECT_EQ(&a.blocks()[3], &a[3]);
}

TEST(SessionRosterBlocks, ASessionsBlocksStartEmpty) {
  const auto s = std::make_unique<Session>();
  ASSERT_EQ(s->Rosters.size(), 4u);
  for (const RosterBlock& block : s->Rosters)
    for (const PlayerRecord& player : block.Players) {
      EXPECT_EQ(player.RecordNumber, 0);
      EXPECT_EQ(player.LastName, "");
    }
  EXPECT_THROW(s->Rosters.at(4), std::out_of_range);
}

}  // namespace
}  // namespace zo
