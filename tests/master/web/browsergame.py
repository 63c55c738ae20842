#!/usr/bin/env python3
"""Two browser players in headless Chromium play a whole game at URL.

Nora plays on a 360x640 phone and reloads her page in the middle of
question 3, and again right after typing 5 into the last question's wager
box (she answers right before it and wrong in it); Ivan plays at 1280x800 (768x1024 during question 1 and
1920x1080 during question 2 for the screenshots). Each clicks or keys an
answer in every question. Writes what each page saw as JSON to OUT and
screenshots into SHOTS. Exit code 0 when both pages reached the end.

Then, when TESSARIN_AXE names axe-core's axe.min.js, a third page that is
joined to no game is led through every screen by the page's own message
handler (the join form, a question, an announcement, the standings, the
wager, a message, the end) and axe-core checks each, best practice
included; the page is also read at 200 % zoom. Its findings go under
"audit" in OUT."""
import json
import os
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.common.exceptions import StaleElementReferenceException, WebDriverException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

url, out, shots = sys.argv[1], sys.argv[2], sys.argv[3]


def browser(width, height, mobile):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-dev-shm-usage',
                 '--user-data-dir=' + tempfile.mkdtemp(prefix='tessarin-chromium-')):
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    size(driver, width, height, mobile)
    if mobile:
        # A touch screen and no keyboard, as on a phone.
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
    return driver


def size(driver, width, height, mobile=False):
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                           {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': mobile})


WATCH_WAGER = """
const form = document.getElementById('lastquestion'), box = document.getElementById('wagerbox');
const look = () => {
  if (form.hidden || box.disabled) return;
  if (sessionStorage.getItem('test.wagered')) {
    if (!sessionStorage.getItem('test.shown')) sessionStorage.setItem('test.shown', box.value);
    return;
  }
  sessionStorage.setItem('test.wagered', '1');
  box.value = '5';
  box.dispatchEvent(new Event('input'));
  setTimeout(() => location.reload(), 50);
};
if (!window.wagerWatch) {
  window.wagerWatch = new MutationObserver(look);
  window.wagerWatch.observe(form, { attributes: true });
  look();
}
return sessionStorage.getItem('test.wagered');
"""


class Player:
    def __init__(self, name, driver, keys):
        self.name, self.driver, self.keys = name, driver, keys
        self.questions, self.answered, self.problems = [], set(), []
        self.total_before_reload = None
        self.total_after_reload = None
        self.reloaded = False
        self.wagered = False
        self.wager_after_reload = None
        self.done = False
        self.standings = []

    def js(self, script):
        return self.driver.execute_script(script)

    def join(self):
        self.driver.get(url)
        self.driver.find_element(By.ID, 'name').send_keys(self.name)
        self.driver.find_element(By.ID, 'joinbutton').click()

    def question(self):
        text = self.js("return document.getElementById('topic').textContent")
        parts = text.split(' of ')
        try:
            return int(parts[0].split()[-1]) if len(parts) == 2 else 0
        except ValueError:
            return 0

    def check_layout(self, label):
        wide = self.js('return document.documentElement.scrollWidth > document.documentElement.clientWidth')
        if wide:
            self.problems.append(label + ': the page scrolls sideways')
        low = self.js("return [...document.querySelectorAll('.strip')].filter(s => !s.hidden && "
                      "s.getBoundingClientRect().height < 48).length")
        if low:
            self.problems.append(label + ': an answer is lower than 48 px')
        # The key hint only where there is a keyboard.
        hint = self.js("return getComputedStyle(document.getElementById('hideinfo')).display !== 'none'")
        if hint != (self.name != 'Nora'):
            self.problems.append(label + (': the key hint shows on a phone' if hint else ': no key hint'))

    def step(self):
        if self.done:
            return
        if self.js("return !document.getElementById('over').hidden"):
            self.done = True
            self.standings = self.js("return [...document.querySelectorAll('#standrows tr')]"
                                     ".map(r => [...r.cells].map(c => c.textContent.trim()))")
            # The end screen keeps the final standings and the player's own rank and total.
            time.sleep(0.5)
            final = self.js("return [...document.querySelectorAll('#finalrows tr')].length")
            rank = self.js("return document.getElementById('yourrank').textContent")
            if final != 3 or 'Your rank: ' not in rank or 'Total Points: ' not in rank:
                self.problems.append('the end screen shows %s rows and "%s"' % (final, rank))
            return
        if self.name == 'Nora':
            # The wager box is open for less than a second at the test's pace:
            # the page itself types 5 the moment it opens and reloads at once.
            self.wagered = self.js(WATCH_WAGER) == '1'
            self.wager_after_reload = self.js("return sessionStorage.getItem('test.shown')")
        n = self.question()
        if n and n not in self.questions:
            self.questions.append(n)
        if n == 3 and self.name == 'Nora' and not self.reloaded:
            # In the middle of question 3: the page goes and comes back.
            self.reloaded = True
            self.total_before_reload = self.js("return document.getElementById('Point_Total').textContent")
            self.driver.refresh()
            deadline = time.time() + 10
            while time.time() < deadline:
                # Set again by the master's welcome back.
                if self.js("return document.getElementById('Point_Total').textContent !== ''"):
                    break
                time.sleep(0.05)
            self.total_after_reload = self.js("return document.getElementById('Point_Total').textContent")
            return
        strips = self.js("return [...document.querySelectorAll('.strip')].filter(s => !s.hidden).length")
        points = self.js("return document.getElementById('points').textContent")
        if not n or not strips or n in self.answered or not points:
            return
        if self.keys:
            self.driver.find_element(By.TAG_NAME, 'body').send_keys(str(strips))
        elif self.name == 'Nora' and n != 5:
            # The right answer (the game's is the second), so that she has points to wager.
            self.driver.find_element(By.CSS_SELECTOR, '#picbox2:not([hidden])').click()
        else:
            self.driver.find_element(By.CSS_SELECTOR, '.strip:not([hidden])').click()
        self.answered.add(n)
        self.check_layout('question %d' % n)


nora = Player('Nora', browser(360, 640, True), keys=False)
ivan = Player('Ivan', browser(1280, 800, False), keys=True)
players = [nora, ivan]
nora.join()
# A second page asks for Nora's name: told so on the join screen, not "removed".
ivan.driver.get(url)
ivan.driver.find_element(By.ID, 'name').send_keys('nora')
ivan.driver.find_element(By.ID, 'joinbutton').click()
refusal = ''
for _ in range(200):
    refusal = ivan.js("return document.getElementById('joinnote').textContent")
    if refusal:
        break
    time.sleep(0.05)
ivan.driver.save_screenshot('%s/laptop-name-taken.png' % shots)
if refusal != 'The name nora is taken in this game' or ivan.js(
        "return !document.getElementById('rcvmessage').hidden || document.getElementById('join').hidden"):
    ivan.problems.append('a taken name reads "%s"' % refusal)
ivan.join()
nora.driver.save_screenshot('%s/phone-360x640-waiting.png' % shots)

shot_plan = {1: (768, 1024, 'tablet-768x1024'), 2: (1920, 1080, 'desktop-1920x1080')}
taken = set()
deadline = time.time() + 240
while time.time() < deadline and not all(p.done for p in players):
    for p in players:
        try:
            p.step()
        except StaleElementReferenceException:
            pass  # the page redrew its answers meanwhile: the next round sees them
        except WebDriverException:
            pass  # the page reloaded itself (the wager) meanwhile: the next round sees it
    if 'standings' not in taken and nora.js("return !document.getElementById('standbox').hidden && "
                                             "document.querySelectorAll('#standrows tr').length > 1"):
        nora.driver.save_screenshot('%s/phone-360x640-standings.png' % shots)
        taken.add('standings')
    if 'effect' not in taken and nora.js(
            "const go1 = document.getElementById('go1'); return !go1.hidden && !['', 'Next', 'Question', 'Get', "
            "'Ready', 'Set', 'Go', 'Super', 'Countdown', 'Round', 'DO OR DIE!'].includes(go1.textContent)"):
        nora.driver.save_screenshot('%s/phone-360x640-announcement.png' % shots)
        taken.add('effect')
    if 'wager' not in taken and ivan.js("return !document.getElementById('lastquestion').hidden"):
        ivan.driver.save_screenshot('%s/laptop-wager.png' % shots)
        if ivan.js("return document.getElementById('pospoints').textContent"):
            ivan.problems.append('the wager screen shows the last question\'s Possible Points')
        taken.add('wager')
    n = ivan.question()
    if n in shot_plan and n not in taken and ivan.driver.find_elements(By.CSS_SELECTOR, '.strip'):
        width, height, label = shot_plan[n]
        size(ivan.driver, width, height)
        time.sleep(0.05)
        ivan.driver.save_screenshot('%s/%s.png' % (shots, label))
        ivan.check_layout(label)
        nora.driver.save_screenshot('%s/phone-360x640-q%d.png' % (shots, n))
        nora.check_layout('phone q%d' % n)
        size(ivan.driver, 1280, 800)
        taken.add(n)
    time.sleep(0.03)

for p in players:
    if p.js("return !document.getElementById('standbox').hidden") or p.done:
        p.driver.save_screenshot('%s/end-%s.png' % (shots, p.name))


# The counter as the master tells it: its texts and their moments.
OPEN = {'t': 'open', 'hidden': [], 'start': 1000, 'tickMs': 2000, 'elapsed': 0,
        'counter': [[0, '1000'], [6000, '800'], [8000, '600'], [10000, '400'], [12000, '200'], [14000, '0']]}

# The question, all answers, the counter and the total on one screen: a
# phone upright at 100 % and 200 % zoom, nearly square, and sideways.
FITS = ((360, 640, 1, True), (180, 320, 2, True), (500, 500, 1, False), (640, 360, 1, True))
# A picture of 240 x 160 (the test's picture folder holds it).
WIDE = {'t': 'question', 'n': 3, 'count': 5, 'kind': 'second', 'topic': 'Rocks', 'total': 500,
        'text': 'Which of these rocks forms when lava cools quickly above the ground?',
        'answers': ['Granite', 'Basalt', 'Marble', 'Slate', 'Sandstone'], 'picture': 'wide.bmp', 'appearIn': 0}


def fits(driver, label, findings):
    """The question, every answer, the counter and the total within the window, nothing scrolled."""
    wait_for(driver, "return document.querySelectorAll('.strip').length === 5")
    wait_for(driver, "const p = document.getElementById('imgpic'); return p.hidden || p.complete")
    time.sleep(0.2)
    driver.save_screenshot('%s/fit-%s.png' % (shots, label))
    outside = driver.execute_script(
        "const h = window.innerHeight, w = window.innerWidth;"
        "return ['Questionbox', 'points', 'Point_Total', 'picbox1', 'picbox2', 'picbox3', 'picbox4', 'picbox5']"
        ".filter(id => { const r = document.getElementById(id).getBoundingClientRect();"
        " return r.height === 0 || r.top < 0 || r.bottom > h + 0.5 || r.right > w + 0.5; })")
    if outside:
        findings['problems'].append('%s: off the screen: %s' % (label, ', '.join(outside)))
    if driver.execute_script("const s = document.querySelector('.stage'), e = document.documentElement;"
                             "return s.scrollHeight > s.clientHeight + 1 || e.scrollHeight > e.clientHeight + 1"):
        findings['problems'].append('%s: the question scrolls' % label)
    # The picture keeps its shape: drawn inside its box at its own proportions.
    shape = driver.execute_script(
        "const p = document.getElementById('imgpic'); if (p.hidden || !p.naturalWidth) return null;"
        "return [getComputedStyle(p).objectFit, p.naturalWidth / p.naturalHeight]")
    if shape is None or shape[0] not in ('contain', 'scale-down') or abs(shape[1] - 1.5) > 0.01:
        findings['problems'].append('%s: the picture does not keep its shape: %r' % (label, shape))


def wait_for(driver, script, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if driver.execute_script(script):
            return True
        time.sleep(0.05)
    return False


def run_axe(driver, axe_source, screen, findings):
    if not driver.execute_script('return typeof axe !== "undefined"'):
        driver.execute_script(axe_source)
    driver.set_script_timeout(60)
    violations = driver.execute_async_script(
        'const done = arguments[arguments.length - 1];'
        'axe.run(document, {resultTypes: ["violations"]})'
        '.then(r => done(r.violations.map(v => v.id + " (" + v.impact + "): " + v.help + " at " +'
        ' v.nodes.map(n => n.target.join(" ")).join(", "))))'
        '.catch(e => done(["axe failed: " + e]));')
    findings['screens'].append(screen)
    findings['violations'] += [screen + ': ' + v for v in violations]


def one_line(driver, selector):
    """True when the element's text stands on one line (no word split)."""
    return driver.execute_script(
        'const el = document.querySelector(arguments[0]); const range = document.createRange();'
        'range.selectNodeContents(el); const tops = new Set([...range.getClientRects()].map(r => Math.round(r.top)));'
        'return tops.size === 1;', selector)


def audit(axe_path):
    """Every screen of the page through axe-core, and the page at 200 % zoom."""
    findings = {'screens': [], 'violations': [], 'problems': []}
    with open(axe_path, encoding='utf-8') as f:
        axe_source = f.read()
    driver = browser(1280, 800, False)
    try:
        driver.get(url)
        wait_for(driver, "return !document.getElementById('join').hidden")
        run_axe(driver, axe_source, 'join form', findings)
        # Joined to no game: the page's handler is fed the master's messages.
        handle = lambda message: driver.execute_script('handle(arguments[0])', message)
        handle({'t': 'joined', 'name': 'Ada', 'token': 'audit', 'scale': 1, 'total': 500})
        run_axe(driver, axe_source, 'waiting', findings)
        handle({'t': 'question', 'n': 2, 'count': 5, 'kind': 'normal', 'topic': 'Rocks', 'total': 500,
                'text': 'Which is the capital of France?', 'answers': ['Rome', 'Paris', 'Bern', '', ''],
                'appearIn': 0})
        handle(OPEN)
        wait_for(driver, "return document.querySelectorAll('.strip').length === 3")
        run_axe(driver, axe_source, 'question', findings)
        said = driver.execute_script("const r = document.getElementById('saywords'); return r ? r.textContent : ''")
        if 'Which is the capital of France?' not in said or '2, Paris.' not in said:
            findings['problems'].append('the question was not put in the live region: ' + said)
        driver.save_screenshot('%s/audit-question.png' % shots)
        handle({'t': 'reveal', 'correct': 2, 'result': 'right', 'total': 900})
        run_axe(driver, axe_source, 'reveal', findings)
        handle({'t': 'standings', 'records': [['Ada', 900, 400, 1], ['Bo', 500, 0, 2], ['Cy', 300, 100, 3]],
                'players': 3, 'rank': 1, 'total': 900})
        if not wait_for(driver, "return !document.getElementById('go1').hidden"):
            findings['problems'].append('no announcement was shown')
        run_axe(driver, axe_source, 'announcement', findings)
        driver.save_screenshot('%s/audit-announcement.png' % shots)
        label = driver.execute_script("return document.getElementById('go1').getAttribute('aria-label')")
        if not label or 'Ada' not in label:
            findings['problems'].append('the announcement has no words for a screen reader: %r' % label)
        if not wait_for(driver, "return !document.getElementById('standbox').hidden && "
                                "document.querySelectorAll('#standrows tr').length === 3", 20):
            findings['problems'].append('the standings were not shown')
        run_axe(driver, axe_source, 'standings', findings)
        said = driver.execute_script("const r = document.getElementById('saywords'); return r ? r.textContent : ''")
        if 'You are number 1 of 3' not in said:
            findings['problems'].append('the standings summary was not put in the live region: ' + said)
        handle({'t': 'question', 'n': 5, 'count': 5, 'kind': 'last', 'topic': 'Rocks', 'total': 900,
                'text': 'Which is the largest?', 'answers': ['Sun', 'Moon', '', '', ''], 'appearIn': 1000,
                'bannerMs': 1000, 'wagerTickMs': 1500, 'wagerTicks': 6, 'wagerLeft': 10000,
                'wagerEntry': '900', 'wagerEnabled': True})
        if not wait_for(driver, "return !document.getElementById('lastquestion').hidden"):
            findings['problems'].append('the wager was not asked')
        run_axe(driver, axe_source, 'wager', findings)
        driver.save_screenshot('%s/audit-wager.png' % shots)
        if driver.execute_script('return document.activeElement.id') != 'wagerbox':
            findings['problems'].append('the wager box does not have the focus')
        driver.switch_to.active_element.send_keys(Keys.ENTER)
        if not wait_for(driver, "return document.getElementById('lastquestion').hidden", 3):
            findings['problems'].append('Enter did not take the wager')
        handle({'t': 'message', 'text': 'Well done, Ada', 'removed': False})
        run_axe(driver, axe_source, 'message', findings)
        driver.save_screenshot('%s/audit-message.png' % shots)
        if driver.execute_script("return document.activeElement.getAttribute('role')") != 'alertdialog':
            findings['problems'].append('the message does not have the focus')
        if not wait_for(driver, "return document.getElementById('rcvmessage').hidden", 6):
            findings['problems'].append('the message stayed')
        handle({'t': 'end'})
        run_axe(driver, axe_source, 'end', findings)

        # 200 % zoom: the page in half the CSS pixels at twice the density,
        # on a 360x640 phone and at 1280x800.
        driver.execute_script('sessionStorage.clear()')
        for width, height, mobile in ((180, 320, True), (640, 400, False)):
            driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                   {'width': width, 'height': height, 'deviceScaleFactor': 2, 'mobile': mobile})
            driver.get(url)
            wait_for(driver, "return !document.getElementById('join').hidden")
            driver.save_screenshot('%s/audit-join-200-%d.png' % (shots, width * 2))
            if not one_line(driver, '#join .brand'):
                findings['problems'].append('200 %% at %d px: "Tessarin" is split' % (width * 2))
            if driver.execute_script('return document.documentElement.scrollWidth > '
                                     'document.documentElement.clientWidth'):
                findings['problems'].append('200 %% at %d px: the join form scrolls sideways' % (width * 2))
        handle({'t': 'joined', 'name': 'Ada', 'token': 'audit', 'scale': 1, 'total': 500})
        handle({'t': 'question', 'n': 2, 'count': 5, 'kind': 'normal', 'topic': 'Rocks', 'total': 500,
                'text': 'Which is the capital of France?', 'answers': ['Rome', 'Paris', 'Bern', '', ''],
                'appearIn': 0})
        handle(OPEN)
        wait_for(driver, "return document.querySelectorAll('.strip').length === 3")
        driver.save_screenshot('%s/audit-question-200.png' % shots)
        if driver.execute_script('return document.documentElement.scrollWidth > document.documentElement.clientWidth'):
            findings['problems'].append('200 %: the question scrolls sideways')
        split = driver.execute_script(
            "return [...document.querySelectorAll('.strip, #Questionbox, #topic')].filter(el => {"
            " const words = el.textContent.trim().split(/\\s+/); const range = document.createRange();"
            " const node = el.firstChild; if (!node) return false; let at = 0; const text = node.textContent;"
            " return words.some(w => { const i = text.indexOf(w, at); at = i + w.length;"
            "  range.setStart(node, i); range.setEnd(node, i + w.length);"
            "  return new Set([...range.getClientRects()].map(r => Math.round(r.top))).size > 1; }); })"
            ".map(el => el.id || el.className)")
        if split:
            findings['problems'].append('200 %: a word is split in ' + ', '.join(split))
        for width, height, density, mobile in FITS:
            driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                   {'width': width, 'height': height, 'deviceScaleFactor': density, 'mobile': mobile})
            driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': mobile, 'maxTouchPoints': 5})
            handle(WIDE)
            handle(OPEN)
            fits(driver, '%dx%d-%d' % (width * density, height * density, density * 100), findings)
        unknown = driver.execute_script('return [...unknownTexts]')
        if unknown:
            findings['problems'].append('texts not in the catalogue: ' + ', '.join(unknown))
    finally:
        driver.quit()
    return findings


axe_path = os.environ.get('TESSARIN_AXE', '')
audit_result = audit(axe_path) if axe_path and os.path.exists(axe_path) else None

result = {p.name: {'questions': p.questions, 'done': p.done, 'problems': p.problems,
                   'total': p.js("return document.getElementById('Point_Total').textContent"),
                   'before_reload': p.total_before_reload, 'after_reload': p.total_after_reload,
                   'wagered': p.wagered, 'wager_after_reload': p.wager_after_reload,
                   'standings': p.standings} for p in players}
for p in players:
    p.driver.quit()
if audit_result is not None:
    result['audit'] = audit_result
with open(out, 'w') as f:
    json.dump(result, f)
sys.exit(0 if all(p.done for p in players) else 1)
