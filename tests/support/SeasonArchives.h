#pragma once
// Small made-up season archives for the archive builders' tests: three teams ("AAA", "BBB",
// "PHO") and the players a test gives, packed with ZipWriter as a season archive would be.
#include <filesystem>
#include <string>
#include <vector>

#include "data/PlayerRecord.h"

namespace zo::test {

// A made-up player of `team` with a plausible season line of `games` games (20 minutes and
// ten shots a game), age 22, already on the current rating scale and with his positional
// defense derived.
PlayerRecord ArchivePlayer(const std::string& first, const std::string& last, int team, int games, int age = 22);

// The archive "ZO" + season + suffix + ".zip" in `folder`, its player records numbered in
// order and given the season year.
std::filesystem::path WriteTestArchive(const std::filesystem::path& folder, int season, const std::string& suffix,
                                       std::vector<PlayerRecord> players);

// A season of a dozen players: four a team, named "<prefix>1" .. "<prefix>12" "Player".
std::vector<PlayerRecord> DozenPlayers(const std::string& prefix, int games = 60);

}  // namespace zo::test
