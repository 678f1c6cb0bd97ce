#!/usr/bin/env bash
# atspi-check.sh PROGRAM [CONTENT_FOLDER]
# Starts the program on a private virtual X display, in a D-Bus session of its own with the
# accessibility bus, and asks AT-SPI (what a screen reader asks) for the main menu's controls: every
# screen button must be a push button with its name, the music switch a check box. Prints what it
# sees; exits 1 when something is missing. Then, from the keyboard alone (no window manager):
# Return on the menu's first button opens the group stage, which takes the keyboard, and Escape
# closes it again. Needs xvfb, xdotool, at-spi2-core, dbus-x11, python3-pyatspi.
set -u
program=${1:?usage: atspi-check.sh PROGRAM [CONTENT_FOLDER]}
content=${2:-$(cd "$(dirname "$0")/.." && pwd)/content}
if [ -z "${TROPHALIA_ATSPI_INNER:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp -r "$content" "$work/app"
  TROPHALIA_ATSPI_INNER=1 WORK=$work dbus-run-session -- "$0" "$program" "$work/app" 2>&1 | grep -v AccessDenied
  exit "${PIPESTATUS[0]}"
fi

display=$(( 100 + RANDOM % 400 ))
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$display" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME=$WORK/config
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
"$program" --app-folder "$content" >"$WORK/program.log" 2>&1 &
running=$!
sleep 5
/usr/bin/python3 - <<'PYTHON'
import sys
import pyatspi

def walk(node, found):
    try:
        found.append((node.getRoleName(), node.name))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), found)
    except Exception:
        pass
    return found

found = []
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and 'trophalia' in (app.name or '').lower():
        walk(app, found)
for role, name in found:
    print(f'{role}: {name}')
expected = [('push button', name) for name in ('Matches', 'Teams', 'Players', 'Stadiums', 'History', 'TR 2005',
                                               'Referees', 'Scorers', 'Today', 'Internet', 'Credits',
                                               'Local Time', 'Close', 'Previous month', 'Next month')]
expected.append(('check box', 'Music'))
missing = [item for item in expected if item not in found]
for role, name in missing:
    print(f'MISSING {role}: {name}')
sys.exit(1 if missing else 0)
PYTHON
status=$?

# The keyboard: Return on Matches (focused at start), then Escape in the window it opened.
frames() {
  /usr/bin/python3 - "$1" <<'PYTHON'
import sys
import pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and 'trophalia' in (app.name or '').lower():
        for i in range(app.childCount):
            frame = app.getChildAtIndex(i)
            if frame.name == sys.argv[1]:
                active = frame.getState().contains(pyatspi.STATE_ACTIVE)
                print(f'{frame.name}: {"active" if active else "shown"}')
PYTHON
}
xdotool key Return; sleep 2
opened=$(frames Matches)
echo "after Return: ${opened:-no Matches window}"
[ "$opened" = "Matches: active" ] || status=1
xdotool key Escape; sleep 1
closed=$(frames Matches)
echo "after Escape: ${closed:-closed}"
[ -z "$closed" ] || status=1
kill "$running" 2>/dev/null; sleep 0.5; kill -9 "$running" 2>/dev/null
kill "$bus" "$xvfb" 2>/dev/null
exit $status
