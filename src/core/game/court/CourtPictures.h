#pragma once
// The game window's pictures of the home team: the floor in the court (the team's own half- or
// full-court picture, else a stock court with or without the three-point line), the arena beside
// the play box, and at a dead ball the prompted side's coach. The window loads what these
// choose; a picture it cannot read falls back as a missing file does.
#include <filesystem>

#include "session/GameCode.h"

namespace zo {

struct Session;

// The stock courts the window ships: half or full court, without (2) or with (3) the
// three-point line.
enum class StockCourt { None, Half2, Half3, Full2, Full3 };

struct CourtPictureChoice {
  enum class Kind {
    Keep,   // the court keeps the picture it has
    File,   // the team's own picture, `file`
    Stock,  // the stock court `stock`
  };
  Kind kind = Kind::Keep;
  std::filesystem::path file;
  // The court shown when `file` cannot be read as a picture (None: the court keeps its own).
  StockCourt stock = StockCourt::None;
};

// The stock court for a court size (0 half, 1 full) and a three-point rule (0 or 1); None for any
// other value.
StockCourt StockCourtFor(int courtSize, int threePointShot);

// `LoadCourtPictures` without the window: names the home team's half-court picture first when
// its record never had one set (it stores the name in the team), then chooses the court's
// picture for the court size in the settings. A picture counts when it is in the courts folder
// and at least 100 bytes long; a name of 6 characters or fewer that counts leaves the court as
// it is. Only reads files.
CourtPictureChoice LoadCourtPictures(Session& s);

// `ShowGameArenaImage`: the home team's arena picture (empty when it has none usable: a picture
// name of more than 5 characters in the arenas folder, at least 50 bytes) and whether it is
// shown (the "Arena Icon" preference is "Small" or "Large"; a "None" arena is loaded, not shown).
struct ArenaPicture {
  std::filesystem::path file;
  bool shown = false;
};
ArenaPicture ShowGameArenaImage(Session& s);

// `CheckPhotoFiles`: the coach picture of the prompted side's team (in the photos folder, at
// least 50 bytes), or empty when there is none.
std::filesystem::path CheckPhotoFiles(const Session& s);

// The states in which the play box shows the dead-ball pictures (the coach and the arena).
bool DeadBallPicturesShown(const GameCode& state);

}  // namespace zo
