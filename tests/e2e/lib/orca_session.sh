# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Orca tests, inside a D-Bus session of the test's own: the X session beneath
# (x_session.sh), the accessibility bus, speech-dispatcher whose only voice appends each utterance
# to a file, and Orca with its settings and home in this run's folder; Orca's keys and what it
# says come on top (orca_speech.sh). Only one Orca may run per user, so the test waits for any
# other to end rather than replacing it (orca -r would end every Orca of the user).

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

speech_dir=$XDG_RUNTIME_DIR/speech
spoken=$speech_dir/spoken.txt
orca_debug=${SHOTS_DIR:-$XDG_RUNTIME_DIR}/orca-debug.out

# speech-dispatcher loads no output module without a sound device unless told to use ALSA's null
# device. Its config expands ${...}, so the module's command names the file literally. Its voice
# speaks language $1 (en unless given). Orca's default voice asks for en-us, whatever the language
# of the text: that too is written as UTF-8, not recoded to ISO 8859-1, which would garble "ä".
start_speech() {
    local language=${1:-en}
    mkdir -p "$speech_dir/modules"
    : >"$spoken"
    cat >"$speech_dir/modules/capture.conf" <<EOF
GenericExecuteSynth "sleep 0.3 && printf '%s\\\\n' \\'\$DATA\\' >>$spoken"
AddVoice "$language" "MALE1" "capture"
DefaultVoice "capture"
GenericLanguage "$language" "$language" "utf-8"
GenericLanguage "en-us" "en" "utf-8"
EOF
    cat >"$speech_dir/speechd.conf" <<EOF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "capture" "sd_generic" "$speech_dir/modules/capture.conf"
DefaultModule capture
LanguageDefaultModule "$language" "capture"
DefaultLanguage "$language"
EOF
    setsid speech-dispatcher -s -t 0 -C "$speech_dir" -c unix_socket -S "$speech_dir/socket" \
        >"$speech_dir/speechd.log" 2>&1 &
    groups+=($!)
    export SPEECHD_ADDRESS=unix_socket:$speech_dir/socket
    eventually test -S "$speech_dir/socket" || fail "speech-dispatcher did not start"
}

# Orca's home, in this run's folder. Orca 51 keeps its settings in GSettings, here in a key file
# there rather than in the desktop's dconf database, which the next test would inherit.
orca_home=(HOME="$XDG_RUNTIME_DIR/home" XDG_CONFIG_HOME="$XDG_RUNTIME_DIR/home/.config"
    XDG_DATA_HOME="$XDG_RUNTIME_DIR/home/.local/share" XDG_CACHE_HOME="$XDG_RUNTIME_DIR/home/.cache"
    GSETTINGS_BACKEND=keyfile)

# Starts Orca with the desktop layout of keys or, given "laptop", the laptop layout (Caps Lock as
# the Orca key, keys of the main keyboard for the keypad's), and lets its greeting pass. The laptop
# layout is set in the settings an Orca of this run wrote at its first start.
start_orca() {
    local layout=${1:-desktop}
    EVENTUALLY_S=120 eventually no_orca_of_user || fail "another Orca of this user is still running"
    mkdir -p "$XDG_RUNTIME_DIR/home" "$XDG_RUNTIME_DIR/orca"
    local debug=$orca_debug
    if [ "$layout" = laptop ]; then
        laptop_layout "$XDG_RUNTIME_DIR/orca/user-settings.conf"
        debug=${orca_debug%.out}-laptop.out
    fi
    mark
    setsid env "${orca_home[@]}" orca -u "$XDG_RUNTIME_DIR/orca" --debug-file "$debug" >"$XDG_RUNTIME_DIR/orca.log" 2>&1 &
    orca_group=$!
    groups+=($!)
    # Orca greets the user once it listens.
    EVENTUALLY_S=30 eventually said_anything || fail "Orca said nothing within 30 s"
    settle >/dev/null
}
no_orca_of_user() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
said_anything() { [ "$(wc -l <"$spoken")" -ge "$said_from" ]; }

# Orca ends on TERM once it has said goodbye and saved its settings, which a loaded machine may
# hold up for seconds; since only one Orca may run per user, one that lingers is killed rather
# than left to stop the next test's.
stop_orca() {
    kill -- "-$orca_group"
    EVENTUALLY_S=10 eventually process_ended "$orca_group" && return
    kill -KILL -- "-$orca_group" 2>/dev/null
    eventually process_ended "$orca_group" || fail "Orca did not stop"
}


# Orca up to 48 keeps its settings in the file $1 that its first start wrote; Orca 51 in GSettings.
laptop_layout() {
    if [ -f "$1" ]; then
        python3 - "$1" <<'EOF'
import json
import sys

with open(sys.argv[1]) as file:
    settings = json.load(file)
for section in [settings["general"], *settings["profiles"].values()]:
    section.update(keyboardLayout=2, orcaModifierKeys=["Caps_Lock", "Shift_Lock"])
with open(sys.argv[1], "w") as file:
    json.dump(settings, file, indent=4)
EOF
    else
        env "${orca_home[@]}" python3 - <<'EOF'
import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio

keys = Gio.Settings.new_with_path("org.gnome.Orca.Keybindings", "/org/gnome/orca/default/keybindings/")
keys.set_string("keyboard-layout", "laptop")
keys.set_strv("laptop-modifier-keys", ["Caps_Lock", "Shift_Lock"])
Gio.Settings.sync()
EOF
    fi
}

# What Orca says at each step, kept as orca-transcript.txt beside the shots.
transcript=$shots/orca-transcript.txt
: >"$transcript"

# Runs the command given as one step of the game and keeps what Orca said in $heard.
step() {
    local what=$1
    shift
    mark
    "$@"
    heard=$(settle)
    printf '== %s (at %s s)\n%s\n' "$what" "$SECONDS" "$heard" >>"$transcript"
}

# Lines spoken since mark was last called.
said_from=1
mark() { said_from=$(($(wc -l <"$spoken") + 1)); }
said() { tail -n "+$said_from" "$spoken"; }

# Waits until Orca has said nothing new for 0.8 s, and for 2 s at least when it has said nothing
# yet, since a loaded machine may take that long to speak (at most 10 s); then prints what it said.
settle() {
    local before=-1 now quiet=0 waited=0
    for _ in $(seq 100); do
        now=$(wc -l <"$spoken")
        waited=$((waited + 1))
        if [ "$now" -eq "$before" ]; then
            quiet=$((quiet + 1))
            [ "$quiet" -ge 8 ] && { [ "$now" -ge "$said_from" ] || [ "$waited" -ge 20 ]; } && break
        else
            quiet=0
            before=$now
        fi
        sleep 0.1
    done
    said
}

source "$(dirname "${BASH_SOURCE[0]}")/orca_speech.sh"
