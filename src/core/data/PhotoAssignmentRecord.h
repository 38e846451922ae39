#pragma once
// One record of a league's photo-assignments file ("Photo-Assignments"): a player's names,
// team, two real-season figures and photo file name, in a 150-byte slot whose last 33 bytes
// nothing reads.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zo {

inline constexpr const char* kPhotoAssignmentsFile = "Photo-Assignments";

struct PhotoAssignmentRecord {
  static constexpr std::size_t kFileLength = 150;
  static constexpr std::size_t kSize = 117;

  std::string FirstName;         // 15
  std::string LastName;          // 15: the first 15 characters of the player's last name
  std::string TeamName;          // 20: the team's city, "FA" or blanks
  std::string TeamAbbreviation;  // 3
  std::int16_t FieldGoalsAttempted = 0;  // real season
  std::int16_t Minutes = 0;              // real season
  std::string PhotoFile;         // 30: the player's 25-character photo name and five blanks
  std::array<std::uint8_t, 30> Reserved{};

  template <class IO>
  void Fields(IO& io) {
    io.text("FirstName", FirstName, 15);
    io.text("LastName", LastName, 15);
    io.text("TeamName", TeamName, 20);
    io.text("TeamAbbreviation", TeamAbbreviation, 3);
    io("FieldGoalsAttempted", FieldGoalsAttempted);
    io("Minutes", Minutes);
    io.text("PhotoFile", PhotoFile, 30);
    io("Reserved", Reserved);
  }
};

}  // namespace zo
