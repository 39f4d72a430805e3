// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pointer and keyboard for KWin, driven from a test through org_kde_kwin_fake_input. Reads
// one line of words at a time from standard input, acts them out in order and answers "ok"
// once KWin has taken them (or "error ..." for a line it cannot read):
//   move X Y      puts the pointer at X,Y on the screen
//   click         presses and releases the left button
//   key CODE...   presses the evdev key codes in order, then lets them go in reverse (a chord)
// Usage: kwin_fake_input   (with WAYLAND_DISPLAY naming KWin's socket)

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input* fake_input;

static void announce(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
    uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void withdraw(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {announce, withdraw};

// Acts out one line; returns 0, or -1 when a word is not understood.
static int act(char* line)
{
    for (char* word = strtok(line, " \n"); word; word = strtok(NULL, " \n")) {
        if (strcmp(word, "move") == 0) {
            const char* x = strtok(NULL, " \n");
            const char* y = strtok(NULL, " \n");
            if (!x || !y)
                return -1;
            org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_int(atoi(x)),
                wl_fixed_from_int(atoi(y)));
        } else if (strcmp(word, "click") == 0) {
            org_kde_kwin_fake_input_button(fake_input, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
            org_kde_kwin_fake_input_button(fake_input, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (strcmp(word, "key") == 0) {
            int codes[8], count = 0;
            for (char* code; count < 8 && (code = strtok(NULL, " \n"));)
                codes[count++] = atoi(code);
            for (int i = 0; i < count; ++i)
                org_kde_kwin_fake_input_keyboard_key(fake_input, codes[i], WL_KEYBOARD_KEY_STATE_PRESSED);
            for (int i = count - 1; i >= 0; --i)
                org_kde_kwin_fake_input_keyboard_key(fake_input, codes[i], WL_KEYBOARD_KEY_STATE_RELEASED);
        } else {
            return -1;
        }
    }
    return 0;
}

int main(void)
{
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin_fake_input: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake_input) {
        fprintf(stderr, "kwin_fake_input: the compositor offers no org_kde_kwin_fake_input 4\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "Tilvar tests", "plays the game");
    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        const int status = act(line);
        if (wl_display_roundtrip(display) < 0)
            return 1;
        printf(status == 0 ? "ok\n" : "error: cannot read that line\n");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
