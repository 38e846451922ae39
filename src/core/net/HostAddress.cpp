/*
 * Decides from its spelling alone whether typed text can be the address of a computer; no name is
 * looked up and nothing is connected. The text is trimmed and put in upper case, then goes to
 * exactly one of three checks: IPv6 when it holds a colon, IPv4 when it is only digits and dots, a
 * host name otherwise. The checks cut the text into views of the caller's characters, so that text
 * has to outlive them. A failure is reported as a message in the result, and an empty message
 * means the address can be tried.
 */
#include "net/HostAddress.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "data/NumText.h"

namespace zo::net {

namespace {

// Empty parts are kept, which the callers rely on to refuse stray separators: "1..2" gives "1", ""
// and "2", and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t to = text.find(at, from);
    parts.push_back(text.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
    if (to == std::string_view::npos) return parts;
    from = to + 1;
  }
}

bool AllOf(std::string_view text, int (*test)(int)) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

bool Digits(std::string_view text) { return AllOf(text, isdigit); }

bool Ipv4(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '.');
  if (parts.size() != 4) return false;
  // The digit and length tests come before the conversion, so `std::stoi` sees one to three digits
  // and can neither throw nor overflow.
  return std::all_of(parts.begin(), parts.end(), [](std::string_view p) {
    return Digits(p) && p.size() <= 3 && std::stoi(std::string(p)) <= 255;
  });
}

bool Ipv6(std::string_view text) {
  const std::size_t gap = text.find("::");
  // Searching from `gap + 1` also catches overlapping pairs, so ":::" is refused.
  if (gap != std::string_view::npos && text.find("::", gap + 1) != std::string_view::npos) return false;
  // The groups either side of the one "::"; the last may be an IPv4 address.
  std::vector<std::string_view> groups;
  // An empty side is fine, as in "::1", but an empty group inside a side is not.
  const auto add = [&groups](std::string_view part) {
    if (part.empty()) return true;
    for (std::string_view g : Split(part, ':')) {
      if (g.empty()) return false;
      groups.push_back(g);
    }
    return true;
  };
  if (gap == std::string_view::npos) {
    if (!add(text)) return false;
  } else if (!add(text.substr(0, gap)) || !add(text.substr(gap + 2))) {
    return false;
  }
  std::size_t width = 0;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const std::string_view g = groups[i];
    if (i + 1 == groups.size() && g.find('.') != std::string_view::npos) {
      if (!Ipv4(g)) return false;
      width += 2;
    } else {
      if (g.size() > 4 || !AllOf(g, isxdigit)) return false;
      width += 1;
    }
  }
  // Without "::" all eight groups must be written; with it at most seven, since the gap stands for
  // at least one.
  return gap == std::string_view::npos ? width == 8 : width <= 7;
}

bool HostName(std::string_view text) {
  if (text.size() > 253) return false;
  const std::vector<std::string_view> labels = Split(text, '.');
  return std::all_of(labels.begin(), labels.end(), [](std::string_view l) {
    const auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-'; };
    return !l.empty() && l.size() <= 63 && l.front() != '-' && l.back() != '-' && std::all_of(l.begin(), l.end(), nameChar);
  });
}

}  // namespace

HostAddress CheckHostAddress(std::string_view typed) {
  HostAddress a;
  a.host = Trim(typed);
  for (char& c : a.host) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string& h = a.host;
  if (h.empty()) {
    a.problem = kNoAddressMessage;
    return a;
  }
  // Numbers and dots alone are meant as an IPv4 address, which they must then be.
  const bool numeric = std::all_of(h.begin(), h.end(), [](char c) { return c == '.' || std::isdigit(static_cast<unsigned char>(c)); });
  bool ok = false;
  // The colon decides first, so a name with a port such as "HOST:80" is judged as IPv6 and
  // refused.
  if (h.find(':') != std::string::npos) ok = Ipv6(h);
  else if (numeric) ok = Ipv4(h);
  else ok = HostName(h);
  if (!ok)
    a.problem = "\"" + std::string(Trim(typed)) + "\" is not the address of a computer. Enter the host's IP address " +
                "(four numbers from 0 to 255, such as 192.168.1.20) or its name.";
  return a;
}

}  // namespace zo::net
