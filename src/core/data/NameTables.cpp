#include "data/NameTables.h"

#include <initializer_list>

namespace zo {

namespace {

std::array<std::string, kInjuryCodeCount> MakeInjuryNames() {
  std::array<std::string, kInjuryCodeCount> names;
  auto block = [&](int first, std::initializer_list<const char*> texts) {
    for (const char* t : texts) names[static_cast<std::size_t>(first++)] = t;
  };
  block(0, {"shaken", "ankle", "knee", "hamstring", "knee", "wrist", "elbow", "stinger", "finger", "neck"});
  block(10, {"hand", "shoulder", "arm", "groin", "triceps", "thumb", "toe", "back", "foot", "leg"});
  block(20, {"undisclosed", "ribs", "achilles", "ankle sprain", "broken nose", "thigh bruise", "stress fracture",
             "quad", "heel", "patellar tendonitis"});
  block(30, {"undisclosed", "undisclosed", "undisclosed"});
  block(51, {"intestinal", "eye", "stomach", "elbow", "jaw", "foot", "toe", "hip pointer", "calf"});
  block(80, {"knee", "ankle", "knee", "wrist", "elbow", "neck", "hand", "shoulder", "hip", "back"});
  block(90, {"achilles", "ACL", "concussion", "dislocated elbow", "fractured fibula", "torn pectoral",
             "broken foot", "broken ankle", "back", "collarbone"});
  block(100, {"torn patellar tendon", "bruised rib"});
  return names;
}

const std::string kNone;

}  // namespace

const std::array<std::string, 13>& SeasonMonthNames() {
  static const std::array<std::string, 13> names{"",        "September", "October", "November", "December",
                                                 "January", "February",  "March",   "April",    "May",
                                                 "June",    "July",      "August"};
  return names;
}

const std::array<std::string, kInjuryCodeCount>& InjuryNames() {
  static const auto names = MakeInjuryNames();
  return names;
}

const std::string& InjuryName(int code) {
  return code < 0 || code >= kInjuryCodeCount ? kNone : InjuryNames()[static_cast<std::size_t>(code)];
}

const std::array<std::string, kFontNameCount>& FontNames() {
  static const std::array<std::string, kFontNameCount> names = {
      "Arial",         "Book Antiqua", "Calibri", "Candara",  "Century Gothic", "Garamond", "Forte",  "Kristen ITC",
      "MS Sans Serif", "Papyrus",      "Ravie",   "Rockwell", "STCaiyun",       "Tahoma",   "Verdana"};
  return names;
}

}  // namespace zo
