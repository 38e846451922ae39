#pragma once
// Routines that rate one player take him either from a roster block or from the player
// database, chosen by a mode text: "PLAYER" (roster block `side`, slot `slot`) or "DATA"
// (`PlayerDatabase` entry `slot`).
#include <string_view>

namespace zo {

struct Session;
struct PlayerRecord;

inline constexpr std::string_view kRosterPlayerMode = "PLAYER";
inline constexpr std::string_view kDatabasePlayerMode = "DATA";

// The player a mode names, or nullptr for any other mode or a place outside the tables.
PlayerRecord* SourcePlayer(Session& session, std::string_view mode, int side, int slot);

}  // namespace zo
