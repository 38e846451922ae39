/*
 * Fills a settings record with the default sounds and checks a sample of event and slot pairs,
 * then each slot of events 24 and 25, which must hold no sound.
 */
#include <gtest/gtest.h>

#include "data/SoundTable.h"

using namespace zo;

TEST(SoundTable, Defaults) {
  SettingsRecord r;
  // Set before the defaults are applied, so the case for event 23, slot 3 proves that an existing
  // entry is overwritten.
  r.SoundFile(23, 3) = "user sound";
  SetDefaultSoundTable(r);
  struct Case {
    int event, slot;
    const char* name;
  };
  const Case cases[] = {
      {0, 0, "ZPC Swish 1"},  {0, 9, "ZPC Swish 2"},   {3, 0, "ZPC Board 1"}, {3, 4, "ZPC Board 2"},
      {3, 9, "ZPC Board 4"},  {2, 9, "ZPC Rim 1"},     {7, 9, "ZPC Pass 5"},  {14, 6, "ZPC Defense"},
      {12, 0, "ZPC Buzzer"},  {22, 2, "CAN_anthem_short 3"}, {23, 3, "ZPC Short Cheer 4"},
      {23, 5, "ZPC Short Cheer 1"}, {23, 9, "ZPC Short Cheer 5"},
  };
  for (const auto& c : cases) EXPECT_EQ(r.SoundFile(c.event, c.slot), c.name) << c.event << "/" << c.slot;
  for (int e : {24, 25})
    for (int s = 0; s < kSoundSlots; ++s) EXPECT_EQ(r.SoundFile(e, s), kNoSound) << e << "/" << s;
}
