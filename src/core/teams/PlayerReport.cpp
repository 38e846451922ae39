#include "teams/PlayerReport.h"

#include "data/NumText.h"

namespace zo {

namespace {

// Right-aligned in `width`: eleven blanks before the trimmed text, the rightmost `width` kept.
std::string Field(const std::string& text, std::size_t width) {
  const std::string padded = std::string(11, ' ') + Trim(text);
  return padded.size() > width ? padded.substr(padded.size() - width) : padded;
}

void Block(std::vector<std::string>& lines, const CardGrid& g, int rows, std::size_t firstWidth, std::size_t width,
           const std::string& corner) {
  for (int r = 0; r < rows; ++r) {
    std::string line;
    for (int c = 0; c < g.cols; ++c) {
      const std::string text = r == 0 && c == 0 ? corner : g.at(r, c);
      line += Field(text, c == 0 ? firstWidth : width) + " ";
    }
    lines.push_back(std::move(line));
  }
  lines.emplace_back();
}

std::string Cell(const CardGrid& g, int r, int c) { return r < g.rows && c < g.cols ? g.at(r, c) : std::string(); }

// Row k beside row k + 10; a left pair past 31 characters puts the right pair on a line of its own.
void TwoColumns(std::vector<std::string>& lines, const CardGrid& g) {
  for (int k = 0; k < 10; ++k) {
    std::string left = Cell(g, k, 0) + " " + Cell(g, k, 1);
    const std::string right = Cell(g, k + 10, 0) + " " + Cell(g, k + 10, 1);
    if (left.size() < 31) left.resize(31, ' ');
    if (left.size() > 31) {
      lines.push_back(left);
      left = std::string(31, ' ');
    }
    lines.push_back(left + right);
  }
}

}  // namespace

std::vector<std::string> PlayerReport(const PlayerReportSources& s) {
  std::vector<std::string> lines;
  lines.push_back(s.yearCaption + " " + Trim(s.firstName) + " " + Trim(s.lastName) + "(" + s.cityCaption + ")   " +
                  s.positionCaption);
  lines.emplace_back();
  // The word before the grid's own first heading, trimmed first: the card pads its headings
  // ("  Min"), and the padding would push the word's first letters out of the 9-character field.
  auto corner = [](const CardGrid& g, const char* word) {
    return std::string(word) + (g.rows > 0 && g.cols > 0 ? Trim(g.at(0, 0)) : std::string());
  };
  Block(lines, s.season, s.season.rows - 1, 9, 5, "Season");
  Block(lines, s.perGame, s.perGame.rows, 9, 5, "Game Avg");
  Block(lines, s.roadHome, s.roadHome.rows, 9, 5, "Home\\Road");
  Block(lines, s.highs, s.highs.rows, 9, 4, corner(s.highs, "High "));
  Block(lines, s.special, s.special.rows, 9, 11, corner(s.special, "Rate "));
  Block(lines, s.shots, s.shots.rows, 12, 5, "Shots");
  if (s.replayGames > 0) {
    lines.push_back("Special Stats");
    TwoColumns(lines, s.milestones);
  }
  lines.emplace_back();
  lines.push_back("Ratings");
  TwoColumns(lines, s.ratings);
  return lines;
}

}  // namespace zo
