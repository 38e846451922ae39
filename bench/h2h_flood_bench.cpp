// A peer flooding this copy with the shortest valid messages (the client's 20-byte answers):
// the time the decoder takes to cut 1, 2, 4, 8 and 10 MB of them into messages, as a socket
// brings them (arrivals of 64 KB) and all in one arrival (a held receive loop), and the time the
// host's receive loop takes for them in 64 KB arrivals. The time per byte stays the same when
// the work grows linearly with the flood.
//
//   h2h_flood_bench [MB ...] [--no-single]   (--no-single: leave out the one-arrival column)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "net/Frames.h"
#include "net/HeadToHead.h"
#include "session/Session.h"

namespace {

using zo::net::BuildFrame;
using zo::net::FrameDecoder;
using zo::net::Role;

constexpr std::size_t kArrival = 64 * 1024;
constexpr int kRounds = 3;

struct NullLink : zo::net::Link {
  bool Send(std::string_view) override { return true; }
  void Close() override {}
};

std::string Flood(std::size_t bytes) {
  const std::string answers[] = {BuildFrame("CLIENT-RECEIVED-PBP"), BuildFrame("CLIENT-VIEWED-PBP"),
                                 BuildFrame("CLIENT-DONE-STARPLAY")};
  std::string flood;
  flood.reserve(bytes);
  for (std::size_t i = 0; flood.size() < bytes; ++i) flood += answers[i % 3];
  return flood;
}

template <typename F>
double MedianMs(F&& run) {
  std::vector<double> ms;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    run();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

// Messages taken from the flood cut into arrivals of `piece` bytes, each taken as it comes.
std::size_t Decode(const std::string& flood, std::size_t piece) {
  FrameDecoder d(Role::Host);
  std::size_t taken = 0;
  for (std::size_t at = 0; at < flood.size(); at += piece) {
    d.Append(std::string_view(flood).substr(at, piece));
    while (d.Next()) ++taken;
  }
  return taken;
}

// A host whose user has accepted the call.
struct Host {
  zo::Session s;
  zo::net::HeadToHead net{s};
  NullLink link;
  Host() {
    net.SetHostLink(&link);
    net.HostListening();
    net.CallArrived();
    net.AcceptCall();
  }
  // The host's receive loop, an arrival at a time: the arrivals taken (0 when the session
  // ended).
  std::size_t Takes(const std::string& flood) {
    std::size_t arrivals = 0;
    for (std::size_t at = 0; at < flood.size() && s.app.InternetHost; at += kArrival) {
      net.Received(Role::Host, std::string_view(flood).substr(at, kArrival));
      net.Dispatch(Role::Host);
      ++arrivals;
    }
    return s.app.InternetHost ? arrivals : 0;
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  bool single = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-single") == 0) single = false;
    else if (const int mb = std::atoi(argv[i]); mb > 0) sizes.push_back(mb);
  }
  if (sizes.empty()) sizes = {1, 2, 4, 8, 10};
  std::printf("%6s %10s | %22s | %22s | %22s\n", "MB", "messages", "decoder, 64 KB arrivals", "decoder, one arrival",
              "host loop, 64 KB");
  double first[3] = {0, 0, 0};
  double last[3] = {0, 0, 0};
  for (const int mb : sizes) {
    const std::string flood = Flood(static_cast<std::size_t>(mb) << 20);
    std::size_t messages = 0;
    std::size_t arrivals = 0;
    double ms[3] = {0, 0, 0};
    ms[0] = MedianMs([&] { messages = Decode(flood, kArrival); });
    if (single) ms[1] = MedianMs([&] { Decode(flood, flood.size()); });
    Host host;
    ms[2] = MedianMs([&] { arrivals = host.Takes(flood); });
    const double bytes = static_cast<double>(flood.size());
    char one[32] = "                     -";
    if (single) std::snprintf(one, sizeof one, "%9.1f ms %6.2f ns/B", ms[1], ms[1] * 1e6 / bytes);
    std::printf("%6d %10zu | %9.1f ms %6.2f ns/B | %s | %9.1f ms %6.2f ns/B%s\n", mb, messages, ms[0],
                ms[0] * 1e6 / bytes, one, ms[2], ms[2] * 1e6 / bytes, arrivals == 0 ? " (session closed)" : "");
    for (int c = 0; c < 3; ++c) {
      if (first[c] == 0) first[c] = ms[c];
      last[c] = ms[c];
    }
  }
  if (sizes.size() > 1) {
    const double growth = static_cast<double>(sizes.back()) / sizes.front();
    std::printf("time %d MB / %d MB (linear: %.1f): decoder %.1f, host %.1f", sizes.back(), sizes.front(), growth,
                last[0] / first[0], last[2] / first[2]);
    if (single) std::printf(", one arrival %.1f", last[1] / first[1]);
    std::printf("\n");
  }
  return 0;
}
