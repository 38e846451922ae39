#pragma once
// What a message tells the user, which gives its box its icon: a notice (a finished task, a
// count, a tip, nothing found), a warning (a refusal of what the league does not allow, a choice
// left out, a caution), or a failure (a file that could not be read or written, work that broke
// off). Questions are asked apart from these, with the question icon or, when they warn, the
// warning icon.

namespace zo {

enum class MessageKind { Information, Warning, Failure };

}  // namespace zo
