#pragma once
// The host's address as the join window's user types it, checked before a connection is
// tried, and the join window's messages for an attempt that cannot go on. A numeric address
// must be one (four numbers 0 to 255 with dots, or an IPv6 address); anything else must be a
// host name (letters, digits and hyphens, in dot-separated parts). The join window says what the
// attempt waits for once connected.
#include <string>
#include <string_view>

namespace zo::net {

// How long a connection attempt may take, from Connect until the host's user has accepted
// the call; the join window then gives up with `kNoAnswerMessage`.
inline constexpr int kConnectTimeLimitMs = 30000;

// Connected: the call waits for the host's user to accept it (the host's window shows it).
inline constexpr std::string_view kWaitingForAnswerMessage = "Waiting for the host to answer the call...";
inline constexpr std::string_view kNoAddressMessage = "Enter the IP address or the name of the host computer.";
inline constexpr std::string_view kNoAnswerMessage =
    "The host computer did not answer. Check its address and that it is hosting a game session, then select connect again.";
inline constexpr std::string_view kRefusedMessage =
    "The host computer refused the call: it is not hosting a game session. Select connect to try again.";
inline constexpr std::string_view kHostNotFoundMessage =
    "No computer could be found at that address. Check it and select connect again.";
inline constexpr std::string_view kConnectFailedMessage =
    "The connection to the host computer failed. Select connect to try again.";
// The host's end closed the connection before the call was accepted (a declined call, or a
// program at that address that is not this game): the attempt's window is spent.
inline constexpr std::string_view kClosedBeforeAnswerMessage =
    "The host computer closed the connection without accepting the call. Select cancel, then join the game session again.";

struct HostAddress {
  std::string host;     // trimmed and in upper case, as the connection is made to it
  std::string problem;  // why it cannot be connected to; empty when it can
  bool Ok() const { return problem.empty(); }
};

// The typed text without leading and trailing blanks, in upper case, and whether it can be
// an address at all.
HostAddress CheckHostAddress(std::string_view typed);

}  // namespace zo::net
