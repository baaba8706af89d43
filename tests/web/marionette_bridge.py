"""Firefox for Selenium without geckodriver, which Debian 12 does not package: Firefox ESR started
headless with its Marionette server, and a WebDriver endpoint on 127.0.0.1 that hands each
W3C command that the page's tests use to Marionette, which speaks the same commands."""
import http.server
import json
import os
import re
import socket
import subprocess
import threading
import time

# The W3C routes after /session/{id}, and the Marionette command each is; groups become params.
ROUTES = [
    ('POST', r'/url', 'WebDriver:Navigate', ()),
    ('GET', r'/title', 'WebDriver:GetTitle', ()),
    ('POST', r'/timeouts', 'WebDriver:SetTimeouts', ()),
    ('GET', r'/element/active', 'WebDriver:GetActiveElement', ()),
    ('POST', r'/element', 'WebDriver:FindElement', ()),
    ('POST', r'/elements', 'WebDriver:FindElements', ()),
    ('POST', r'/element/([^/]+)/element', 'WebDriver:FindElement', ('element',)),
    ('POST', r'/element/([^/]+)/elements', 'WebDriver:FindElements', ('element',)),
    ('POST', r'/element/([^/]+)/click', 'WebDriver:ElementClick', ('id',)),
    ('POST', r'/element/([^/]+)/value', 'WebDriver:ElementSendKeys', ('id',)),
    ('GET', r'/element/([^/]+)/text', 'WebDriver:GetElementText', ('id',)),
    ('GET', r'/element/([^/]+)/enabled', 'WebDriver:IsElementEnabled', ('id',)),
    ('GET', r'/element/([^/]+)/displayed', 'WebDriver:IsElementDisplayed', ('id',)),
    ('GET', r'/element/([^/]+)/name', 'WebDriver:GetElementTagName', ('id',)),
    ('GET', r'/element/([^/]+)/rect', 'WebDriver:GetElementRect', ('id',)),
    ('GET', r'/element/([^/]+)/computedlabel', 'WebDriver:GetComputedLabel', ('id',)),
    ('GET', r'/element/([^/]+)/computedrole', 'WebDriver:GetComputedRole', ('id',)),
    ('GET', r'/element/([^/]+)/attribute/([^/]+)', 'WebDriver:GetElementAttribute', ('id', 'name')),
    ('GET', r'/element/([^/]+)/property/([^/]+)', 'WebDriver:GetElementProperty', ('id', 'name')),
    ('POST', r'/execute/sync', 'WebDriver:ExecuteScript', ()),
    ('POST', r'/execute/async', 'WebDriver:ExecuteAsyncScript', ()),
    ('POST', r'/actions', 'WebDriver:PerformActions', ()),
    ('DELETE', r'/actions', 'WebDriver:ReleaseActions', ()),
    ('POST', r'/window/rect', 'WebDriver:SetWindowRect', ()),
    ('GET', r'/window/rect', 'WebDriver:GetWindowRect', ()),
    ('GET', r'/screenshot', 'WebDriver:TakeScreenshot', ()),
]


class Marionette:
    def __init__(self, port):
        self.sock = socket.create_connection(('127.0.0.1', port))
        self.next = 0
        self.lock = threading.Lock()
        self.receive()  # the server's greeting

    def receive(self):
        size = b''
        while not size.endswith(b':'):
            size += self.sock.recv(1)
        body = b''
        while len(body) < int(size[:-1]):
            body += self.sock.recv(int(size[:-1]) - len(body))
        return json.loads(body)

    def command(self, name, params):
        with self.lock:
            self.next += 1
            data = json.dumps([0, self.next, name, params]).encode()
            self.sock.sendall(str(len(data)).encode() + b':' + data)
            _, _, error, result = self.receive()
            return error, result


def start(profile):
    """Firefox ESR on a fresh profile; returns the process and the address of the endpoint."""
    with open(os.path.join(profile, 'user.js'), 'w') as prefs:
        # Port 0: Marionette takes a free one and writes it into the profile.
        prefs.write('user_pref("marionette.port", 0);\n'
                    'user_pref("browser.shell.checkDefaultBrowser", false);\n'
                    'user_pref("datareporting.policy.dataSubmissionEnabled", false);\n')
    firefox = subprocess.Popen(['firefox-esr', '--marionette', '--headless', '--no-remote',
                                '--profile', profile], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    port_file = os.path.join(profile, 'MarionetteActivePort')
    for _ in range(600):
        if os.path.exists(port_file) and open(port_file).read().strip():
            break
        if firefox.poll() is not None:
            raise RuntimeError('Firefox ended before its Marionette server listened')
        time.sleep(0.05)
    marionette = Marionette(int(open(port_file).read().strip()))

    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def answer(self, status, value):
            body = json.dumps({'value': value}).encode()
            self.send_response(status)
            self.send_header('Content-Type', 'application/json')
            self.send_header('Content-Length', str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def handle_any(self, method):
            length = int(self.headers.get('Content-Length') or 0)
            params = json.loads(self.rfile.read(length) or b'{}') if length else {}
            path = self.path
            if method == 'POST' and path == '/session':
                error, result = marionette.command('WebDriver:NewSession',
                                                   {'capabilities': {'alwaysMatch': {}}})
                return self.answer(500, error) if error else self.answer(200, result)
            m = re.match(r'/session/[^/]+(/.*)?$', path)
            rest = m.group(1) if m else None
            if method == 'DELETE' and m and not rest:
                marionette.command('WebDriver:DeleteSession', {})
                marionette.command('Marionette:Quit', {'flags': ['eForceQuit']})
                return self.answer(200, None)
            for verb, pattern, name, names in ROUTES:
                hit = re.fullmatch(pattern, rest or '') if verb == method else None
                if hit:
                    params.update(zip(names, hit.groups()))
                    error, result = marionette.command(name, params)
                    if error:
                        status = 404 if error.get('error', '').startswith('no such') else 500
                        return self.answer(status, error)
                    if isinstance(result, dict) and set(result) == {'value'}:
                        result = result['value']
                    return self.answer(200, result)
            self.answer(404, {'error': 'unknown command', 'message': method + ' ' + path,
                              'stacktrace': ''})

        def do_GET(self):
            self.handle_any('GET')

        def do_POST(self):
            self.handle_any('POST')

        def do_DELETE(self):
            self.handle_any('DELETE')

    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return firefox, server, 'http://127.0.0.1:%d' % server.server_address[1]
