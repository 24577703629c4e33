"""Works the built program from outside, in a real window on a display of its own.

Keys and clicks go in through xdotool. Where a control is, and what it shows, is read through the desktop's
accessibility bus, so scripts name controls by their captions.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

PATIENCE = 60


def run_on_own_display():
    """Starts this script again under a virtual 1366 x 768 display and a session bus, and ends with it."""
    if "VUREVIDI_DISPLAY" in os.environ:
        return
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as home:
        numbers, report = os.pipe()
        display = subprocess.Popen(
            ["Xvfb", "-displayfd", str(report), "-screen", "0", "1366x768x24", "-noreset"],
            pass_fds=[report], stderr=subprocess.DEVNULL)
        os.close(report)
        environment = {
            "PATH": os.environ["PATH"], "LC_ALL": "C.UTF-8", "HOME": home, "XDG_RUNTIME_DIR": home,
            "DISPLAY": ":" + os.fdopen(numbers).readline().strip(), "VUREVIDI_DISPLAY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "GSETTINGS_BACKEND": "memory",
        }
        manager = subprocess.Popen(["openbox"], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        script = subprocess.Popen(["dbus-run-session", "--", sys.executable, "-B", *sys.argv], env=environment,
                                  start_new_session=True)
        try:
            sys.exit(script.wait())
        finally:
            subprocess.run(["pkill", "-KILL", "-s", str(script.pid)])
            for process in (manager, display):
                process.terminate()
                process.wait()


def wait_for(what, look):
    """The first answer of `look` that is not None or False."""
    end = time.monotonic() + PATIENCE
    while time.monotonic() < end:
        found = look()
        if found is not None and found is not False:
            return found
        time.sleep(0.02)
    raise AssertionError(f"Waited in vain for {what}")


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True).stdout.strip()


class Clerk:
    """One run of the program on a data root. `options` go to subprocess.Popen."""

    def __init__(self, program, folder, **options):
        # Importing it connects to the bus, which exists only on the script's own display.
        import pyatspi
        from gi.repository import GLib
        self.bus, self.bus_error = pyatspi, GLib.Error
        self.process = subprocess.Popen([program], cwd=folder, **options)
        self.application = wait_for("the program", self._find_application)

    def __enter__(self):
        return self

    def __exit__(self, kind, error, trace):
        if error is not None and self.process.poll() is None:
            print("The window shows:", [control.name for control in self._controls() if control.name])
        self.kill()

    def _find_application(self):
        assert self.process.poll() is None, "The program ended at once"
        desktop = self.bus.Registry.getDesktop(0)
        desktop.clearCache()
        try:
            return next((a for a in desktop if a is not None and a.get_process_id() == self.process.pid), None)
        except self.bus_error:
            return None

    def _has(self, control, state):
        return control.getState().contains(state)

    def _below(self, parent):
        for child in parent:
            if child is not None and self._has(child, self.bus.STATE_SHOWING):
                yield child
                if child.getRoleName() not in ("table", "list", "tree", "combo box"):
                    yield from self._below(child)

    def _controls(self):
        """What the active window shows."""
        assert self.process.poll() is None, f"The program ended with status {self.process.returncode}"
        self.application.clearCache()
        try:
            for window in self.application:
                if window is not None and self._has(window, self.bus.STATE_ACTIVE):
                    return list(self._below(window))
        except self.bus_error:
            pass
        return []

    def _wait(self, what, fits):
        def look():
            try:
                return next((control for control in self._controls() if fits(control)), None)
            except self.bus_error:
                return None
        return wait_for(what, look)

    def find(self, caption):
        """The enabled control with that caption; the first, if there are several."""
        return self._wait(caption, lambda control: control.name.split("(")[0] == caption
                          and control.getRoleName() not in ("label", "panel")
                          and self._has(control, self.bus.STATE_ENABLED))

    def sees(self, text):
        """Waits for a control or a message that holds the text, and returns all of it."""
        return self._wait(text, lambda control: text in control.name).name

    def is_idle(self):
        """Whether the window answers and shows no work in progress."""
        names = [control.name for control in self._controls()]
        return bool(names) and not any(name.endswith("…") for name in names)

    def _point_at(self, control, beyond=False):
        place = control.queryComponent().getExtents(self.bus.DESKTOP_COORDS)
        xdotool("mousemove", place.x + (place.width + 20 if beyond else 10), place.y + place.height // 2)

    def point_at(self, caption):
        self._point_at(self.find(caption))

    def click(self, caption):
        self.point_at(caption)
        xdotool("click", 1)

    def type(self, caption, text):
        """Types over what the box holds. A text that does not fill its box needs a line end to leave it."""
        self.click(caption)
        self.press("ctrl+a")
        self.type_here(text)

    def pick(self, caption, entry):
        """A drop-down is named after what it shows, so it is found as the control beside its caption."""
        label = self._wait(caption, lambda control: control.name == caption and control.getRoleName() == "label")
        self._point_at(label, beyond=True)
        xdotool("click", 1)

        def opened():
            for box in self._controls():
                if box.getRoleName() == "combo box" and self._has(box[0], self.bus.STATE_SHOWING):
                    return [item.name for item in box[0]]
        self.press("Home", *["Down"] * wait_for("the list", opened).index(entry), "Return")

    def type_beside(self, caption, text):
        """Types over what a drop-down that also takes a typed text holds."""
        label = self._wait(caption, lambda control: control.name == caption and control.getRoleName() == "label")
        self._point_at(label, beyond=True)
        xdotool("click", 1)
        self.press("ctrl+a")
        self.type_here(text)

    def type_here(self, text):
        """Types into the control that has the focus."""
        # A character that the keyboard map lacks is mapped in for it, which takes the program a moment.
        delay = 12 if text.isascii() else 80
        xdotool("type", "--delay", delay, "--", text.replace("\n", "\r"))

    def fill(self, caption, text):
        """Puts a text into a box of several lines, as a paste would: typed in by xdotool, such a box loses
        characters that the keyboard map lacks."""
        box = self.find(caption)
        self._point_at(box)
        xdotool("click", 1)
        assert box.queryEditableText().setTextContents(text)

    def text_in(self, caption):
        """What the box with that caption holds."""
        box = self.find(caption).queryText()
        return box.getText(0, box.characterCount)

    def choose_file(self, path):
        """Answers the file or folder dialog."""
        self.find("取消")
        xdotool("type", "--", f"{path}\r")

    def press(self, *keys):
        xdotool("key", *keys)

    def answer(self, text, button="確定"):
        self.sees(text)
        self.click(button)

    def log_in(self):
        self.type("輸入密碼", "x\n")
        self.click("一般財產")

    def leave(self):
        self.click("結束退出")
        assert self.process.wait(PATIENCE) == 0

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
