// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// A keyboard for weston's headless back end, loaded with --modules. That back end has no seat, and
// without one there is no keyboard focus and no clipboard: wl-copy and wl-paste give up ("Missing
// a seat") and Qt never sees a selection. A seat with a keyboard gives the focused window both,
// the way a desktop session does.
//
// Its keys are pressed through the FIFO named by VANTREL_WESTON_KEYS: each number written there
// is a Linux key code, pressed and released. A test needs such real key presses where the
// compositor wants proof of input: it takes a client's clipboard only with the serial of a recent
// key or button event, which events a test makes up inside Qt do not have.
#include <fcntl.h>
#include <libweston/libweston.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

// Exported by libweston for its back ends, though not declared in its public headers.
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* compositor,
                      const char* seat_name);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void weston_seat_release(struct weston_seat* seat);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);

struct test_seat {
  struct weston_seat seat;
  struct wl_listener compositor_destroyed;
  struct wl_event_source* keys;
  unsigned key;  // the code being read, digit by digit
};

static void press(struct test_seat* test_seat, unsigned key) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  notify_key(&test_seat->seat, &now, key, WL_KEYBOARD_KEY_STATE_PRESSED, STATE_UPDATE_AUTOMATIC);
  notify_key(&test_seat->seat, &now, key, WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
}

static int read_keys(int fd, uint32_t mask, void* data) {
  (void)mask;
  struct test_seat* test_seat = data;
  char bytes[256];
  ssize_t count;
  while ((count = read(fd, bytes, sizeof bytes)) > 0) {
    for (ssize_t n = 0; n < count; ++n) {
      if (bytes[n] >= '0' && bytes[n] <= '9') {
        test_seat->key = test_seat->key * 10 + (unsigned)(bytes[n] - '0');
      } else if (test_seat->key != 0) {
        press(test_seat, test_seat->key);
        test_seat->key = 0;
      }
    }
  }
  return 0;
}

// Opened for writing too, so the FIFO never reads as ended when a writer closes it.
static void listen_for_keys(struct test_seat* test_seat, struct weston_compositor* compositor) {
  const char* path = getenv("VANTREL_WESTON_KEYS");
  if (!path || !*path) return;
  const int fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  test_seat->keys = wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), fd,
                                         WL_EVENT_READABLE, read_keys, test_seat);
}

static void release(struct wl_listener* listener, void* data) {
  (void)data;
  struct test_seat* test_seat = wl_container_of(listener, test_seat, compositor_destroyed);
  wl_list_remove(&test_seat->compositor_destroyed.link);
  if (test_seat->keys) wl_event_source_remove(test_seat->keys);
  weston_seat_release(&test_seat->seat);
  free(test_seat);
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
  (void)argc;
  (void)argv;
  struct test_seat* test_seat = calloc(1, sizeof *test_seat);
  if (!test_seat) return -1;
  weston_seat_init(&test_seat->seat, compositor, "seat0");
  // The compositor's own keymap (NULL): the layout does not matter, nothing is typed.
  if (weston_seat_init_keyboard(&test_seat->seat, NULL) < 0) {
    weston_seat_release(&test_seat->seat);
    free(test_seat);
    return -1;
  }
  test_seat->compositor_destroyed.notify = release;
  wl_signal_add(&compositor->destroy_signal, &test_seat->compositor_destroyed);
  listen_for_keys(test_seat, compositor);
  return 0;
}
