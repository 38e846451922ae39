#pragma once
// The player photos of the court: which photos a game state asks for (one side's five during
// live play, both sides by side at dead balls, breaks and jump balls), and for each its size,
// place, picture (own photo, uniform or the stock picture of his position) and visibility.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/court/CourtSceneSteps.h"

namespace zo {

// The six dead-ball, timeout and period-end states.
bool IsDeadBallPhotoState(std::string_view state);
// The states whose photos go by side (visitor 1..5, home 6..10) instead of by possession.
bool PhotosBySide(std::string_view state);

// The length of a picture file that exists and loads, empty otherwise: asked of `probe` when
// there is one (the screen's picture reader), else the file's length on disk.
using PictureProbe = std::function<std::optional<std::uintmax_t>(const std::string& path)>;
std::optional<std::uintmax_t> PictureFileLength(const PictureProbe& probe, const std::string& path);

// The player's photo file inside the photo folder: empty when the stored name is blank or
// reduces to nothing.
std::string CourtPhotoPath(const std::string& photoFolder, const std::string& storedName);
// A side's uniform picture inside the uniforms folder (uniform set 1 the road, 2 the home
// uniform of that side's team); empty when the set, the team or the name does not give one.
std::string UniformPicturePath(const Session& s, int uniformSet);

// Prepares photo `photo` (1..10) for the player in `slot` of `side`, with the uniform of side
// `uniformSet` as the fall-back picture: size, place, picture, tooltip and visibility.
void DisplayCourtPlayerPhotos(CourtWork& w, int photo, int side, int slot, int uniformSet);
// Hides the ten photos unless they are the markers themselves.
void HideCourtPlayerImages(CourtWork& w);
// The redraw's photo step: asks for the photos of the current state.
CourtStepExit ShowCourtPhotos(CourtWork& w);

}  // namespace zo
