/*
 * Packs a chat line into a CHAT frame and takes it out again, both through the ChatPayload record,
 * so padding and trimming stay matched.
 */
#include "net/Records.h"

#include "data/NumText.h"

namespace zo::net {

std::string ChatText(std::string_view payload) {
  const FrameKind& chat = *FindFrameKind("CHAT");
  return Trim(PayloadRecord<ChatPayload>(chat, payload).Text);
}

std::string ChatFrame(std::string_view text) {
  const FrameKind& chat = *FindFrameKind("CHAT");
  return BuildFrame(chat, PayloadImage(chat, ChatPayload{std::string(text)}));
}

}  // namespace zo::net
