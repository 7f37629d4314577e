// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/x11_clipboard.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace vantrel {
namespace {

// How long the owner may take to answer each step before the clipboard counts as unreadable.
constexpr std::chrono::milliseconds kPatience{2000};
// Words asked for in one property request: 4 MiB.
constexpr uint32_t kChunkWords = 1u << 20;

struct Disconnect {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                             &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The next event of `type` (masked of the sent-event bit) that `accept` takes, or null on timeout.
template <typename Accept>
Owned<xcb_generic_event_t> WaitFor(xcb_connection_t* connection, uint8_t type, Accept&& accept) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      Owned<xcb_generic_event_t> owned(event, &std::free);
      if ((event->response_type & 0x7F) == type && accept(event)) return owned;
    }
    if (xcb_connection_has_error(connection)) break;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left.count())) < 0) break;
  }
  return {nullptr, &std::free};
}

// The whole value of the property, in requests of kChunkWords; its type goes to `type`.
std::optional<QByteArray> ReadProperty(xcb_connection_t* connection, xcb_window_t window,
                                       xcb_atom_t property, xcb_atom_t& type) {
  QByteArray bytes;
  uint32_t offset = 0;  // in 32-bit words
  for (;;) {
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY,
                                         offset, kChunkWords);
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr),
                                                &std::free);
    if (!reply) return std::nullopt;
    type = reply->type;
    const int length = xcb_get_property_value_length(reply.get());
    bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
    if (reply->bytes_after == 0) break;
    offset += static_cast<uint32_t>(length) / 4;
  }
  xcb_delete_property(connection, window, property);
  xcb_flush(connection);
  return bytes;
}

}  // namespace

std::optional<QByteArray> ReadX11Utf8Clipboard() {
  if (!std::getenv("DISPLAY")) return std::nullopt;
  int screenNumber = 0;
  const Connection connection(xcb_connect(nullptr, &screenNumber));
  xcb_connection_t* c = connection.get();
  if (xcb_connection_has_error(c)) return std::nullopt;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int n = 0; n < screenNumber && screens.rem > 0; ++n) xcb_screen_next(&screens);
  if (screens.rem == 0) return std::nullopt;
  const xcb_screen_t* screen = screens.data;

  const xcb_atom_t clipboard = Atom(c, "CLIPBOARD");
  const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
  const xcb_atom_t incremental = Atom(c, "INCR");
  const xcb_atom_t property = Atom(c, "VANTREL_CLIPBOARD");
  if (!clipboard || !utf8 || !incremental || !property) return std::nullopt;

  const xcb_window_t window = xcb_generate_id(c);
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK, &events);
  xcb_convert_selection(c, window, clipboard, utf8, property, XCB_CURRENT_TIME);
  xcb_flush(c);

  const auto notified = WaitFor(c, XCB_SELECTION_NOTIFY, [&](xcb_generic_event_t* event) {
    return reinterpret_cast<xcb_selection_notify_event_t*>(event)->requestor == window;
  });
  if (!notified) return std::nullopt;
  const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(notified.get());
  if (notify->property == XCB_ATOM_NONE) return std::nullopt;  // no UTF-8 text there

  xcb_atom_t type = XCB_ATOM_NONE;
  std::optional<QByteArray> bytes = ReadProperty(c, window, property, type);
  if (!bytes || type != incremental) return bytes;
  // A large text comes in pieces: each new value of the property is the next, an empty one ends.
  QByteArray whole;
  for (;;) {
    const auto next = WaitFor(c, XCB_PROPERTY_NOTIFY, [&](xcb_generic_event_t* event) {
      const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
      return changed->window == window && changed->atom == property &&
             changed->state == XCB_PROPERTY_NEW_VALUE;
    });
    if (!next) return std::nullopt;
    const std::optional<QByteArray> piece = ReadProperty(c, window, property, type);
    if (!piece) return std::nullopt;
    if (piece->isEmpty()) return whole;
    whole += *piece;
  }
}

}  // namespace vantrel
