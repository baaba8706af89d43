#!/usr/bin/python3
"""The page in a real browser, driven through WebDriver as a candidate uses it: it opens waiting,
a whole 15-question exam is played by clicks to its report, no command reaches the window
behind a box, the clock keeps true while the page is hidden and while a box is open, and after the
first visit the page starts and plays with its server gone. tests/web/exam_page_test.py --page FOLDER --browser chromium --viewport phone"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import marionette_bridge
from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait
from selenium.webdriver.webkitgtk.options import Options as WebKitGTKOptions

ARGS = None
INSTRUCTIONS = 'Klik op "Start Proefexamen" om een examen te starten.\n'
CAPTION = 'OefenExamen SportVizora (Versie 1.1)'
VIEWPORTS = {'desktop': (1280, 900), 'phone': (390, 844), 'narrow': (320, 640)}


def serve(folder, port=0):
    """The page served from 127.0.0.1 (on a free port unless given one), by the server that
    make serve runs."""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts',
                          'serve-web')
    server = subprocess.Popen([sys.executable, script, folder, str(port)],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return server, server.stdout.readline().strip()


def stop(server):
    server.terminate()
    server.wait()
    server.stdout.close()


def chromium(profile, viewport):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which('chromium') or '/usr/bin/chromium'
    options.add_argument('--headless=new')
    options.add_argument('--user-data-dir=' + profile)
    options.add_argument('--no-first-run')
    options.add_argument('--disable-gpu')
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')  # Chromium's sandbox refuses to run as root
    width, height = VIEWPORTS[viewport]
    if viewport != 'desktop':
        options.add_experimental_option('mobileEmulation', {
            'deviceMetrics': {'width': width, 'height': height, 'pixelRatio': 3, 'touch': True}})
    else:
        options.add_argument('--window-size=%d,%d' % (width, height))
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    service = ChromeService(shutil.which('chromedriver') or '/usr/bin/chromedriver')
    return webdriver.Chrome(service=service, options=options)


def webkit(profile, viewport):
    """WebKit, the engine of every browser on an iPhone: WebKitGTK's MiniBrowser through
    WebKitWebDriver, on the X display that the test is given (xvfb-run)."""
    options = WebKitGTKOptions()
    options.binary_location = MINIBROWSER
    options.add_argument('--automation')
    driver = webdriver.WebKitGTK(executable_path=shutil.which('WebKitWebDriver') or
                                 '/usr/bin/WebKitWebDriver', options=options)
    driver.set_window_size(*VIEWPORTS[viewport])
    return driver


def firefox(profile, viewport):
    """Firefox ESR, headless, through its own Marionette server (marionette_bridge.py)."""
    process, bridge, address = marionette_bridge.start(profile)
    driver = webdriver.Remote(command_executor=address, options=webdriver.FirefoxOptions())
    driver.set_window_size(*VIEWPORTS[viewport])
    quit_driver = driver.quit

    def quit():
        try:
            quit_driver()
        finally:
            bridge.shutdown()
            try:
                process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    driver.quit = quit
    return driver


BROWSERS = {'chromium': chromium, 'firefox': firefox, 'webkit': webkit}
MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'


class ExamPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server, cls.url = serve(ARGS.page)
        cls.profile = tempfile.mkdtemp(prefix='vizora-web-')
        try:
            cls.driver = BROWSERS[ARGS.browser](cls.profile, ARGS.viewport)
        except WebDriverException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        if getattr(cls, 'driver', None):
            cls.driver.quit()
        stop(cls.server)
        shutil.rmtree(cls.profile, ignore_errors=True)

    def setUp(self):
        self.driver.get(self.url)
        self.wait_for(lambda: self.text(1) == 'Start Proefexamen', 'the window opens')

    def tearDown(self):
        if ARGS.browser != 'chromium':
            return  # only Chromium's driver hands over the console
        errors = [e for e in self.driver.get_log('browser') if e['level'] == 'SEVERE']
        self.assertEqual(errors, [], 'the browser reported errors')

    # What the page shows, read as a user would find it.
    def wait_for(self, condition, what, timeout=10):
        WebDriverWait(self.driver, timeout, poll_frequency=0.05).until(
            lambda _: condition(), 'waited in vain: ' + what)

    def control(self, id):
        return self.driver.find_element(By.CSS_SELECTOR, '.main .c%d' % id)

    def text(self, id):
        return self.driver.execute_script(
            'var e = document.querySelector(".main .c" + arguments[0]);'
            'return !e ? null : "value" in e && e.tagName !== "BUTTON" ? e.value : e.textContent;',
            id)

    def box(self):
        """The open box's title and text, or None."""
        return self.driver.execute_script(
            'var d = [...document.querySelectorAll("dialog.msgbox[open]")].pop();'
            'return d ? [d.querySelector("h2").textContent, d.querySelector(".text").textContent]'
            '         : null;')

    def close_box(self):
        title_text = self.box()
        # The topmost box: the last opened.
        self.driver.find_elements(By.CSS_SELECTOR, 'dialog.msgbox[open] .ok')[-1].click()
        self.wait_for(lambda: self.box() != title_text, 'the box closes')
        return title_text

    def click(self, id, part=''):
        self.control(id).find_element(By.CSS_SELECTOR, part).click() if part else \
            self.control(id).click()

    def test_starts_and_plays_with_no_network_after_the_first_visit(self):
        self.driver.set_script_timeout(20)
        # The first visit's service worker has kept the page's files; then the server goes.
        self.driver.execute_async_script(
            'var done = arguments[arguments.length - 1];'
            'navigator.serviceWorker.ready.then(function() { done(true); });')
        port = int(self.url.rstrip('/').rsplit(':', 1)[1])
        stop(self.server)
        try:
            self.driver.get(self.url)
            self.wait_for(lambda: self.text(1) == 'Start Proefexamen', 'the page opens offline')
            self.click(1)
            self.wait_for(lambda: self.text(1) == 'Antwoord Bevestigen!', 'the exam starts')
            self.click(1000, 'input')
            self.click(1)
            self.wait_for(lambda: self.box() is not None or self.text(1009) == '1 / 1',
                          'the first answer counted')
        finally:
            type(self).server, _ = serve(ARGS.page, port)

    def test_opens_waiting(self):
        d = self.driver
        self.assertEqual(d.title, CAPTION)
        self.assertEqual(d.find_element(By.CSS_SELECTOR, '.main h1').text, CAPTION)
        self.assertTrue(self.text(1003).startswith(INSTRUCTIONS))
        for radio in (1000, 1001, 1002):
            self.assertFalse(self.control(radio).is_displayed())
        self.assertTrue(self.control(1).is_enabled())
        self.assertEqual(d.switch_to.active_element, self.control(1))
        self.assertIsNone(self.box())

    def test_a_whole_exam_by_clicks_ends_in_the_report(self):
        self.click(1)
        self.wait_for(lambda: self.text(1) == 'Antwoord Bevestigen!', 'the exam starts')
        self.assertEqual(self.text(1008), '20:00')
        asked = []
        report = None
        for n in range(15):
            self.wait_for(lambda: self.control(1000).is_displayed(), 'question %d' % (n + 1))
            asked.append(self.text(1010))
            self.click(1000 + n % 3, 'input')
            self.wait_for(lambda: self.control(1).is_enabled(), 'the answer is taken')
            self.click(1)
            # A wrong answer shows the solution first; the last answer ends in the report.
            self.wait_for(lambda: self.box() is not None or
                          (self.text(1009).endswith('/ %d' % (n + 1)) and
                           not self.control(1).is_enabled()), 'answer %d counted' % (n + 1))
            while self.box() is not None:
                title, text = self.close_box()
                if title == 'ExamenUitslag:':
                    report = text
        self.assertEqual(len(set(asked)), 15, 'fifteen different questions')
        self.assertIsNotNone(report, 'the report box came')
        self.assertTrue(report.startswith('Het ProefExamen zit erop!\nU hebt 15 vragen beantwoord'))
        self.wait_for(lambda: self.text(1) == 'Start Proefexamen', 'waiting again')
        self.assertTrue(self.text(1003).startswith(INSTRUCTIONS))
        # A whole session keeps nothing and asks nothing of any other origin.
        kept = self.driver.execute_script(
            'return [document.cookie, localStorage.length, sessionStorage.length,'
            '        performance.getEntriesByType("resource").map(function(e) { return e.name; })'
            '        .filter(function(url) { return !url.startsWith(location.origin + "/"); })];')
        self.assertEqual(kept, ['', 0, 0, []])

    def test_no_command_reaches_the_window_behind_a_box(self):
        self.click(1)
        self.wait_for(lambda: self.text(1) == 'Antwoord Bevestigen!', 'the exam starts')
        question = self.text(1003)
        # Enter with no answer ticked: the default button's click asks for one.
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.wait_for(lambda: self.box() is not None, 'the request box')
        self.assertEqual(self.box(), ['Vizora', 'Gelieve eerst een antwoord te selecteren'])
        # The page behind is inert for the user's clicks; a click sent by script is not, and
        # the window still takes none of them while the box is open.
        for id, part in ((2, ''), (1015, ''), (1000, 'input'), (1013, 'input')):
            self.driver.execute_script('arguments[0].click()',
                                       self.control(id).find_element(By.CSS_SELECTOR, part)
                                       if part else self.control(id))
        self.assertEqual(self.close_box(), ['Vizora', 'Gelieve eerst een antwoord te selecteren'])
        self.assertIsNone(self.box())
        self.assertEqual(self.text(1003), question)
        self.assertEqual(self.text(1), 'Antwoord Bevestigen!')
        self.assertFalse(self.control(1).is_enabled(), 'no answer was ticked behind the box')
        self.assertEqual(self.text(1009), '0 / 0')
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, '.ended'), [])


    # The page's clock held still and moved by the test: the timer sees only the time given.
    HOLD_CLOCK = ('var real = performance.now.bind(performance), at = real();'
                  'performance.now = function() { return at; };'
                  'window.vizoraAdvance = function(ms) {'
                  '  at += ms; document.dispatchEvent(new Event("visibilitychange")); };')

    def advance(self, seconds):
        """The page hidden for this long and shown again: the browser ran none of its timers."""
        self.driver.execute_script('vizoraAdvance(arguments[0])', seconds * 1000)

    def start_on_held_clock(self):
        self.driver.execute_script(self.HOLD_CLOCK)
        self.click(1)
        self.wait_for(lambda: self.text(1) == 'Antwoord Bevestigen!', 'the exam starts')

    def test_a_hidden_page_neither_stops_nor_stretches_the_clock(self):
        self.start_on_held_clock()
        self.assertEqual(self.text(1008), '20:00')
        self.advance(6 * 60)
        self.wait_for(lambda: self.text(1008) == '14:00', 'every tick of six hidden minutes')
        self.advance(1)
        self.wait_for(lambda: self.text(1008) == '13:59', 'the next tick')
        # A time-out that passed while hidden is reported as soon as the page shows; the ticks
        # that fell due after it reach no one.
        self.advance(15 * 60)
        self.wait_for(lambda: self.box() is not None, 'the time-out report')
        title, _ = self.close_box()
        self.assertEqual(title, 'Uitslag van het Examen:')
        self.wait_for(lambda: self.text(1) == 'Start Proefexamen', 'waiting again')
        self.advance(60)
        self.assertIsNone(self.box())
        self.assertEqual(self.text(1), 'Start Proefexamen')

    def test_ticks_arrive_while_a_box_is_open_and_time_out_over_it(self):
        self.start_on_held_clock()
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.wait_for(lambda: self.box() is not None, 'the request box')
        self.advance(60)
        self.wait_for(lambda: self.text(1008) == '19:00', 'the clock runs behind the box')
        # At 0:00 the clock has run out; the tick after it is the time-out.
        self.advance(19 * 60)
        self.wait_for(lambda: self.text(1008) == '0:00', 'the clock runs out behind the box')
        self.advance(1)
        self.wait_for(lambda: self.box() is not None and self.box()[0] == 'Uitslag van het Examen:',
                      'the time-out report over the box')
        self.close_box()
        self.assertEqual(self.box(), ['Vizora', 'Gelieve eerst een antwoord te selecteren'])
        self.close_box()
        self.assertIsNone(self.box())
        self.wait_for(lambda: self.text(1) == 'Start Proefexamen', 'waiting again')


    def described(self, element):
        """The text that a screen reader hears as the element's description."""
        return self.driver.execute_script(
            'var ids = (arguments[0].getAttribute("aria-describedby") || "").split(" ");'
            'return ids.filter(Boolean).map(function(id) {'
            '  var e = document.getElementById(id); return e.value || e.textContent; }).join(" ");',
            element)

    def test_a_screen_reader_hears_the_names_the_status_the_focus_and_the_cues(self):
        start = self.control(1)
        self.assertEqual(start.accessible_name, 'Start Proefexamen')
        self.assertTrue(self.described(start).startswith(INSTRUCTIONS))
        self.assertIn('Aangevinkt: 15 Willekeurige Vragen in 20 minuten', self.described(start))
        for id, name in ((1003, 'Vraagstelling'), (1008, 'Tijd'), (1009, 'Score'),
                         (1010, 'Vraag Nummer')):
            self.assertEqual(self.control(id).accessible_name, name)
        info = self.driver.find_element(By.CSS_SELECTOR, '.main [role=status]')
        self.assertEqual(info.find_element(By.TAG_NAME, 'legend').text, 'Extra Informatie:')

        self.start_on_held_clock()
        # The question lands on answer A, which is read with the question and described by its
        # answer; the start button then says no more than its caption.
        answer_a = self.control(1000).find_element(By.TAG_NAME, 'input')
        self.wait_for(lambda: self.driver.switch_to.active_element == answer_a, 'focus on A')
        question = self.text(1003).replace('\n', ' ').strip()
        self.assertIn(question.split(' ')[0], answer_a.accessible_name)
        self.assertTrue(answer_a.accessible_name.endswith('Antwoord A:'))
        self.assertEqual(self.described(answer_a), self.text(1004))
        self.assertEqual(self.described(self.control(1)), '')
        self.assertIn('Tijd: nog 20 minuten', self.described(info))
        self.advance(15 * 60)
        self.wait_for(lambda: self.text(1008) == '5:00', 'five minutes left')
        self.assertEqual(self.driver.find_element(By.ID, 'notices').get_attribute('textContent'),
                         'Nog 5 minuten')
        self.assertIn('Tijd: nog 5 minuten', self.described(info))
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.wait_for(lambda: self.box() is not None, 'the request box')
        box = self.driver.find_element(By.CSS_SELECTOR, 'dialog.msgbox[open]')
        self.assertEqual(box.get_attribute('role'), 'alertdialog')
        self.assertEqual(self.driver.switch_to.active_element.text, 'OK')
        self.close_box()
        self.assertEqual(self.driver.switch_to.active_element, answer_a, 'the focus back')


    def about_box(self):
        return self.driver.execute_script(
            'var d = document.querySelector("dialog.box[open]");'
            'return d ? [d.querySelector("h2").textContent,'
            '            [...d.querySelectorAll(".label")].map(function(e) { return e.textContent; })]'
            '         : null;')

    def test_the_window_menu_opens_the_about_box_also_over_an_exam(self):
        self.start_on_held_clock()
        menu_button = self.driver.find_element(By.CSS_SELECTOR, '.main .sysmenu')
        self.assertEqual(menu_button.accessible_name, 'Venstermenu')
        menu_button.click()
        items = self.driver.find_elements(By.CSS_SELECTOR, '.main .menu [role=menuitem]')
        self.assertEqual([i.text for i in items], ['Sluiten', 'About Vizora...'])
        self.assertEqual(self.driver.switch_to.active_element, items[0])
        items[1].click()
        self.wait_for(lambda: self.about_box() is not None, 'the About box')
        self.assertEqual(self.about_box(), ['Over SportVizora', [
            'SportVizora Oefenprogramma, Versie 1.1', 'Vrij te gebruiken om te oefenen.',
            'Gemaakt door het Vizora-team.', 'Vragen? Uw schietclub.']])
        # The clock runs on behind it; Escape ends it, and the exam goes on.
        self.advance(2)
        self.wait_for(lambda: self.text(1008) == '19:58', 'the clock behind the About box')
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.wait_for(lambda: self.about_box() is None, 'the About box closes')
        self.assertEqual(self.text(1), 'Antwoord Bevestigen!')
        # The context menu on the window's free area (here a group box's caption) is the same
        # menu; a phone's touch has no right button, and the caption's button serves there.
        if ARGS.viewport != 'desktop':
            return
        ActionChains(self.driver).context_click(
            self.driver.find_element(By.CSS_SELECTOR, '.main legend')).perform()
        about = self.driver.find_elements(By.CSS_SELECTOR, '.main .menu [role=menuitem]')[1]
        self.assertTrue(about.is_displayed())
        about.click()
        self.wait_for(lambda: self.about_box() is not None, 'the About box again')
        self.driver.find_element(By.CSS_SELECTOR, 'dialog.box[open] button').click()
        self.wait_for(lambda: self.about_box() is None, 'OK ends it')

    def test_afsluiten_ends_the_program_and_the_page_offers_a_new_start(self):
        self.click(1)
        self.wait_for(lambda: self.text(1) == 'Antwoord Bevestigen!', 'the exam starts')
        self.click(2)
        self.wait_for(lambda: self.driver.find_elements(By.CSS_SELECTOR, '.ended'), 'the end')
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, '.ended p').text,
                         'Vizora is afgesloten.')
        again = self.driver.find_element(By.CSS_SELECTOR, '.ended button')
        self.assertEqual(self.driver.switch_to.active_element, again)
        again.click()
        self.wait_for(lambda: self.text(1) == 'Start Proefexamen', 'a new start')


    def test_the_page_never_scrolls_sideways(self):
        def fits(what):
            widths = self.driver.execute_script(
                'return [document.documentElement.scrollWidth, document.documentElement.clientWidth]')
            self.assertLessEqual(widths[0], widths[1], what)
        fits('waiting')
        self.click(1)
        self.wait_for(lambda: self.text(1) == 'Antwoord Bevestigen!', 'the exam starts')
        fits('a question')
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.wait_for(lambda: self.box() is not None, 'the request box')
        fits('a box')
        box = self.driver.find_element(By.CSS_SELECTOR, 'dialog.msgbox[open]').rect
        self.assertLessEqual(box['x'] + box['width'], self.driver.execute_script(
            'return document.documentElement.clientWidth'), 'the box within the screen')


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--page', required=True)
    parser.add_argument('--browser', default='chromium', choices=sorted(BROWSERS))
    parser.add_argument('--viewport', default='desktop', choices=sorted(VIEWPORTS))
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == '__main__':
    main()
