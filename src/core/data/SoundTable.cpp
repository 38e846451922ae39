/*
 * Blanks the whole table, then overwrites the events that have defaults, cycling each base name
 * through its numbered variants.
 */
#include "data/SoundTable.h"

#include <string>

namespace zo {

namespace {
struct DefaultSound {
  const char* base;
  int count;  // 0: the base name alone in every slot
  // The number used after count when the cycle wraps: "ZPC Board" (4, 2) goes 1, 2, 3, 4, 2, 3, 4,
  // so variant 1 comes up only once.
  int restart;
};
// Each event's slots cycle through numbered variants 1..count of its base name.
constexpr DefaultSound kDefaults[kDefaultSoundEffects] = {
    {"ZPC Swish", 4, 1},        {"ZPC Made", 4, 1},           {"ZPC Rim", 3, 1},
    {"ZPC Board", 4, 2},        {"ZPC Dunk", 3, 1},           {"ZPC Blocked Shot", 2, 1},
    {"ZPC Dribble", 4, 1},      {"ZPC Pass", 5, 1},           {"ZPC Bounce", 3, 1},
    {"ZPC Squeek", 2, 1},       {"ZPC Hard Contact", 5, 1},   {"ZPC Referee Whistle", 4, 1},
    {"ZPC Buzzer", 0, 1},       {"ZPC Airball", 0, 1},        {"ZPC Defense", 0, 1},
    {"ZPC Organ Charge", 0, 1}, {"ZPC Short Cheer", 5, 1},    {"ZPC Cheer", 3, 1},
    {"ZPC Ohh", 2, 1},          {"ZPC Applause", 5, 1},       {"ZPC Boo", 2, 1},
    {"USA_anthem_short", 3, 1}, {"CAN_anthem_short", 3, 1},   {"ZPC Short Cheer", 5, 1},
};
}  // namespace

void SetDefaultSoundTable(SettingsRecord& record) {
  // Covers kSoundEvents, not just the events with defaults, so a name left in a later event from
  // before is cleared too.
  for (int e = 0; e < kSoundEvents; ++e)
    for (int s = 0; s < kSoundSlots; ++s) record.SoundFile(e, s) = kNoSound;
  for (int e = 0; e < kDefaultSoundEffects; ++e) {
    const DefaultSound& d = kDefaults[e];
    int counter = 1;
    for (int s = 0; s < kSoundSlots; ++s) {
      if (d.count == 0) {
        record.SoundFile(e, s) = d.base;
        continue;
      }
      // The name is built before the counter moves, so the first slot gets 1 and variant count is
      // used before wrapping.
      record.SoundFile(e, s) = std::string(d.base) + " " + std::to_string(counter);
      if (++counter > d.count) counter = d.restart;
    }
  }
}

}  // namespace zo
