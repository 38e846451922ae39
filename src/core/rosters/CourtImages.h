#pragma once
// The court pictures of a team: the half-court picture of the game screen and the full
// home-court picture, named after the team's city and season so that a historical team
// plays on the floor of its era.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zo {

struct Session;
struct TeamRecord;

// The picture every team falls back to when its own court picture is missing.
inline constexpr const char* kDefaultCourtPicture = "ZPC Basketball Court.BMP";

// The half-court picture name ("ZPC-COURT-..." + ".jpg") for a trimmed city, season and type,
// reduced to a plain file name.
std::string HalfCourtPictureName(std::string_view trimmedCity, int seasonYear, std::string_view teamType);
// The home-court picture name ("ZPC-COURT-H-..." + ".jpg"), or nothing for a team of type "A"
// (whose home-court picture is never changed).
std::optional<std::string> HomeCourtPictureName(std::string_view trimmedCity, int seasonYear,
                                                std::string_view teamType);

// Whether the picture `name` is usable in `folder`: present and at least 100 bytes long.
// A short or missing picture is only reported, never deleted: it may be the user's own.
bool CourtPictureUsable(const std::filesystem::path& folder, std::string_view name);

// `SetCourtImageName` / `SetHomeCourtImageName`: store the built name in
// `TeamRecord.HalfCourtFile` / `TeamRecord.FullCourtFile`. Unless `quickPlay` is set (an
// instant game does no file work), a picture that is not usable in `courtsFolder` gives the
// default name instead.
void SetCourtImageName(TeamRecord& team, const std::filesystem::path& courtsFolder, bool quickPlay);
void SetHomeCourtImageName(TeamRecord& team, const std::filesystem::path& courtsFolder, bool quickPlay);
// The same for team slot `team` (1..720) of the session's league, with the session's courts
// folder and instant-game setting. Other numbers do nothing.
void SetCourtImageName(Session& session, int team);
void SetHomeCourtImageName(Session& session, int team);

}  // namespace zo
