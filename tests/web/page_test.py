"""The web page in headless Chromium, driven by real input events: its
canvas shows, pixel for pixel, the picture vantrel-cli --png draws for the
same board (or, where the tool draws none, the window's model).

usage: page_test.py SITE_DIR VANTREL_CLI PAGE_PICTURE WORK_DIR
"""

import base64
import functools
import hashlib
import http.server
import pathlib
import re
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import xml.etree.ElementTree as ElementTree

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import pictures

ROWS, COLUMNS = 33, 54
PITCH = 14
DEFAULT_START, DEFAULT_GOAL = (20, 5), (20, 50)
DEFAULT_WALLS = frozenset((row, 30) for row in range(10, 31))
SHIFT, CTRL = 8, 2  # DevTools modifier bits
BUTTON_BITS = {"left": 1, "right": 2, "middle": 4}
PAGE_IDS = ("board find-path show-search step play speed status cell-info open-list tool-start tool-goal "
            "tool-wall tool-erase open-file save-file save-png").split()

SITE, CLI, PAGE_PICTURE, WORK = (pathlib.Path(arg).resolve() for arg in sys.argv[1:5])
TRANSLATIONS = pathlib.Path(__file__).resolve().parents[2] / "src" / "app" / "translations" / "vantrel_en.ts"


def board_text(start=DEFAULT_START, goal=DEFAULT_GOAL, walls=DEFAULT_WALLS):
    def character(place):
        if place == start:
            return "s" if place in walls else "S"
        if place == goal:
            return "g" if place in walls else "G"
        return "#" if place in walls else "."

    return "".join("".join(character((r, c)) for c in range(COLUMNS)) + "\n" for r in range(ROWS))


def link_of(text):
    return "#board=" + text.rstrip("\n").replace("\n", "/")


def write_work_file(name, content):
    path = WORK / name
    path.write_bytes(content if isinstance(content, bytes) else content.encode())
    return path


def cli_picture(text):
    """The tool's picture of the board after its search."""
    png = WORK / "expected.png"
    subprocess.run([str(CLI), "--png", str(png), str(write_work_file("expected.txt", text))],
                   check=True, stdout=subprocess.DEVNULL)
    return pictures.read_png(png)


def model_picture(text, *actions):
    """The window's model's picture after opening the board (or, for None,
    of the start) and taking the actions."""
    png = WORK / "expected-model.png"
    board = "default" if text is None else str(write_work_file("expected-model.txt", text))
    subprocess.run([str(PAGE_PICTURE), board, str(png), *actions], check=True)
    return pictures.read_png(png)


def model_why_text(*actions):
    """The text of the window's model's "Warum?" panel on the default board
    after the actions."""
    text = WORK / "expected-why.txt"
    subprocess.run([str(PAGE_PICTURE), "default", str(text), *actions], check=True)
    return text.read_text(encoding="utf-8")


class QuietSite(http.server.SimpleHTTPRequestHandler):
    requested = []

    def log_message(self, *args):
        QuietSite.requested.append(self.path)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        handler = functools.partial(QuietSite, directory=str(SITE))
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.base = f"http://127.0.0.1:{cls.server.server_address[1]}/"
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless=new --no-sandbox --disable-gpu --force-device-scale-factor=1 "
                     "--disable-background-networking --disable-component-update --disable-sync "
                     "--no-first-run --window-size=1000,900").split():
            options.add_argument(flag)
        cls.profile = tempfile.TemporaryDirectory()
        options.add_argument("--user-data-dir=" + cls.profile.name)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        cls.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        cls.profile.cleanup()

    # --- the page

    def open_page(self, address=None):
        self.driver.get("about:blank")
        self.driver.get(address or self.base)
        for _ in range(100):
            if self.driver.execute_script("return document.body && document.body.dataset.ready") == "1":
                return
            time.sleep(0.05)
        self.fail("the page never became ready")

    def canvas_picture(self):
        width, height, url = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const canvas = document.getElementById('board');
            const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            const reader = new FileReader();
            reader.onload = () => done([canvas.width, canvas.height, reader.result]);
            reader.readAsDataURL(new Blob([bytes]));""")
        rgba = base64.b64decode(url.split(",", 1)[1])
        return pictures.Picture(width, height, pictures.rgb_from_rgba(rgba))

    def show_link(self, fragment):
        """Changes the address's fragment as a person would: the page opens it
        without loading again."""
        self.driver.execute_script("location.hash = arguments[0]", fragment)
        time.sleep(0.05)

    def canvas_digest(self):
        return self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const canvas = document.getElementById('board');
            const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            crypto.subtle.digest('SHA-256', bytes).then((digest) => done([canvas.width, canvas.height,
                Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('')]));""")

    def assertShows(self, expected, what):
        """Compares digests first: reading the whole canvas back is slow."""
        width, height, digest = self.canvas_digest()
        self.assertEqual((width, height), (expected.width, expected.height), what)
        if digest == hashlib.sha256(pictures.rgba_from_rgb(expected.rgb)).hexdigest():
            return
        difference = pictures.first_difference(self.canvas_picture(), expected)
        self.fail(f"{what}: the canvas differs from the expected picture at {difference}")

    def text_of(self, element_id):
        return self.driver.execute_script(f"return document.getElementById('{element_id}').textContent")

    def message(self):
        return self.driver.execute_script(
            "const box = document.getElementById('message');"
            "return box.hidden ? '' : document.getElementById('message-text').textContent")

    def fragment(self):
        return self.driver.execute_script("return decodeURIComponent(location.hash)")

    # --- real input through the DevTools protocol

    def client_point(self, cell):
        """The cell's middle on the screen, where the canvas may be scaled."""
        left, top, scale = self.driver.execute_script(
            "const canvas = document.getElementById('board'); const r = canvas.getBoundingClientRect();"
            "return [r.left, r.top, r.width / canvas.width];")
        row, column = cell
        return left + (column * PITCH + 7.5) * scale, top + (row * PITCH + 7.5) * scale

    def mouse(self, kind, cell, button="none", held=0, modifiers=0):
        x, y = self.client_point(cell)
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": x, "y": y, "button": button, "buttons": held, "modifiers": modifiers,
            "clickCount": 1 if kind != "mouseMoved" else 0})

    def release_over(self, cell, button):
        self.mouse("mouseMoved", cell)
        self.mouse("mousePressed", cell, button, BUTTON_BITS[button])
        self.mouse("mouseReleased", cell, button)

    def stroke(self, cells, button="middle", modifiers=0):
        """Pressed on the first cell, resting on each long enough for the
        stroke's timer, released on the last."""
        bits = BUTTON_BITS[button]
        self.mouse("mouseMoved", cells[0])
        self.mouse("mousePressed", cells[0], button, bits, modifiers)
        for cell in cells:
            self.mouse("mouseMoved", cell, button, bits, modifiers)
            time.sleep(0.04)
        self.mouse("mouseReleased", cells[-1], button, 0, modifiers)

    def touch(self, cells):
        for index, cell in enumerate(cells):
            x, y = self.client_point(cell)
            kind = "touchStart" if index == 0 else "touchMove"
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
                "type": kind, "touchPoints": [{"x": x, "y": y, "id": 1}]})
            time.sleep(0.04)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def keys(self, text):
        ActionChains(self.driver).send_keys(text).perform()

    def tap(self, x, y):
        for kind, points in (("touchStart", [{"x": x, "y": y, "id": 1}]), ("touchEnd", [])):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def open_file(self, path):
        self.driver.find_element("id", "open-file").send_keys(str(path))
        time.sleep(0.2)

    # --- the cases

    def test_page_as_the_window(self):
        self.open_page()
        self.assertEqual(self.driver.title, "Vantrel Pathfinding")
        missing = [i for i in PAGE_IDS if not self.driver.execute_script(f"return !!document.getElementById('{i}')")]
        self.assertEqual(missing, [])
        self.assertShows(model_picture(None), "loading")
        self.assertIn("Bedienung:", self.text_of("help-group"))
        self.assertIn("mittlere Maustaste + Shift : Wand l\u00f6schen", self.text_of("help-group"))
        self.assertEqual(self.text_of("find-path"), "find Path")
        self.keys(Keys.F1)
        self.assertTrue(self.driver.execute_script("return document.getElementById('help-dialog').open"))
        self.assertIn("F1: diese Hilfe", self.text_of("help-dialog"))

    def test_mouse_edits(self):
        walls_drawn = {(3, c) for c in range(3, 13)}
        erased = {(r, 30) for r in range(12, 17)}
        ctrl_drawn = {(8, c) for c in range(20, 26)}
        cases = [
            ("left release", lambda: self.release_over((5, 10), "left"), board_text(start=(5, 10))),
            ("right release", lambda: self.release_over((25, 40), "right"), board_text(goal=(25, 40))),
            ("middle stroke", lambda: self.stroke(sorted(walls_drawn)), board_text(walls=DEFAULT_WALLS | walls_drawn)),
            ("Shift erasing", lambda: self.stroke(sorted(erased), modifiers=SHIFT), board_text(walls=DEFAULT_WALLS - erased)),
            ("Ctrl+left stroke", lambda: self.stroke(sorted(ctrl_drawn), "left", CTRL),
             board_text(walls=DEFAULT_WALLS | ctrl_drawn)),
        ]
        self.open_page()
        for what, act, expected in cases:
            with self.subTest(what):
                self.show_link(link_of(board_text()))
                act()
                time.sleep(0.05)
                self.assertShows(cli_picture(expected), what)
                self.assertEqual(self.fragment(), link_of(expected), what)

    def test_touch_tools(self):
        self.open_page()
        self.driver.find_element("id", "tool-wall").click()
        drawn = [(12, 8), (12, 9), (12, 10), (13, 10)]
        self.touch(drawn)
        self.driver.find_element("id", "tool-goal").click()
        self.touch([(2, 2)])
        time.sleep(0.05)
        self.assertShows(cli_picture(board_text(goal=(2, 2), walls=DEFAULT_WALLS | set(drawn))), "touch")

    def test_search_views(self):
        self.open_page()
        self.driver.find_element("id", "show-search").click()
        self.keys("nnnnnnn")
        self.assertShows(model_picture(None, "show", *["step"] * 7), "Suche zeigen and N seven times")
        self.assertIn("7", self.text_of("status"))
        self.keys("l")
        rows = self.driver.execute_script("return document.querySelectorAll('#open-list tbody tr').length")
        self.assertGreater(rows, 0)
        places = self.driver.execute_script(
            "return [...document.querySelectorAll('#open-list tbody tr td:first-child')].map(c => c.textContent)")
        self.assertEqual(places, [str(place) for place in range(1, rows + 1)], "places counted from 1")
        self.keys(Keys.ESCAPE)
        self.assertShows(model_picture(None, "show", *["step"] * 7, "finish"), "Esc after the steps")
        self.keys("p")
        self.assertEqual(self.text_of("play"), "Pause")
        self.keys("p")
        self.assertEqual(self.text_of("play"), "Ablauf")
        self.open_page()
        self.keys("a")
        self.assertShows(model_picture(None, "compare"), "comparison with A")
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys("A").key_up(Keys.SHIFT).perform()
        self.assertShows(model_picture(None, "compare", "shade"), "its cells with Shift+A")

    def test_why_panel(self):
        """Y opens "Warum?" with the model's explanation of the search that
        steps, its diagram, its code and the legend, and closes it again."""
        self.open_page()
        panel_hidden = "return document.getElementById('why-panel').hidden"
        self.assertTrue(self.driver.execute_script(panel_hidden))
        self.keys("nn")
        self.keys("y")
        self.assertFalse(self.driver.execute_script(panel_hidden))
        self.assertEqual(self.text_of("why-text"), model_why_text("step", "step"))
        self.assertTrue(self.text_of("why-text").startswith("Schritt 2 nimmt"))
        counts = self.driver.execute_script("""
            return ['#why-diagram td', '#why-code li.current', '#why-legend li']
                .map(selector => document.querySelectorAll(selector).length)""")
        self.assertEqual(counts, [9, 1, 10])
        self.keys("annn")
        self.assertEqual(self.text_of("why-text"), model_why_text("step", "step", "compare", "step", "step", "step"))
        self.assertIn("Summe aus Kosten", self.text_of("why-text"))
        self.driver.find_element("css selector", "#action-buttons button[data-action='why']").click()
        self.assertTrue(self.driver.execute_script(panel_hidden))

    def test_generated_boards(self):
        def generated(name, seed):
            return subprocess.run([str(CLI), "--generate", name, "--seed", str(seed)], check=True,
                                  capture_output=True, text=True).stdout

        self.open_page()
        self.driver.find_element("id", "generate").click()
        maze = generated("maze", 1)
        self.assertShows(cli_picture(maze), "Muster-Brett")
        self.assertIn("vantrel-cli --generate maze --seed 1", self.text_of("status"))
        self.assertEqual(self.fragment(), link_of(maze))
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys("M").key_up(Keys.SHIFT).perform()
        self.assertShows(cli_picture(generated("random", 2)), "the next pattern with Shift+M")
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
        self.assertShows(cli_picture(maze), "Ctrl+Z after Shift+M")

    def test_board_files(self):
        text = board_text(start=(0, 0), goal=(32, 53), walls={(r, 10) for r in range(0, 30)})
        self.open_page()
        self.open_file(write_work_file("board.txt", text))
        expected = cli_picture(text)
        self.assertShows(expected, "opening a board file")
        self.assertEqual(self.message(), "")
        bad_files = [
            ("junk.txt", b"\x00\x01 hello\nworld"),
            ("empty.txt", b""),
            ("small.txt", "S.G\n...\n"),
            ("two-starts.txt", board_text().replace(".", "S", 1)),
        ]
        for name, content in bad_files:
            with self.subTest(name):
                before = self.fragment()
                self.open_file(write_work_file(name, content))
                self.assertIn(f"Das Brett \u201e{name}\u201c kann nicht ge\u00f6ffnet werden", self.message())
                self.assertShows(expected, f"after {name}")
                self.assertEqual(self.fragment(), before)

    def test_board_files_are_bytes(self):
        """The page reads a file's bytes as the tool and the window do: a
        byte-order mark or a Latin-1 letter is refused by its first byte."""
        self.open_page()
        loaded = model_picture(None)
        valid = board_text()
        cases = [
            ("utf8-bom.txt", b"\xef\xbb\xbf" + valid.encode(), "0xEF"),
            ("utf16.txt", b"\xff\xfe" + valid.encode("utf-16-le"), "0xFF"),
            ("latin1.txt", valid.replace(".", "\u00e4", 1).encode("latin-1"), "0xE4"),
        ]
        for name, content, byte in cases:
            with self.subTest(name):
                self.open_file(write_work_file(name, content))
                self.assertIn(f"Byte {byte} au\u00dferhalb von ASCII", self.message())
                self.assertShows(loaded, f"after {name}")

    def test_links(self):
        text = board_text(start=(1, 1), goal=(30, 50), walls={(15, c) for c in range(0, 50)})
        self.open_page(self.base + link_of(text))
        expected = cli_picture(text)
        self.assertShows(expected, "opening a shared link")
        self.assertEqual(self.message(), "")
        for broken in ("#board=S.G", "#nothing", "#board=" + "x" * 20, "#board=%E0%A4%A"):
            with self.subTest(broken):
                self.show_link(broken)
                self.assertIn("Der Link tr\u00e4gt kein", self.message())
                self.assertShows(expected, f"after {broken}")
        self.open_page(self.base + "#board=S.G")
        self.assertIn("Der Link tr\u00e4gt kein", self.message())
        self.assertShows(model_picture(None), "loading a broken link")

    def test_message_closes_and_goes_with_an_edit(self):
        self.open_page(self.base + "#nothing")
        self.driver.find_element("id", "close-message").click()
        self.assertEqual(self.message(), "")
        self.show_link("#board=S.G")
        self.assertIn("Der Link tr\u00e4gt kein", self.message())
        self.release_over((5, 10), "left")
        self.assertEqual(self.message(), "", "a release edits the board")

    def test_single_file(self):
        self.open_page((SITE / "vantrel.html").as_uri())
        self.assertShows(model_picture(None), "the self-contained file")
        self.release_over((5, 10), "left")
        self.assertShows(cli_picture(board_text(start=(5, 10))), "a release in the self-contained file")

    def test_scripts_run_under_a_strict_policy(self):
        """Neither the site nor the single file lets inline scripts or eval
        run but by their hashes, and both still work under that."""
        for address in (self.base, (SITE / "vantrel.html").as_uri()):
            with self.subTest(address):
                self.driver.get_log("browser")
                self.open_page(address)
                policy = self.driver.execute_script(
                    "return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').content")
                scripts = next(part.split() for part in policy.split(";") if part.split()[0] == "script-src")
                self.assertNotIn("'unsafe-inline'", scripts)
                self.assertNotIn("'unsafe-eval'", scripts)
                self.release_over((5, 10), "left")
                self.assertShows(cli_picture(board_text(start=(5, 10))), "a release under the policy")
                refused = [entry["message"] for entry in self.driver.get_log("browser")
                           if "Content Security Policy" in entry["message"]]
                self.assertEqual(refused, [])

    def visible_text(self):
        return self.driver.execute_script(
            "return [document.title, document.body.innerText,"
            " ...Array.from(document.querySelectorAll('[title]'), (e) => e.title)].join('\\n')")

    def test_english_page(self):
        """With ?lang=en no German text of the window's translation is left
        on the page, in any of its views, and the language stays in links."""
        translations = ElementTree.parse(TRANSLATIONS).getroot().iter("message")
        pairs = [(m.get("id"), m.find("translation").text or "") for m in translations]
        english = "\n".join(text for _, text in pairs)
        german = {part.strip(" :,.()") for source, text in pairs if source != text
                  for part in re.split(r"%\d", source)}
        german = {part for part in german if len(part) >= 4 and part not in english}
        self.open_page(self.base + "?lang=en#nothing")
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "en")
        self.release_over((5, 10), "left")
        views = []
        for keys in ("", "vnnn", "y", "l", "a", Keys.F1):
            self.keys(keys)
            self.mouse("mouseMoved", (6, 12))
            views.append(self.visible_text())
        self.show_link("#board=S.G")
        views.append(self.visible_text())
        left = sorted({part for part in german if any(part in view for view in views)})
        self.assertEqual(left, [])
        self.assertIn("Show search", views[0])
        self.assertIn("lang=en", self.driver.current_url)
        self.assertEqual(self.driver.execute_script("return document.getElementById('other-language').href"),
                         self.base + "#board=S.G")

    def action_state(self, name):
        state = self.driver.execute_script("""
            const byId = (id) => document.getElementById(id);
            return [byId('status').textContent, byId('play').getAttribute('aria-pressed'),
                byId('show-search').checked, byId('open-list-panel').hidden, byId('why-panel').hidden,
                byId('help-dialog').open, window.done.join(','), location.hash, byId('overlays').hidden];""")
        # The picture of a playing search depends on the moment.
        return state if name == "play" else state + self.canvas_digest()

    def test_action_buttons(self):
        """Every action the page takes from the key table has a control
        named by it, which does what the action's key does."""
        self.open_page()
        actions = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1]; VantrelModule().then((m) => done(m.pageActions()));")
        names = [action["name"] for action in actions]
        self.assertIn("next-comparison", names)
        self.assertIn("undo", names)
        for action in actions:
            name = action["name"]
            with self.subTest(name):
                results = []
                for how in ("key", "control"):
                    self.open_page()
                    self.driver.execute_script("""
                        window.done = [];
                        const click = HTMLInputElement.prototype.click;
                        HTMLInputElement.prototype.click = function () {
                            if (this.type === 'file') window.done.push('choose'); else click.call(this);
                        };
                        HTMLAnchorElement.prototype.click = function () { window.done.push(this.download); };
                        navigator.clipboard.write = () => { window.done.push('clipboard'); return Promise.resolve(); };""")
                    self.release_over((5, 10), "left")
                    if name == "redo":
                        self.press({"name": "Z", "shift": False, "ctrl": True})
                    self.keys("annn")
                    before = self.action_state(name)
                    if how == "key":
                        self.press(action["keys"][0])
                    else:
                        self.driver.execute_script(
                            "document.querySelector(`[data-action='${arguments[0]}']`).click()", name)
                    # A picture is saved or copied once the canvas has made its PNG.
                    for _ in range(30):
                        time.sleep(0.1)
                        if self.action_state(name) != before:
                            break
                    results.append(self.action_state(name))
                    self.assertNotEqual(results[-1], before, f"the {how} changed nothing")
                self.assertEqual(results[1], results[0])

    def press(self, key):
        """A key as the browser names it, sent to the page."""
        self.driver.execute_script(
            "document.dispatchEvent(new KeyboardEvent('keydown', {key: arguments[0], shiftKey: arguments[1],"
            " ctrlKey: arguments[2], bubbles: true}))",
            {"Esc": "Escape"}.get(key["name"], key["name"]), key["shift"], key["ctrl"])

    def overlay_pixels(self):
        """The overlay layer's drawn pixels; None while it is hidden."""
        return self.driver.execute_script("""
            const layer = document.getElementById('overlays');
            if (layer.hidden) return null;
            const data = layer.getContext('2d').getImageData(0, 0, layer.width, layer.height).data;
            let drawn = 0;
            for (let i = 3; i < data.length; i += 4) if (data[i] > 0) ++drawn;
            return drawn;""")

    def test_overlays(self):
        """R, H and F draw over the canvas, never on it, and go again; the
        numbers only where a cell is 28 screen pixels or more."""
        self.open_page()
        self.release_over((5, 10), "left")
        picture = self.canvas_digest()
        self.assertIsNone(self.overlay_pixels())
        for key in "rh":
            with self.subTest(key):
                self.keys(key)
                self.assertGreater(self.overlay_pixels() or 0, 0)
                self.assertEqual(self.canvas_digest(), picture)
                self.keys(key)
                self.assertIsNone(self.overlay_pixels())
        self.keys("f")
        self.assertEqual(self.overlay_pixels(), 0, "no numbers at 14 pixels a cell")
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 1200, "height": 900, "deviceScaleFactor": 2, "mobile": False})
        try:
            self.driver.execute_script("window.dispatchEvent(new Event('resize'))")
            self.assertGreater(self.overlay_pixels() or 0, 0, "numbers at 28 screen pixels a cell")
        finally:
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.assertEqual(self.canvas_digest(), picture)

    def test_narrow_touch_screen(self):
        """At 360 pixels every tool and action control lies on the screen,
        large enough for a finger, and taps work."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 360, "height": 800, "deviceScaleFactor": 1, "mobile": True})
        try:
            self.open_page()
            outside = self.driver.execute_script("""
                const controls = document.querySelectorAll(
                    '#touch-tools button, button[data-action], #find-path, #open-file-label span');
                return Array.from(controls).filter((control) => {
                    const r = control.getBoundingClientRect();
                    return r.left < 0 || r.right > 360 || r.width < 36 || r.height < 36;
                }).map((control) => control.id || control.dataset.action || control.textContent);""")
            self.assertEqual(outside, [])
            self.assertLessEqual(self.driver.execute_script("return document.documentElement.scrollWidth"), 360)
            goal = self.driver.find_element("id", "tool-goal").rect
            self.tap(goal["x"] + goal["width"] / 2, goal["y"] + goal["height"] / 2)
            self.tap(*self.client_point((2, 2)))
            time.sleep(0.1)
            self.assertShows(cli_picture(board_text(goal=(2, 2))), "a tapped tool and a tap on the board")
        finally:
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_zz_only_own_files_requested(self):
        own = {"/", "/index.html", "/page.css", "/page.js", "/vantrel.js", "/vantrel.wasm"}
        foreign = {path for path in QuietSite.requested if path.split("#")[0].split("?")[0] not in own}
        self.assertEqual(foreign, set())
        self.open_page()
        names = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)")
        self.assertTrue(all(name.startswith(self.base) for name in names), names)


if __name__ == "__main__":
    WORK.mkdir(parents=True, exist_ok=True)
    unittest.main(argv=[sys.argv[0], "-v"])
