// The page's side of the web layer: the dialogs and boxes as elements, laid out from their
// templates in dialog units of the page's font, and the queue of what the user and the timers
// give, which the program reads one message at a time (vz_get_message). Nothing here is kept
// beyond the page: no cookie, no storage.
var VZ = (function() {
  'use strict';
  var kind = {command: 1, defaultButton: 2, cancel: 3, sysCommand: 4, timer: 5, boxClosed: 6,
              focusLeft: 7};
  var control = {push: 0, group: 1, radio: 2, check: 3, edit: 4, label: 5};
  var WS_VISIBLE = 0x10000000, WS_DISABLED = 0x08000000, WS_GROUP = 0x00020000,
      WS_TABSTOP = 0x00010000, BS_MULTILINE = 0x2000, ES_MULTILINE = 0x0004,
      MF_SEPARATOR = 0x0800, SC_CLOSE = 0xF060, IDOK = 1;

  var vz = {queue: [], wake: null, windows: {}, timers: {}, next: 1, mainHwnd: 0};

  vz.str = function(p) { return UTF16ToString(p); };

  // The queue: posting wakes the program if it waits.
  vz.post = function(k, hwnd, id) {
    vz.queue.push([k, hwnd, id || 0]);
    if (vz.wake) {
      var wake = vz.wake;
      vz.wake = null;
      wake();
    }
  };
  vz.nextMessage = function() {
    return new Promise(function(resolve) { vz.wake = resolve; });
  };
  vz.take = function(out) {
    var m = vz.queue.shift();
    HEAP32[out >> 2] = m[0];
    HEAP32[(out >> 2) + 1] = m[1];
    HEAP32[(out >> 2) + 2] = m[2];
  };

  // A caption's access key: "&&" is an ampersand, "&x" marks x.
  function plain(text) { return text.replace(/&(&?)/g, '$1'); }
  // A read-only field's name: its label's text without the closing colon.
  function nameOf(text) { return plain(text).replace(/:\s*$/, ''); }
  function lines(text) { return text.replace(/\r\n/g, '\n'); }

  function element(tag, className) {
    var e = document.createElement(tag);
    if (className) e.className = className;
    return e;
  }

  vz.createDialog = function(owner, templateId, caption, cx, cy) {
    var hwnd = vz.next++;
    var win = {hwnd: hwnd, templateId: templateId, caption: caption, cx: cx, cy: cy,
               controls: [], byId: {}, menu: null, owner: owner, radioGroup: null};
    vz.windows[hwnd] = win;
    var client = element('div', 'client');
    client.id = 'w' + hwnd;
    client.tabIndex = -1;
    win.client = client;
    if (!owner) {
      // The main window is the page itself: its caption is the page's title and heading.
      vz.mainHwnd = hwnd;
      document.title = caption;
      var app = document.getElementById('app');
      app.textContent = '';
      var frame = element('div', 'window main');
      var bar = element('header', 'caption');
      var menuButton = element('button', 'sysmenu');
      menuButton.type = 'button';
      menuButton.setAttribute('aria-haspopup', 'menu');
      menuButton.setAttribute('aria-expanded', 'false');
      menuButton.setAttribute('aria-label', 'Venstermenu');
      var icon = element('img');
      icon.src = 'icons/be.vizora.Vizora-32.png';
      icon.alt = '';
      menuButton.appendChild(icon);
      var h1 = element('h1');
      h1.textContent = caption;
      bar.appendChild(menuButton);
      bar.appendChild(h1);
      frame.appendChild(bar);
      frame.appendChild(client);
      app.appendChild(frame);
      win.frame = frame;
      win.menu = makeMenu(win, menuButton);
      vz.menuAppend(hwnd, 0, SC_CLOSE, '&Sluiten');
      client.addEventListener('contextmenu', function(event) {
        // Only the free area of the window: a control keeps its own menu.
        if (event.target.closest('button, input, textarea')) return;
        event.preventDefault();
        openMenu(win, event.clientX, event.clientY);
      });
    } else {
      var dialog = element('dialog', 'window box');
      var h2 = element('h2');
      h2.id = 'w' + hwnd + '-caption';
      h2.textContent = caption;
      dialog.setAttribute('aria-labelledby', h2.id);
      dialog.appendChild(h2);
      dialog.appendChild(client);
      dialog.addEventListener('cancel', function(event) {
        event.preventDefault();
        vz.post(kind.cancel, hwnd);
      });
      // A browser may close a dialog on Escape by itself: that too is the dialog's cancel.
      dialog.addEventListener('close', function() {
        if (vz.windows[hwnd]) vz.post(kind.cancel, hwnd);
      });
      document.body.appendChild(dialog);
      win.frame = dialog;
    }
    win.frame.dataset.hwnd = hwnd;
    return hwnd;
  };

  vz.addControl = function(hwnd, k, id, text, x, y, cx, cy, style) {
    var win = vz.windows[hwnd];
    var c = {hwnd: hwnd, kind: k, id: id, text: text, x: x, y: y, cx: cx, cy: cy, style: style, el: null,
             input: null};
    var el, input;
    switch (k) {
      case control.push:
        el = input = element('button', 'push' + (style & BS_MULTILINE ? ' multiline' : ''));
        el.type = 'button';
        el.textContent = plain(text);
        break;
      case control.group:
        el = element('fieldset', 'group');
        var legend = element('legend');
        legend.textContent = plain(text);
        el.appendChild(legend);
        break;
      case control.radio:
      case control.check:
        el = element('label', k === control.radio ? 'radio' : 'check');
        input = element('input');
        input.type = k === control.radio ? 'radio' : 'checkbox';
        if (k === control.radio) {
          var last = win.controls[win.controls.length - 1];
          if ((style & WS_GROUP) || !last || last.kind !== control.radio) win.radioGroup = 'g' + hwnd + '-' + id;
          input.name = win.radioGroup;
        }
        el.appendChild(input);
        var caption = element('span', 'text');
        caption.id = 'w' + hwnd + '-' + id + '-text';
        caption.textContent = plain(text);
        el.appendChild(caption);
        break;
      case control.edit:
        el = input = element(style & ES_MULTILINE ? 'textarea' : 'input', 'edit');
        if (!(style & ES_MULTILINE)) el.type = 'text';
        el.readOnly = true;
        el.spellcheck = false;
        el.value = lines(text);
        break;
      default:
        el = element('span', 'label');
        el.textContent = plain(text);
        break;
    }
    el.id = 'w' + hwnd + '-' + (id !== -1 ? id : 's' + win.controls.length);
    el.classList.add('c' + id);
    if (input) {
      if (!(style & WS_TABSTOP)) input.tabIndex = -1;
      if (input.id === '' && id !== -1) input.id = el.id + '-input';
      if (k !== control.edit) {
        input.addEventListener('click', function() { vz.post(kind.command, hwnd, id); });
      }
    }
    if (!(style & WS_VISIBLE)) el.hidden = true;
    if (input && (style & WS_DISABLED)) input.disabled = true;
    c.el = el;
    c.input = input;
    win.controls.push(c);
    if (id !== -1) win.byId[id] = c;
  };

  function inside(inner, outer) {
    return inner !== outer && inner.x >= outer.x && inner.y >= outer.y &&
        inner.x + inner.cx <= outer.x + outer.cx && inner.y + inner.cy <= outer.y + outer.cy;
  }
  function area(c) { return c.cx * c.cy; }

  // The controls into the window, each group box a fieldset around the controls that lie within
  // it; the window's own controls in template order (the tab order), a group's in reading order.
  function assemble(win) {
    var groups = win.controls.filter(function(c) { return c.kind === control.group; });
    win.controls.forEach(function(c) {
      c.parent = null;
      groups.forEach(function(g) {
        if (inside(c, g) && (!c.parent || area(g) < area(c.parent))) c.parent = g;
      });
    });
    var top = [];
    var position = new Map();
    win.controls.forEach(function(c, i) {
      var root = c;
      while (root.parent) root = root.parent;
      if (!position.has(root)) {
        position.set(root, top.length);
        top.push(root);
      }
      c.index = i;
    });
    top.forEach(function(c) { win.client.appendChild(c.el); });
    groups.forEach(function(g) {
      win.controls.filter(function(c) { return c.parent === g; })
          .sort(function(a, b) { return a.y - b.y || a.x - b.x; })
          .forEach(function(c) { g.el.appendChild(c.el); });
    });
    // A read-only field is named by the label or radio button on its left on the same line, else
    // by the group box around it; a radio button is described by the field beside it.
    win.controls.forEach(function(c) {
      if (c.kind !== control.edit) return;
      var label = null;
      win.controls.forEach(function(o) {
        if ((o.kind === control.label || o.kind === control.radio) && o.x + o.cx <= c.x &&
            o.y < c.y + c.cy && o.y + o.cy > c.y && (!label || o.x > label.x)) label = o;
      });
      var named = label || c.parent;
      if (named) c.el.setAttribute('aria-label', nameOf(named.text));
      if (label && label.kind === control.radio && !label.input.hasAttribute('aria-describedby'))
        label.input.setAttribute('aria-describedby', c.el.id);
    });
  }

  // Dialog units from the window's font, as the dialog manager has them: the horizontal base
  // unit the average width of the 52 letters, rounded, the vertical one the font's height.
  function baseUnits(win) {
    var style = getComputedStyle(win.client);
    var canvas = baseUnits.canvas || (baseUnits.canvas = document.createElement('canvas'));
    var ctx = canvas.getContext('2d');
    ctx.font = style.fontStyle + ' ' + style.fontWeight + ' ' + style.fontSize + ' ' + style.fontFamily;
    var m = ctx.measureText('abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ');
    var height = m.fontBoundingBoxAscent + m.fontBoundingBoxDescent;
    if (!(height > 0)) height = parseFloat(style.fontSize) * 1.2;
    return {x: Math.round(m.width / 52), y: Math.round(height)};
  }

  function layout(win) {
    var u = baseUnits(win);
    var px = function(n) { return n * u.x / 4; }, py = function(n) { return n * u.y / 8; };
    var width = px(win.cx);
    var room = win.frame.parentElement === document.body && win.owner ?
        document.documentElement.clientWidth - 32 : document.documentElement.clientWidth - 16;
    var column = room < width;
    win.client.classList.toggle('column', column);
    win.frame.classList.toggle('column', column);
    if (column) {
      win.client.style.width = win.client.style.height = '';
      win.controls.forEach(function(c) {
        c.el.style.left = c.el.style.top = c.el.style.width = c.el.style.height = '';
      });
      fitFields(win);
      return;
    }
    win.client.style.width = width + 'px';
    win.client.style.height = py(win.cy) + 'px';
    win.controls.forEach(function(c) {
      var ox = 0, oy = 0;
      if (c.parent) {
        var g = c.parent.el.getBoundingClientRect(), probe = c.parent.probe;
        if (!probe) {
          probe = c.parent.probe = element('span', 'probe');
          c.parent.el.appendChild(probe);
        }
        var p = probe.getBoundingClientRect();
        ox = px(c.parent.x) + (p.left - g.left);
        oy = py(c.parent.y) + (p.top - g.top);
      }
      c.el.style.left = (px(c.x) - ox) + 'px';
      c.el.style.top = (py(c.y) - oy) + 'px';
      c.el.style.width = px(c.cx) + 'px';
      c.el.style.height = py(c.cy) + 'px';
    });
  }

  // In one column a field is as tall as its text, which wraps there.
  function fitFields(win) {
    win.controls.forEach(function(c) {
      if (c.kind !== control.edit || c.el.tagName !== 'TEXTAREA') return;
      c.el.style.height = 'auto';
      c.el.style.height = c.el.scrollHeight + 'px';
    });
  }

  vz.showDialog = function(hwnd) {
    var win = vz.windows[hwnd];
    assemble(win);
    layout(win);
    if (win.owner) {
      win.opener = document.activeElement;
      win.frame.showModal();
    }
    var first = win.controls.find(function(c) {
      return c.input && c.input.tabIndex >= 0 && !c.el.hidden && !c.input.disabled;
    });
    if (first) first.input.focus();
  };

  function restoreFocus(opener) {
    if (opener && opener.isConnected && !opener.disabled && opener.focus) opener.focus();
  }

  vz.destroyDialog = function(hwnd) {
    var win = vz.windows[hwnd];
    if (!win) return;
    delete vz.windows[hwnd];
    Object.keys(vz.timers).forEach(function(key) {
      if (vz.timers[key].hwnd === hwnd) vz.killTimer(hwnd, vz.timers[key].id);
    });
    if (win.owner) {
      win.frame.close();
      win.frame.remove();
      restoreFocus(win.opener);
    }
  };

  function controlOf(hwnd, id) {
    var win = vz.windows[hwnd];
    return win && win.byId[id];
  }

  vz.setText = function(hwnd, id, text) {
    var c = controlOf(hwnd, id);
    if (!c) return;
    c.text = text;
    if (c.mirrored) spoken(c, 'text', text);
    if (c.kind === control.edit) {
      c.el.value = lines(text);
      if (c.el.tagName === 'TEXTAREA') c.el.scrollTop = 0;
      if (vz.windows[hwnd].client.classList.contains('column')) fitFields(vz.windows[hwnd]);
    } else if (c.kind === control.radio || c.kind === control.check) {
      c.el.querySelector('.text').textContent = plain(text);
    } else if (c.kind === control.group) {
      c.el.firstChild.textContent = plain(text);
    } else {
      c.el.textContent = plain(text);
    }
  };
  vz.showControl = function(hwnd, id, show) {
    var c = controlOf(hwnd, id);
    if (c) c.el.hidden = !show;
  };
  vz.enableControl = function(hwnd, id, enable) {
    var c = controlOf(hwnd, id);
    if (!c || !c.input) return;
    // A control that loses the focus by being disabled leaves it with its window, as on the
    // desktop, where Enter then still reaches the default button: not with the page's body,
    // nor (as some engines keep it) with a control that takes no keys.
    var focused = document.activeElement === c.input;
    c.input.disabled = !enable;
    if (focused && !enable) vz.windows[hwnd].client.focus();
  };
  vz.getCheck = function(hwnd, id) {
    var c = controlOf(hwnd, id);
    return c && c.input && c.input.checked ? 1 : 0;
  };
  vz.setCheck = function(hwnd, id, checked) {
    var c = controlOf(hwnd, id);
    if (c && c.input) c.input.checked = !!checked;
  };

  // The window menu: the icon in the caption opens it, and so does the context menu on the
  // window's free area; a command goes to the program's OnSysCommand.
  function makeMenu(win, button) {
    var menu = element('div', 'menu');
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', 'Venstermenu');
    menu.hidden = true;
    win.frame.appendChild(menu);
    button.addEventListener('click', function() {
      var r = button.getBoundingClientRect();
      if (menu.hidden) openMenu(win, r.left, r.bottom);
      else closeMenu(win);
    });
    menu.addEventListener('keydown', function(event) {
      var items = Array.prototype.slice.call(menu.querySelectorAll('[role=menuitem]'));
      var i = items.indexOf(document.activeElement);
      if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        event.preventDefault();
        var step = event.key === 'ArrowDown' ? 1 : items.length - 1;
        items[(i + step) % items.length].focus();
      } else if (event.key === 'Escape' || event.key === 'Tab') {
        event.preventDefault();
        event.stopPropagation();
        closeMenu(win);
      }
    });
    menu.addEventListener('focusout', function(event) {
      if (!menu.contains(event.relatedTarget) && event.relatedTarget !== button) closeMenu(win, true);
    });
    return {el: menu, button: button};
  }
  function openMenu(win, x, y) {
    var menu = win.menu.el;
    win.menu.opener = document.activeElement;
    menu.hidden = false;
    menu.style.left = Math.max(0, Math.min(x, document.documentElement.clientWidth - menu.offsetWidth)) + 'px';
    menu.style.top = y + 'px';
    win.menu.button.setAttribute('aria-expanded', 'true');
    var first = menu.querySelector('[role=menuitem]');
    if (first) first.focus();
  }
  function closeMenu(win, leaveFocus) {
    if (win.menu.el.hidden) return;
    win.menu.el.hidden = true;
    win.menu.button.setAttribute('aria-expanded', 'false');
    if (!leaveFocus) restoreFocus(win.menu.opener);
  }
  vz.menuAppend = function(hwnd, flags, id, text) {
    var win = vz.windows[hwnd];
    if (!win || !win.menu) return;
    if (flags & MF_SEPARATOR) {
      var rule = element('div', 'separator');
      rule.setAttribute('role', 'separator');
      win.menu.el.appendChild(rule);
      return;
    }
    var item = element('button', 'item');
    item.type = 'button';
    item.setAttribute('role', 'menuitem');
    item.tabIndex = -1;
    item.textContent = plain(text.split('\t')[0]);
    item.dataset.command = id;
    item.addEventListener('click', function() {
      closeMenu(win);
      vz.post(kind.sysCommand, hwnd, id);
    });
    win.menu.el.appendChild(item);
  };

  // A message box: an alert dialog over its owner, titled, its text as given (CR LF a line
  // break), OK focused; the focus goes back where it was once the program closes it.
  vz.messageBox = function(owner, text, title) {
    var hwnd = vz.next++;
    var dialog = element('dialog', 'msgbox');
    dialog.setAttribute('role', 'alertdialog');
    var h2 = element('h2');
    h2.id = 'w' + hwnd + '-title';
    h2.textContent = title;
    var p = element('p', 'text');
    p.id = 'w' + hwnd + '-text';
    p.textContent = lines(text);
    var ok = element('button', 'ok');
    ok.type = 'button';
    ok.textContent = 'OK';
    dialog.setAttribute('aria-labelledby', h2.id);
    dialog.setAttribute('aria-describedby', p.id);
    dialog.dataset.hwnd = hwnd;
    dialog.appendChild(h2);
    dialog.appendChild(p);
    dialog.appendChild(ok);
    ok.addEventListener('click', function() { vz.post(kind.boxClosed, hwnd); });
    dialog.addEventListener('cancel', function(event) {
      event.preventDefault();
      vz.post(kind.boxClosed, hwnd);
    });
    dialog.addEventListener('close', function() {
      if (vz.windows[hwnd]) vz.post(kind.boxClosed, hwnd);
    });
    document.body.appendChild(dialog);
    vz.windows[hwnd] = {hwnd: hwnd, frame: dialog, opener: document.activeElement, box: true};
    dialog.showModal();
    ok.focus();
    return hwnd;
  };
  vz.closeBox = function(hwnd) {
    var box = vz.windows[hwnd];
    if (!box) return;
    delete vz.windows[hwnd];
    box.frame.close();
    box.frame.remove();
    restoreFocus(box.opener);
  };

  // Timers on the monotonic clock: tick n falls due n periods after the start, and every tick
  // that fell due while the browser held the page back is queued, in order, when it runs again.
  function timerKey(hwnd, id) { return hwnd + ':' + id; }
  function catchUp(t) {
    var now = performance.now();
    while (t.start + (t.n + 1) * t.ms <= now) {
      t.n++;
      vz.post(kind.timer, t.hwnd, t.id);
    }
  }
  function schedule(t) {
    clearTimeout(t.handle);
    var due = t.start + (t.n + 1) * t.ms;
    t.handle = setTimeout(function() {
      if (vz.timers[timerKey(t.hwnd, t.id)] !== t) return;
      catchUp(t);
      schedule(t);
    }, Math.max(0, due - performance.now()));
  }
  vz.setTimer = function(hwnd, id, ms) {
    vz.killTimer(hwnd, id);
    var t = {hwnd: hwnd, id: id, ms: ms, start: performance.now(), n: 0, handle: 0};
    vz.timers[timerKey(hwnd, id)] = t;
    schedule(t);
  };
  vz.killTimer = function(hwnd, id) {
    var key = timerKey(hwnd, id), t = vz.timers[key];
    if (t) clearTimeout(t.handle);
    delete vz.timers[key];
    // As KillTimer drops a WM_TIMER still waiting: no tick of this timer arrives after it.
    vz.queue = vz.queue.filter(function(m) {
      return !(m[0] === kind.timer && m[1] === hwnd && m[2] === id);
    });
  };
  function wakeTimers() {
    Object.keys(vz.timers).forEach(function(key) {
      var t = vz.timers[key];
      catchUp(t);
      schedule(t);
    });
  }
  document.addEventListener('visibilitychange', wakeTimers);
  window.addEventListener('pageshow', wakeTimers);
  window.addEventListener('focus', wakeTimers);

  // Keys as the dialog manager takes them: Enter is the default button's click where the focus is
  // not on a push button, Escape the window's cancel.
  document.addEventListener('keydown', function(event) {
    if (event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey) return;
    var t = event.target;
    var frame = t.closest ? t.closest('[data-hwnd]') : null;
    if (t === document.body || t === document.documentElement) frame = vz.windows[vz.mainHwnd] && vz.windows[vz.mainHwnd].frame;
    if (!frame) return;
    var win = vz.windows[frame.dataset.hwnd];
    if (!win || win.box) return;
    if (event.key === 'Enter') {
      if (t.tagName === 'BUTTON' && !t.disabled) return;
      event.preventDefault();
      vz.post(kind.defaultButton, win.hwnd);
    } else if (event.key === 'Escape' && !win.owner) {
      event.preventDefault();
      vz.post(kind.cancel, win.hwnd);
    } else if ((event.key === 'F10' && event.shiftKey) || event.key === 'ContextMenu') {
      if (!win.menu || t.closest('textarea, input[type=text]')) return;
      event.preventDefault();
      var r = t.getBoundingClientRect();
      openMenu(win, r.left, r.bottom);
    }
  });
  window.addEventListener('resize', function() {
    Object.keys(vz.windows).forEach(function(key) {
      var win = vz.windows[key];
      if (!win.box) layout(win);
    });
  });

  // What a screen reader hears beyond the elements: texts of its own, kept out of sight, named
  // by reference, so that the control's own caption stays its caption.
  function spoken(c, role, text) {
    var id = c.el.id + '-' + role, e = document.getElementById(id);
    if (!e) {
      var frame = vz.windows[c.hwnd].frame;
      var store = frame.querySelector(':scope > .spoken');
      if (!store) {
        store = element('div', 'spoken');
        store.hidden = true;
        frame.appendChild(store);
      }
      e = element('span');
      e.id = id;
      store.appendChild(e);
    }
    e.textContent = text;
    return id;
  }
  function target(c) { return c.input || c.el; }
  function ownCaption(c) {
    var caption = c.el.querySelector('.text');
    return caption ? ' ' + caption.id : '';
  }
  // A label by another control is its text, copied: engines differ on whether a field named by
  // its label gives that name or its text when it labels another.
  vz.labelBy = function(hwnd, id, labelId) {
    var c = controlOf(hwnd, id), label = controlOf(hwnd, labelId);
    if (!c || !label) return;
    label.mirrored = true;
    target(c).setAttribute('aria-labelledby', spoken(label, 'text', label.text) + ownCaption(c));
  };
  vz.labelByText = function(hwnd, id, text) {
    var c = controlOf(hwnd, id);
    if (c) target(c).setAttribute('aria-labelledby', spoken(c, 'label', text) + ownCaption(c));
  };
  vz.describe = function(hwnd, id, text) {
    var c = controlOf(hwnd, id);
    if (!c) return;
    if (text) target(c).setAttribute('aria-describedby', spoken(c, 'description', text));
    else target(c).removeAttribute('aria-describedby');
  };
  vz.status = function(hwnd, id, text) {
    var win = vz.windows[hwnd], c = controlOf(hwnd, id);
    if (!c) return;
    var group = null;
    win.controls.forEach(function(g) {
      if (g.kind === control.group && inside(c, g) && (!group || area(g) < area(group))) group = g;
    });
    if (!group) return;
    // A status read when asked for, not at every tick.
    group.el.setAttribute('role', 'status');
    group.el.setAttribute('aria-live', 'off');
    group.el.setAttribute('aria-describedby', spoken(group, 'description', text));
  };
  vz.notify = function(text) {
    var notices = document.getElementById('notices');
    if (!notices) {
      notices = element('div', 'notices');
      notices.id = 'notices';
      notices.setAttribute('aria-live', 'assertive');
      notices.setAttribute('aria-atomic', 'true');
      document.body.appendChild(notices);
    }
    notices.textContent = text;
  };
  vz.watchFocus = function(hwnd, id) {
    var c = controlOf(hwnd, id);
    if (c && c.input) c.input.addEventListener('blur', function() { vz.post(kind.focusLeft, hwnd, id); });
  };
  vz.visible = function(hwnd, id) {
    var c = controlOf(hwnd, id);
    return c && !c.el.hidden ? 1 : 0;
  };
  vz.focused = function(hwnd) {
    var win = vz.windows[hwnd], active = document.activeElement;
    if (!win || !active) return 0;
    var c = win.controls.find(function(o) { return o.input === active; });
    return c ? c.id : 0;
  };
  vz.setFocus = function(hwnd, id) {
    var c = controlOf(hwnd, id);
    if (c && c.input) c.input.focus();
  };

  vz.programEnded = function() {
    Object.keys(vz.timers).forEach(function(key) { clearTimeout(vz.timers[key].handle); });
    vz.timers = {};
    document.title = 'Vizora';
    var app = document.getElementById('app');
    app.textContent = '';
    var end = element('main', 'ended');
    var h1 = element('h1');
    h1.textContent = 'Vizora';
    var p = element('p');
    p.textContent = 'Vizora is afgesloten.';
    var again = element('button', 'again');
    again.type = 'button';
    again.textContent = 'Opnieuw starten';
    again.addEventListener('click', function() { location.reload(); });
    end.appendChild(h1);
    end.appendChild(p);
    end.appendChild(again);
    app.appendChild(end);
    again.focus();
  };

  return vz;
})();
